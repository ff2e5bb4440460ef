/*
 * Turns each frame's two durations into counts in fixed-width bins, then walks the bins to find
 * percentiles when a report is asked for. Adding a frame takes constant time, while each report
 * scans both histograms again because no figures are cached.
 */
#include "sdl/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pc {

void FrameTimes::add(double intervalMs, double workMs) {
  interval_.add(intervalMs);
  work_.add(workMs);
}

void FrameTimes::Histogram::add(double ms) {
  // Negative input counts as 0, and so does NaN, since max keeps its first argument when the
  // comparison fails.
  ms = std::max(0.0, ms);
  // 16.75 ms lands in bin 167; 499.9 ms and longer share bin 4999.
  const int bin = std::min(kBins - 1, static_cast<int>(ms / kBinMs));
  ++bins[bin];
  ++count;
  worst = std::max(worst, ms);
}

double FrameTimes::Histogram::percentile(double fraction) const {
  if (count == 0) return 0;
  const auto rank = static_cast<uint64_t>(std::ceil(fraction * static_cast<double>(count)));
  uint64_t seen = 0;
  for (int bin = 0; bin < kBins; ++bin) {
    seen += bins[bin];
    if (seen < std::max<uint64_t>(rank, 1)) continue;
    // Bin 167 reports its upper edge, 16.8 ms, capped so that no percentile exceeds the worst. The
    // last bin has no upper edge to report.
    return bin == kBins - 1 ? worst : std::min(worst, (bin + 1) * kBinMs);
  }
  return worst;
}

FrameTimes::Figures FrameTimes::Histogram::figures() const {
  return {percentile(0.5), percentile(0.9), percentile(0.99), worst};
}

std::string FrameTimes::summary() const {
  const Figures i = interval(), w = work();
  char line[256];
  std::snprintf(line, sizeof line,
                "frame report: %llu frames; interval p50 %.1f p90 %.1f p99 %.1f worst %.1f ms; main thread "
                "p50 %.1f p90 %.1f p99 %.1f worst %.1f ms",
                static_cast<unsigned long long>(frames()), i.p50, i.p90, i.p99, i.worst, w.p50, w.p90, w.p99,
                w.worst);
  return line;
}

std::string FrameTimes::json() const {
  const auto figures = [](const Figures& f) {
    char text[128];
    std::snprintf(text, sizeof text, "{\"p50\":%.2f,\"p90\":%.2f,\"p99\":%.2f,\"worst\":%.2f}", f.p50, f.p90,
                  f.p99, f.worst);
    return std::string(text);
  };
  return "{\"frames\":" + std::to_string(frames()) + ",\"interval_ms\":" + figures(interval()) +
         ",\"main_thread_ms\":" + figures(work()) + "}";
}

}  // namespace pc
