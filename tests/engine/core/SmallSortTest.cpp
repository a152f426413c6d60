#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/SmallSort.h"

// The in-place sort gives what std::stable_sort gives: equal keys keep their order.
TEST(SmallSortTest, SortsLikeTheStandardStableSort) {
    using Item = std::pair<int, int>;  // key, place it started at
    const std::vector<std::vector<int>> cases{
        {}, {5}, {2, 1}, {1, 1, 1}, {3, 1, 2, 1, 3, 0}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {0, 1, 2, 3}, {2, 0, 2, 0, 2}};
    for (const auto& keys : cases) {
        std::vector<Item> mine, theirs;
        for (int i = 0; i < static_cast<int>(keys.size()); ++i) mine.push_back({keys[static_cast<size_t>(i)], i});
        theirs = mine;
        auto less = [](const Item& a, const Item& b) { return a.first < b.first; };
        engine::StableSortInPlace(mine.begin(), mine.end(), less);
        std::stable_sort(theirs.begin(), theirs.end(), less);
        EXPECT_EQ(mine, theirs);
    }
}
