/*
 * Keeps a temporary folder and runs outside programs that exchange files with the caller through
 * it. Each run sends both output streams to a log in that folder, waits for the program to end and
 * hands back the log, or throws with its text on failure.
 */
#include "bake/sound/workshop.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace tavi::bake {

Workshop::Workshop() {
  std::string pattern = fs::temp_directory_path() / "tavi-bake-XXXXXX";
  // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real path.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  folder_ = pattern;
}

Workshop::~Workshop() {
  std::error_code ignored;
  // Takes an error code because a destructor must not throw; a folder that cannot be removed is
  // left behind.
  fs::remove_all(folder_, ignored);
}

fs::path Workshop::Write(std::string_view name, std::string_view bytes) const {
  WriteFile(PathOf(name), bytes);
  return PathOf(name);
}

std::string Workshop::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  // The arguments must be writable, hence the command taken by value. These pointers hold only
  // while its strings stay as they are.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Unlike a pipe, a file needs no reader while the program runs, so waiting for the end first
  // cannot stall it. Each run overwrites the log of the one before.
  const fs::path log = PathOf("printed.txt");
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Actions are carried out in order, so this must follow the opening of the log for errors to
  // land there too.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t process = 0;
  const int error = posix_spawnp(&process, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);

  int status = 0;
  // A status of 0 means an exit code of 0; death by a signal gives another value and counts as
  // failure.
  const bool succeeded = waitpid(process, &status, 0) == process && status == 0;
  std::string printed = ReadFile(log);
  if (!succeeded) throw std::runtime_error(fmt::format("{} failed: {}", command[0], printed));
  return printed;
}

}  // namespace tavi::bake
