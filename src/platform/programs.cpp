/*
 * Starts a program, looked up on PATH, and leaves it running while a detached thread waits for its
 * end.
 */
#include "platform/programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace tavi {

bool SpawnProgram(std::vector<std::string> command) {
  if (command.empty()) return false;
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // These pointers lead into `command`, so its words must not change before the spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // Or it would linger as a zombie.
  return true;
}

}  // namespace tavi
