/*
 * Keeps the table through which a Ref finds its object or learns that it is gone. An Object takes
 * a slot when made and gives it back in Expire, which raises the slot's generation so that older
 * handles no longer match. Resolve reads the slots through objectSlots, which must follow the
 * table whenever it grows.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace tavi {
namespace {

constinit detail::ObjectSlot emptySlot;

struct SlotTable {
  std::vector<detail::ObjectSlot> slots{emptySlot};
  std::vector<std::uint32_t> unused;
};

// Never destroyed, so that a static Ref may be read at any time. For the same reason it outlives every world: a Ref
// into an old one stays empty in the next.
SlotTable& Table() {
  static auto* table = new SlotTable;
  return *table;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes at the same place, so the new text must not contain the old, or this would
  // not end.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) text.replace(at, from.size(), to);
}

}  // namespace

// Set before any constructor runs, so that a Ref can be read before the first Object exists.
constinit detail::ObjectSlot* detail::objectSlots = &emptySlot;

void detail::ThrowEmptyRef() { throw std::logic_error("used an empty reference"); }

Object::Object() {
  auto& [slots, unused] = Table();
  if (unused.empty()) {
    unused.push_back(static_cast<std::uint32_t>(slots.size()));
    slots.emplace_back();
    // Growing the vector may have moved the slots.
    detail::objectSlots = slots.data();
  }
  handle_ = {unused.back(), slots[unused.back()].generation};
  unused.pop_back();
  slots[handle_.index].object = this;
}

Object::~Object() { Expire(); }

std::string Object::Label() const { return TypeName(typeid(*this)); }

void Object::Expire() {
  // Index 0 means already expired: a derived class may call this early, and the destructor then
  // calls it again.
  if (handle_.index == 0) return;
  Table().slots[handle_.index] = {nullptr, handle_.generation + 1};
  Table().unused.push_back(handle_.index);
  handle_ = {};
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  ReplaceAll(name, "tavi::", "");
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "::", ".");
  return name;
}

void ReportFault(const Object* culprit, const std::exception& fault) {
  Log::Error(culprit ? culprit->Label() + ": " + fault.what() : fault.what());
}

}  // namespace tavi
