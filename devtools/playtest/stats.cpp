/*
 * Times each step of a run, with its drawing if there is one, and keeps means and worst cases by
 * screen. Measure gathers the figures, EndRound adds a memory reading after a round, and Report
 * only formats what is there.
 */
#include "playtest/stats.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"

namespace tavi::playtest {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double WallMs() { return Milliseconds(CLOCK_MONOTONIC); }
/// Of this thread, so that other programs on the machine do not count.
double CpuMs() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }

long MemoryMb() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  // The second field of statm counts resident pages. With pages of 4096 bytes, 25600 of them make
  // 100 MB.
  return resident * sysconf(_SC_PAGESIZE) >> 20;
}

long PeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  return usage.ru_maxrss >> 10;
}

}  // namespace

void Stats::Measure(const std::string& name, const std::function<void()>& step, const std::function<void()>& draw) {
  const double allThreadsBefore = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
  const double wallBefore = WallMs(), cpuBefore = CpuMs();
  step();
  // Built even when nothing is drawn, so that draw calls are known for every step. Its time
  // belongs to the step, while that of draw is left out of stepMs_.
  list_.Build(Camera::MainView());
  stepMs_.push_back(static_cast<float>(CpuMs() - cpuBefore));
  if (draw) draw();
  const double wall = WallMs() - wallBefore, cpu = CpuMs() - cpuBefore;

  Screen& screen = screens_[name];
  if (draw) {
    ++screen.pictures;
    screen.picturesMs += wall;
    screen.picturesCpuMs += Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - allThreadsBefore;
  }
  screen.longestMs = std::max(screen.longestMs, wall);
  if (cpu > screen.longestCpuMs) {
    screen.longestCpuMs = cpu;
    // Game time at the end of this step, counted over the whole run and not within the screen.
    screen.longestAt = static_cast<double>(stepMs_.size()) * Time::kStep;
  }
  screen.mostDrawCalls = std::max(screen.mostDrawCalls, list_.DrawCallCount());
  // Reads the memory on a screen's first step and then once per game second, after the clocks have
  // been read, so that it does not add to the figures.
  if (screen.steps++ % Time::kStepsPerSecond == 0) screen.mostMemoryMb = std::max(screen.mostMemoryMb, MemoryMb());
}

void Stats::EndRound() { roundMemoryMb_ += fmt::format(" {} (peak {})", MemoryMb(), PeakMemoryMb()); }

std::string Stats::Report() const {
  // Without steps, sorted.back() and the percentile below would have no element to read. With 200
  // steps the percentile is element 198.
  if (stepMs_.empty()) return {};
  std::vector<float> sorted = stepMs_;
  std::ranges::sort(sorted);
  std::string report = fmt::format(
      "game_seconds: {:.1f}\nwall_seconds: {:.2f}\nstep_ms_p99: {:.3f}\nstep_ms_max: {:.3f}\npeak_rss_mb: {}\n"
      "rss_mb_after_each_level:{}\n\n",
      static_cast<float>(sorted.size()) * Time::kStep,
      std::chrono::duration<float>(std::chrono::steady_clock::now() - start_).count(), sorted[sorted.size() * 99 / 100],
      sorted.back(), PeakMemoryMb(), roundMemoryMb_);

  report += "screen            picture ms  all CPU ms  longest ms  longest CPU ms    at s  draw calls   MB\n";
  for (const auto& [name, screen] : screens_) {
    // A screen that was never drawn has no pictures to divide by; its means come out as 0.
    const int pictures = std::max(screen.pictures, 1);
    report += fmt::format("{:18}{:10.1f}{:12.1f}{:12.1f}{:16.1f}{:8.2f}{:12}{:5}\n", name, screen.picturesMs / pictures,
                          screen.picturesCpuMs / pictures, screen.longestMs, screen.longestCpuMs, screen.longestAt,
                          screen.mostDrawCalls, screen.mostMemoryMb);
  }
  return report;
}

}  // namespace tavi::playtest
