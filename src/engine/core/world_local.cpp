#include "engine/core/world_local.h"

#include <vector>

namespace tavi::detail {
namespace {

struct Local {
  void* address;
  void (*reset)(void*);
};
constinit std::vector<Local> locals;

}  // namespace

void AtWorldEnd(void* local, void (*reset)(void*)) { locals.push_back({local, reset}); }

void ResetWorldLocals() {
  // A destructor may touch a local that is already gone; that one is then made, and reset, once more.
  while (!locals.empty()) {
    const Local last = locals.back();
    locals.pop_back();
    last.reset(last.address);
  }
}

}  // namespace tavi::detail
