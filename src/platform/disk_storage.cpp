/*
 * Reads and writes whole files so that a save that fails midway leaves the former file as it was.
 * Write() puts the bytes into a draft beside the target, forces it to the disk and then renames it
 * over the target. PrepareDataFolder() makes and tests the data folder and clears drafts whose
 * writers are gone, so it belongs before the first write.
 */
#include "platform/disk_storage.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tavi {
namespace {

namespace fs = std::filesystem;

bool WriteThrough(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (!file) return false;
  // fwrite returns 0 for a size of zero, so empty content skips it. fsync comes before the
  // caller's rename, or the final name could point at bytes that never reached the disk.
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

std::string DraftName(const std::string& path, pid_t writer) { return path + "." + std::to_string(writer) + ".new"; }

/// A draft of a writer that is gone: NAME.PID.new. A process that has the number now is not taken for its writer.
bool IsStaleDraft(std::string_view name) {
  if (!name.ends_with(".new")) return false;
  name.remove_suffix(4);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  pid_t writer = 0;
  const std::string_view digits = name.substr(dot + 1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
  // kill() takes zero and negative numbers for process groups, so they stop here. For save.7.new
  // the digits are 7.
  if (error != std::errc() || end != digits.data() + digits.size() || writer <= 0) return false;
  // Our own number on a draft found at the start is left from an earlier process. EPERM would mean
  // that the process lives, so only ESRCH counts.
  return writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH);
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
  // The error is not looked at: without the folder the draft cannot be opened, and that makes
  // Write() return false.
  fs::create_directories(fs::path(path).parent_path(), error);
  const std::string draft = DraftName(path, getpid());
  if (WriteThrough(draft, bytes) && Rename(draft, path)) return true;
  fs::remove(draft, error);
  return false;
}

bool DiskStorage::Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

std::optional<std::string> DiskStorage::PrepareDataFolder() {
  std::error_code error;
  fs::create_directories(dataFolder_, error);
  if (error) return error.message();
  if (!fs::is_directory(dataFolder_, error)) return "it is not a folder";
  if (access(dataFolder_.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder_, error)) {
    std::error_code ignored;
    if (IsStaleDraft(entry.path().filename().string())) fs::remove(entry.path(), ignored);
  }
  return std::nullopt;
}

}  // namespace tavi
