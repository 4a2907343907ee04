#include "playtest/stats.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>

#include "engine/core/time.h"

namespace tavi::playtest {

std::string Stats::Report() const {
  if (stepMs_.empty()) return {};
  std::vector<float> sorted = stepMs_;
  std::ranges::sort(sorted);
  std::string report = fmt::format(
      "game_seconds: {:.1f}\nwall_seconds: {:.2f}\nstep_ms_p99: {:.3f}\nstep_ms_max: {:.3f}\n",
      static_cast<float>(sorted.size()) * Time::kStep, std::chrono::duration<float>(Clock::now() - start_).count(),
      sorted[sorted.size() * 99 / 100], sorted.back());
  if (mostDrawCalls_ < 0) return report;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return report + fmt::format("draw_calls_max: {}\npeak_rss_mb: {}\n", mostDrawCalls_, usage.ru_maxrss / 1024);
}

}  // namespace tavi::playtest
