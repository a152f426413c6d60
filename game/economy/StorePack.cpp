/*
 * Computes what a pack credits and reports by scaling its amounts through one bounded
 * multiplication.
 */
#include "game/economy/StorePack.h"

#include <limits>

namespace {

int Times(float factor, int amount) {
    float v = factor * static_cast<float>(amount);
    // NaN is the only value unequal to itself; it counts as 0, as do negative results.
    if (!(v == v) || v <= 0) return 0;
    // Converting a float beyond the int range is undefined, so the result is capped first.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

}  // namespace

int StorePack::SilverCredit() const { return Times(offAmount, coinAmount); }
int StorePack::GoldCredit() const { return Times(offAmount, keyAmount); }
int StorePack::KeyCredit() const { return Times(offAmount, primaryKeyAmount); }
// The integer division comes first: a cost of 4999 becomes 499, and a factor of 0.5 then gives
// 249.
int StorePack::AnalyticsAmount() const { return Times(offCost, cost / 10); }
