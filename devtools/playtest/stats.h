#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace tavi::playtest {

/// What a run costs, by the wall clock.
class Stats {
 public:
  using Clock = std::chrono::steady_clock;

  void AddStep(Clock::duration time) { stepMs_.push_back(std::chrono::duration<float, std::milli>(time).count()); }
  void AddDrawing(int drawCalls) { mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls); }
  /// Lines of "key: value".
  std::string Report() const;

 private:
  Clock::time_point start_ = Clock::now();
  std::vector<float> stepMs_;
  int mostDrawCalls_ = -1;
};

}  // namespace tavi::playtest
