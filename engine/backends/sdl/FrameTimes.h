// FrameTimes: how smooth a run was — the interval between drawn frames and the main thread's
// work on each, kept as histograms of 0.1 ms (so a run of hours costs the same few kilobytes),
// with the worst of each exact.
//
//   pc::FrameTimes times;
//   times.add(16.7, 2.1);                 // milliseconds: interval, main-thread work
//   pc::log("%s", times.summary().c_str());
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pc {

class FrameTimes {
 public:
  void add(double intervalMs, double workMs);
  uint64_t frames() const { return interval_.count; }

  struct Figures {
    double p50 = 0, p90 = 0, p99 = 0, worst = 0;
  };
  Figures interval() const { return interval_.figures(); }
  Figures work() const { return work_.figures(); }
  // "frame report: N frames; interval p50 … p90 … p99 … worst … ms; main thread p50 … ms"
  std::string summary() const;
  // The same figures as one JSON object.
  std::string json() const;

 private:
  static constexpr double kBinMs = 0.1;
  static constexpr int kBins = 5000;  // to 500 ms; longer frames share the last bin
  struct Histogram {
    std::array<uint32_t, kBins> bins{};
    uint64_t count = 0;
    double worst = 0;
    void add(double ms);
    double percentile(double fraction) const;  // the upper edge of the bin it falls in
    Figures figures() const;
  };
  Histogram interval_, work_;
};

}  // namespace pc
