#include "game/core/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>

// An unset date (year 1, what a fresh save holds for the next video gift) and dates far in
// the future turn into clock times at the edge of the clock's range, in order, without
// overflowing; dates of this era come back exactly.
TEST(DateTimeTest, DatesOutsideTheClocksRangeAreHeldAtItsEdgeInOrder) {
    using Clock = std::chrono::system_clock;
    const DateTime unset = DateTime::MinValue();
    const DateTime far{9999, 12, 31, 23, 59, 59};
    const DateTime today{2026, 12, 31, 12, 0, 0};
    const auto a = unset.ToTimePoint(), b = today.ToTimePoint(), c = far.ToTimePoint();
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_GT(a, Clock::time_point::min());
    EXPECT_LT(c, Clock::time_point::max());
    EXPECT_LT(std::chrono::duration<double>(a - Clock::now()).count(), 0.0);
    EXPECT_GT(std::chrono::duration<double>(c - a).count(), 0.0);
    EXPECT_EQ(DateTime::FromTimePoint(b), today);
}
