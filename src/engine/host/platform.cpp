/*
 * Keeps the current platform in one pointer, set and cleared by InUse; a second InUse, or a lookup
 * without one, throws.
 */
#include "engine/host/platform.h"

#include <stdexcept>

namespace tavi {
namespace {
Platform* current = nullptr;
}

Platform::InUse::InUse(Platform& platform) {
  if (current) throw std::logic_error("a platform is already in use");
  current = &platform;
}

Platform::InUse::~InUse() { current = nullptr; }

Platform& Platform::Current() {
  if (!current) throw std::logic_error("there is no engine");
  return *current;
}

}  // namespace tavi
