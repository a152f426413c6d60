/*
 * Draws every number from one shared generator, built from the steady clock at first use;
 * InitState reseeds it, after which the same calls in the same order repeat their results.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 e(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return e;
}

void Random::InitState(std::uint64_t seed) { engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both its ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine());
}

float Random::Range(float a, float b) {
    if (b <= a) return a;
    std::uniform_real_distribution<float> d(a, b);
    return d(engine());
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
