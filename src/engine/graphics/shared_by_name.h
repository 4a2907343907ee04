#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/data.h"

namespace tavi {

/// Hands everyone the same resource for a name, for as long as anyone holds it.
template <class T>
class SharedByName {
 public:
  template <class Make>
  std::shared_ptr<T> Get(std::string_view name, Make make) {
    auto entry = known_.find(name);
    if (entry == known_.end()) entry = known_.emplace(name, std::weak_ptr<T>()).first;
    std::shared_ptr<T> resource = entry->second.lock();
    if (!resource) entry->second = resource = make();
    return resource;
  }

 private:
  std::map<std::string, std::weak_ptr<T>, std::less<>> known_;
};

/// The T that scene data names, or null for `~`.
template <class T>
auto ReadNamed(const Data& data, const std::string& kind) -> decltype(T::Find("")) {
  if (data.IsNull()) return nullptr;
  auto resource = T::Find(data.Text());
  if (!resource) data.Fail("unknown " + kind + " \"" + data.Text() + "\"");
  return resource;
}

}  // namespace tavi
