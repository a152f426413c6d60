#include "game/core/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(DateTimeTest, FarDatesKeepTheirOrderAndTheirDifferencesFit) {
    const auto now = DateTime::FromTimePoint(std::chrono::system_clock::now());
    const auto min = DateTime::MinValue().ToTimePoint();
    const auto far = DateTime{9999, 12, 31, 23, 59, 59}.ToTimePoint();
    // The minimum date (the "never" of stored times) lies long before now, without overflow.
    const double toNow = std::chrono::duration<double>(now.ToTimePoint() - min).count();
    EXPECT_GT(toNow, 100.0 * 365 * 86400);
    EXPECT_LT(min, far);
    EXPECT_GT(std::chrono::duration<double>(far - min).count(), 0);
    // Ordinary dates are exact.
    const DateTime d{2026, 12, 31, 2, 35, 24};
    EXPECT_EQ(DateTime::FromTimePoint(d.ToTimePoint()), d);
}
