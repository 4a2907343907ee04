#pragma once

#include <string>
#include <vector>

namespace tavi {

/// Platform::StartProgram on a POSIX system.
bool SpawnProgram(std::vector<std::string> command);

}  // namespace tavi
