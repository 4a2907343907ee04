/*
 * Opens web addresses through xdg-open, and lets a toast speak for a button that has none. The two
 * meet in one shared value: OpenWebAddress notes the step of its last address, and Show compares
 * it with its own step.
 */
#include "bridge/web_address.h"

#include <optional>

#include "bridge/plugin_manager.h"
#include "engine/core/log.h"
#include "engine/core/world_local.h"
#include "engine/host/platform.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"

namespace tavi {
namespace {

WorldLocal<std::optional<std::int64_t>> stepOfLastAddress;

/// A toast, and its words read out for those who cannot read them.
void Tell(const std::string& message, std::string_view voice) {
  PluginManager::Instance()->internalSDk().makeToast(message);
  if (!voice.empty()) PlaySound(voice);
}

}  // namespace

TAVI_COMPONENT(EmptyAddressToast, Component) {
  TAVI_FIELDS(message, voice);
  TAVI_METHODS(Show);
}

void OpenWebAddress(const std::string& address) {
  if (address.empty()) return;
  *stepOfLastAddress = Time::StepIndex();
  // The step is noted before this check, so a refused address also keeps the toast for empty ones
  // away.
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    Log::Warning("Not a web address: " + address);
  } else if (!Platform::Current().StartProgram({"xdg-open", address})) {
    Tell("There is no browser to open this page in.", "Vo/toast/no_browser");
  }
}

Routine EmptyAddressToast::Show() {
  const std::int64_t step = Time::StepIndex();
  // The wait lets the button's other handler run first, whichever was bound first. The step is
  // taken before it, since the index may have moved on afterwards.
  co_await EndOfFrame();
  if (*stepOfLastAddress != step) Tell(message, voice);
}

}  // namespace tavi
