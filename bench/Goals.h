// Goals a benchmark states about itself, as counters that bench/run reads from each program's
// JSON output; the run fails when one is missed. Every benchmark states at least one.
//
//   pc::bench::atMost(state, "growthMB", grown, 1.0);          // a figure and its bound
//   pc::bench::cpuTimeAtMost(state, 2.0);                       // ms of CPU per iteration
//   pc::bench::cpuTimeOverFloorAtMost(state, "BM_Floor", 3.0);  // ratio to a floor in this program
//
// Where the machine is noisy a ratio to a floor measured in the same run holds better than a time.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace pc::bench {

inline void atMost(benchmark::State& state, const std::string& name, double value, double bound) {
  state.counters[name] = value;
  state.counters[name + "_atMost"] = bound;
}

inline void atLeast(benchmark::State& state, const std::string& name, double value, double bound) {
  state.counters[name] = value;
  state.counters[name + "_atLeast"] = bound;
}

// The benchmark's CPU time per iteration, in milliseconds, must stay at or under `ms`.
inline void cpuTimeAtMost(benchmark::State& state, double ms) { state.counters["cpu_ms_atMost"] = ms; }

// Its CPU time per iteration over that of benchmark `floor` (same program, same run) must stay at
// or under `ratio`.
inline void cpuTimeOverFloorAtMost(benchmark::State& state, const std::string& floor, double ratio) {
  state.counters["cpu_time_over:" + floor + "_atMost"] = ratio;
}

}  // namespace pc::bench
