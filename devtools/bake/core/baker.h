#pragma once

#include <string>

#include "bake/core/cache.h"
#include "bake/core/output.h"
#include "bake/core/source.h"

namespace tavi::bake {

/// What a baker works with. All of it may be used from several threads.
struct Context {
  const Content& content;
  Cache& cache;
  Output& output;

  /// Makes these bytes an asset file, and returns its name for the manifest. `extension` has its dot.
  std::string KeepBytes(const std::string& bytes, std::string_view extension) const {
    return output.Keep(cache.File(Key("copy", bytes), extension, [&] { return bytes; }));
  }
};

/// Bakes every source of one kind: finds them in `content`, gets their results through `cache`, and adds the resources
/// to `output`. Bakers run side by side; bake.cpp lists them.
using Baker = void (*)(const Context& context);

}  // namespace tavi::bake
