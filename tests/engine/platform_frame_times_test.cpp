// The desktop's frame report: percentiles of frame intervals and main-thread work, and the worst.
#include <gtest/gtest.h>

#include "sdl/FrameTimes.h"

namespace {

TEST(FrameTimes, PercentilesAndWorstOfARun) {
  pc::FrameTimes times;
  // 100 frames: 16.6 ms apart but for one stall of 120 ms; work 1..100 ms over 100 frames.
  for (int i = 1; i <= 100; ++i) times.add(i == 50 ? 120.0 : 16.65, i * 1.0);
  EXPECT_EQ(times.frames(), 100u);
  const pc::FrameTimes::Figures interval = times.interval(), work = times.work();
  EXPECT_NEAR(interval.p50, 16.7, 1e-9);
  EXPECT_NEAR(interval.p99, 16.7, 1e-9) << "one stall in 100 is above the 99th percentile";
  EXPECT_DOUBLE_EQ(interval.worst, 120.0);
  EXPECT_NEAR(work.p50, 50.0, 0.11);
  EXPECT_NEAR(work.p90, 90.0, 0.11);
  EXPECT_NEAR(work.p99, 99.0, 0.11);
  EXPECT_DOUBLE_EQ(work.worst, 100.0);
  EXPECT_NE(times.summary().find("100 frames"), std::string::npos) << times.summary();
}

TEST(FrameTimes, FramesLongerThanTheHistogramStillCountAsTheWorst) {
  pc::FrameTimes times;
  times.add(2000, 0);
  times.add(-1, 0);  // a clock that stepped back counts as no time
  EXPECT_DOUBLE_EQ(times.interval().worst, 2000);
  EXPECT_DOUBLE_EQ(times.interval().p99, 2000);
  EXPECT_DOUBLE_EQ(times.interval().p50, 0.1) << "the upper edge of the first bin";
  EXPECT_EQ(pc::FrameTimes().json(),
            "{\"frames\":0,\"interval_ms\":{\"p50\":0.00,\"p90\":0.00,\"p99\":0.00,\"worst\":0.00},"
            "\"main_thread_ms\":{\"p50\":0.00,\"p90\":0.00,\"p99\":0.00,\"worst\":0.00}}");
}

}  // namespace
