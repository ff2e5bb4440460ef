// Goals a benchmark states about its own figures. Each becomes two counters, the figure and its
// bound ("growthMB" and "growthMB_atMost"); bench/run reads them from every benchmark's JSON
// and fails the run when a figure is past its bound. Where the machine is noisy, state a ratio
// to a floor measured in the same run rather than a time.
//
//   pc::bench::atMost(state, "engineOverHand", engine / byHand, 2.0);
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

}  // namespace pc::bench
