#pragma once

#include <cstddef>
#include <functional>

namespace tavi::bake {

/// Calls `work` with 0 to `count` - 1 on whatever cores are free, and waits. Calls may nest.
/// Every item is tried; the failures are then thrown as one std::runtime_error, a line for each.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

template <class List, class Work>
void ParallelForEach(List&& list, const Work& work) {
  ParallelFor(list.size(), [&](std::size_t i) { work(list[i]); });
}

}  // namespace tavi::bake
