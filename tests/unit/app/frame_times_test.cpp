// The timing figures of a timed demo: nearest-rank percentiles over the frames.
#include "app/frame_times.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimesTest, PercentilesAreNearestRankOverTheFramesInAnyOrder) {
    FrameTimes times;
    EXPECT_EQ(times.percentile(50), 0);
    EXPECT_EQ(times.max(), 0);
    // 1..100 ms, shuffled: the p-th percentile is p ms.
    for (int i = 0; i < 100; ++i) times.add(((i * 37) % 100 + 1) / 1000.0);
    EXPECT_EQ(times.count(), 100);
    EXPECT_DOUBLE_EQ(times.percentile(50), 0.050);
    EXPECT_DOUBLE_EQ(times.percentile(99), 0.099);
    EXPECT_DOUBLE_EQ(times.percentile(100), 0.100);
    EXPECT_DOUBLE_EQ(times.percentile(0), 0.001);
    EXPECT_DOUBLE_EQ(times.max(), 0.100);

    FrameTimes one;
    one.add(0.007);
    EXPECT_DOUBLE_EQ(one.percentile(99), 0.007);
}

}  // namespace
