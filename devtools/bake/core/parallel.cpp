/*
 * Shares the items of a loop among the calling thread and helpers, with one count of free cores
 * for all loops in the process. Threads draw the next index from a shared counter, and failures
 * are gathered until all helpers are joined. The calling thread works too, so a loop finishes even
 * when no core is free.
 */
#include "bake/core/parallel.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bake/core/text.h"

namespace tavi::bake {
namespace {

// The main thread has one core already: 4 cores leave 3. An unknown count of 0 gives -1, and no
// helper starts.
std::atomic<int> freeCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool TakeCore() {
  // `fetch_sub` returns the count before the subtraction: 1 means the last core was taken, 0 means
  // none was free and the subtraction is undone.
  if (freeCores.fetch_sub(1) > 0) return true;
  ++freeCores;
  return false;
}

class Loop {
 public:
  Loop(std::size_t count, const std::function<void(std::size_t)>& work) : count_(count), work_(work) {}

  void Run() {
    Work();
    ++freeCores;  // This thread only waits from here on.
    // A helper may start others, but it does so before it ends, so an empty list means that none
    // is running.
    while (JoinHelper()) {
    }
    --freeCores;
    if (!failures_.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures_, "\n")));
  }

 private:
  // Help is sought before each item, so that an inner loop picks up the cores that an outer one has finished with.
  void Work() {
    for (std::size_t i = next_++; i < count_; i = next_++) {
      if (next_ < count_ && TakeCore()) StartHelper();
      try {
        work_(i);
      } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex_);
        // An inner loop's failure holds several lines. Split into a set, equal lines are reported
        // once and the order is sorted.
        for (const std::string& line : Split(error.what(), "\n")) failures_.insert(line);
      }
    }
  }

  void StartHelper() {
    const std::scoped_lock lock(mutex_);
    helpers_.emplace_back([this] {
      Work();
      ++freeCores;
    });
  }

  bool JoinHelper() {
    std::unique_lock lock(mutex_);
    if (helpers_.empty()) return false;
    std::thread helper = std::move(helpers_.back());
    helpers_.pop_back();
    // The helper may need the mutex to finish, so joining under the lock would deadlock.
    lock.unlock();
    helper.join();
    return true;
  }

  const std::size_t count_;
  const std::function<void(std::size_t)>& work_;
  std::atomic<std::size_t> next_ = 0;
  std::mutex mutex_;
  std::vector<std::thread> helpers_;
  std::set<std::string> failures_;
};

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) { Loop(count, work).Run(); }

}  // namespace tavi::bake
