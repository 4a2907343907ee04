#include "bridge/web_address.h"

#include <optional>

#include "bridge/plugin_manager.h"
#include "engine/core/log.h"
#include "engine/core/world_local.h"
#include "engine/host/platform.h"
#include "engine/scene/describe.h"

namespace tavi {
namespace {

WorldLocal<std::optional<std::int64_t>> stepOfLastAddress;

}  // namespace

TAVI_COMPONENT(EmptyAddressToast, Component) {
  TAVI_FIELDS(message);
  TAVI_METHODS(Show);
}

void OpenWebAddress(const std::string& address) {
  if (address.empty()) return;
  *stepOfLastAddress = Time::StepIndex();
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    Log::Warning("Not a web address: " + address);
  } else if (!Platform::Current().StartProgram({"xdg-open", address})) {
    PluginManager::Instance()->internalSDk().makeToast("There is no browser to open this page in.");
  }
}

Routine EmptyAddressToast::Show() {
  const std::int64_t step = Time::StepIndex();
  co_await EndOfFrame();
  if (*stepOfLastAddress != step) PluginManager::Instance()->internalSDk().makeToast(message);
}

}  // namespace tavi
