#include "platform/disk_storage.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tavi {
namespace {

namespace fs = std::filesystem;

bool WriteThrough(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (!file) return false;
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

}  // namespace

bool DiskStorage::Exists(const std::string& path) const {
  std::error_code error;
  return fs::exists(path, error);
}

std::optional<std::string> DiskStorage::Read(const std::string& path) const {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool DiskStorage::Write(const std::string& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  const std::string draft = path + "." + std::to_string(getpid()) + ".new";
  if (WriteThrough(draft, bytes) && Rename(draft, path)) return true;
  fs::remove(draft, error);
  return false;
}

bool DiskStorage::Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

}  // namespace tavi
