#include "engine/host/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/world_local.h"
#include "engine/host/platform.h"
#include "engine/host/storage.h"

namespace tavi::Settings {
namespace {

class Store {
 public:
  Store() {
    Load();
    // Written once now, so that a folder that cannot be written is known before any progress is made.
    Save();
  }

  void Save() {
    if (keepOff_) return;
    std::string text;
    for (const auto& [key, value] : values) text += fmt::format("{}={}\n", key, value);
    if (!storage_.Write(path_, text) && Meet(Trouble::Unwritable)) {
      Log::Warning(fmt::format("cannot write {}: progress will not be kept", path_));
    }
  }

  std::map<std::string, int, std::less<>> values;
  Event<std::string, int> onSet;
  std::vector<Trouble> troubles;

 private:
  static constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

  void Load() {
    if (!storage_.Exists(path_)) return;
    std::optional<std::string> text = storage_.Read(path_);
    if (!text) {
      // Perhaps only for now: writing over it would lose what it holds for good.
      Log::Warning(fmt::format("cannot read {}: it is left as it is, and this run's progress will not be kept", path_));
      Meet(Trouble::Unreadable);
      keepOff_ = true;
      return;
    }
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    if (ReadLines(*text)) return;
    // A copy, so that the readable keys are in place at every moment, under a name that no later damage takes.
    const std::string aside = FreeName(path_ + ".damaged");
    if (storage_.Write(aside, *text)) {
      Log::Warning(fmt::format("{} is damaged; it is set aside as {}", path_, aside));
      Meet(Trouble::Damaged);
      return;
    }
    // Without its copy, writing over it would lose what it holds.
    Log::Warning(
        fmt::format("{} is damaged and cannot be set aside: it is left as it is, and this run's progress will "
                    "not be kept",
                    path_));
    Meet(Trouble::Unwritable);
    keepOff_ = true;
  }

  /// Whether the trouble is new in this run.
  bool Meet(Trouble trouble) {
    if (std::ranges::find(troubles, trouble) != troubles.end()) return false;
    troubles.push_back(trouble);
    return true;
  }

  std::string FreeName(const std::string& wanted) const {
    std::string name = wanted;
    for (int copy = 2; storage_.Exists(name); ++copy) name = fmt::format("{}.{}", wanted, copy);
    return name;
  }

  bool ReadLines(const std::string& text) {
    bool sound = true;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.ends_with('\r')) line.pop_back();
      if (!line.empty() && !ReadLine(line)) sound = false;
    }
    return sound;
  }

  bool ReadLine(std::string_view line) {
    const std::size_t equals = line.rfind('=');
    if (equals == 0 || equals == std::string_view::npos) return false;
    if (std::ranges::any_of(line, [](unsigned char letter) { return letter < ' '; })) return false;
    const std::optional<int> value = ParseNumber<int>(line.substr(equals + 1));
    if (value) values[std::string(line.substr(0, equals))] = *value;
    return value.has_value();
  }

  Storage& storage_ = Platform::Current().GetStorage();
  std::string path_ = fmt::format("{}/{}", storage_.DataFolder(), kFileName);
  bool keepOff_ = false;  ///< Nothing is saved over the file: it cannot be read, or not set aside.
};
WorldLocal<Store> store;

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const auto found = store->values.find(key);
  return found == store->values.end() ? fallback : found->second;
}

void SetInt(std::string_view key, int value) {
  store->values[std::string(key)] = value;
  store->onSet.Raise(std::string(key), value);
}

void Save() { store->Save(); }

Event<std::string, int>& OnSet() { return store->onSet; }

std::vector<Trouble> Troubles() { return store->troubles; }

}  // namespace tavi::Settings
