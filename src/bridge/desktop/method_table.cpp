/*
 * Runs the first function stored under the called name whose parameter types equal the argument
 * types, compared by variant index without conversions, or throws a DeviceError.
 */
#include "bridge/desktop/method_table.h"

#include <algorithm>

namespace tavi {

DeviceValue MethodTable::Invoke(std::string_view method, std::span<const DeviceValue> arguments) {
  for (auto [overload, end] = methods_.equal_range(method); overload != end; ++overload) {
    const Method& candidate = overload->second;
    if (std::ranges::equal(candidate.types, arguments, {}, {}, &DeviceValue::index)) return candidate.run(arguments);
  }
  throw DeviceError("the device side has no method \"" + std::string(method) + "\" that takes these arguments");
}

}  // namespace tavi
