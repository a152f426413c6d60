#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one seedable source of random numbers: seeded from the clock in the app, fixed in tests.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // in [0, 1]
    static std::mt19937_64& engine();
};

}  // namespace engine
