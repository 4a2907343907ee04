/*
 * Reads and writes whole files, turning failures into exceptions. A write goes to a temporary
 * neighbour first and is then renamed over the target.
 */
#include "bake/core/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace tavi::bake {

std::string ReadFile(const fs::path& path) {
  // Opened at its end so that `tellg` gives the size. If opening failed, the read below fails too
  // and throws.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  std::string bytes(file ? static_cast<std::size_t>(file.tellg()) : 0, '\0');
  if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  const fs::path temporary = TemporaryBeside(path);
  std::ofstream file(temporary, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so their failure shows before the rename.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  fs::rename(temporary, path);
}

fs::path TemporaryBeside(const fs::path& path) {
  // The process id and the counter keep processes and threads apart.
  static std::atomic<int> count;
  return path.parent_path() / fmt::format("unfinished-{}-{}{}", getpid(), ++count, path.extension().string());
}

}  // namespace tavi::bake
