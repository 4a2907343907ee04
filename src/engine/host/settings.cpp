#include "engine/host/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>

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
    if (!storage_.Exists(path_)) return;
    const auto text = storage_.Read(path_);
    if (text && ReadLines(*text)) return;
    // A copy, where possible, so that the readable keys are in place at every moment.
    const std::string aside = path_ + ".damaged";
    const bool keptAside = text ? storage_.Write(aside, *text) : storage_.Rename(path_, aside);
    Log::Warning(fmt::format("{} is damaged{}", path_, keptAside ? "; it is set aside as " + aside : ""));
    if (keptAside) Save();
  }

  void Save() {
    std::string text;
    for (const auto& [key, value] : values) text += fmt::format("{}={}\n", key, value);
    if (!storage_.Write(path_, text) && !std::exchange(warnedOfWriting_, true)) {
      Log::Warning(fmt::format("cannot write {}: progress will not be kept", path_));
    }
  }

  std::map<std::string, int, std::less<>> values;
  Event<std::string, int> onSet;

 private:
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
  bool warnedOfWriting_ = false;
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

}  // namespace tavi::Settings
