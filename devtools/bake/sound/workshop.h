#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/core/files.h"

namespace tavi::bake {

/// A private folder for the files that outside programs read and write. It is removed with this object.
class Workshop {
 public:
  Workshop();
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;
  ~Workshop();

  fs::path PathOf(std::string_view name) const { return folder_ / name; }
  fs::path Write(std::string_view name, std::string_view bytes) const;

  /// Runs a program from the PATH, without a shell, and returns all that it printed. Throws std::runtime_error when it
  /// cannot be started or fails.
  std::string Run(std::vector<std::string> command) const;

 private:
  fs::path folder_;
};

}  // namespace tavi::bake
