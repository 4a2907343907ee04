#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace tavi::playtest {

/// What a run costs. docs/performance.md explains the figures.
class Stats {
 public:
  /// Runs one step and then its drawing, which may be empty, and books them to the screen of that name.
  void Measure(const std::string& screen, const std::function<void()>& step, const std::function<void()>& draw);
  /// Notes how much memory is in use now, to compare the rounds of a level.
  void EndRound();
  /// Lines of "key: value", and a table of the screens.
  std::string Report() const;

 private:
  struct Screen {
    int steps = 0, pictures = 0;
    double picturesMs = 0, picturesCpuMs = 0;  // With their steps, and on all threads.
    double longestMs = 0, longestCpuMs = 0, longestAt = 0;
    int mostDrawCalls = 0;
    long mostMemoryMb = 0;
  };

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  DrawList list_;
  std::vector<float> stepMs_;
  std::map<std::string, Screen> screens_;
  std::string roundMemoryMb_;
};

}  // namespace tavi::playtest
