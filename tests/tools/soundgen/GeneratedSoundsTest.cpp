// The sounds the build makes, read back as the game reads them: loops must turn over from
// their last sample into their first without a click, one-shots must fade out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

const char* const kLoops[] = {"car_engine",  "car_turbo",     "car_transmission", "car_skid",
                              "car_offroad", "car_drag_hard", "car_drag_soft",    "car_wind",
                              "horn",        "tick_tock"};
const char* const kOneShots[] = {"car_bump", "car_impact_hard", "car_impact_soft", "car_scratch"};

std::shared_ptr<engine::AudioClip> Load(const std::string& name) {
    return engine::AudioClip::LoadFile(std::string(KORVAND_GENERATED_DIR) + "/Sounds/" + name +
                                       ".wav");
}

// How the turn-over of a loop (its last sample into its first) stands against the moments
// beside it: the jump across the join and the change of slope there, each over the largest
// jump (or change of slope) within `window` samples either side. Up to 1 (a periodic sound
// meets 1 where its sharpest edge falls on the join), the join sounds like any other moment of
// the clip; a click stands far above.
struct Join {
    double step = 0, bend = 0;
};

Join MeasureJoin(const std::vector<std::int16_t>& s, long window = 256) {
    const long n = static_cast<long>(s.size());
    auto at = [&](long i) { return double(s[static_cast<size_t>(((i % n) + n) % n)]); };
    auto ratio = [](double v, double largest) {
        if (largest == 0) return v == 0 ? 0.0 : std::numeric_limits<double>::infinity();
        return v / largest;
    };
    double largestStep = 0, largestBend = 0;
    for (long i = -window; i < window; ++i) {
        if (i != -1) largestStep = std::max(largestStep, std::fabs(at(i + 1) - at(i)));
        if (i != -1 && i != 0)
            largestBend = std::max(largestBend, std::fabs(at(i + 1) - 2 * at(i) + at(i - 1)));
    }
    const double step = std::fabs(at(0) - at(-1));
    const double bend =
        std::max(std::fabs(at(0) - 2 * at(-1) + at(-2)), std::fabs(at(1) - 2 * at(0) + at(-1)));
    return {ratio(step, largestStep), ratio(bend, largestBend)};
}

TEST(GeneratedSoundsTest, LoopsTurnOverWithoutAClick) {
    for (const char* name : kLoops) {
        auto clip = Load(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->channels, 1) << name;
        EXPECT_GE(clip->length(), 0.5f) << name;
        const Join j = MeasureJoin(clip->samples);
        EXPECT_LE(j.step, 1.01) << name;
        EXPECT_LE(j.bend, 1.01) << name;
    }
}

// The measure itself: the engine loop cut short by a fraction of its note clicks at the join.
TEST(GeneratedSoundsTest, ACutLoopIsCaughtAsAClick) {
    auto clip = Load("car_engine");
    ASSERT_TRUE(clip);
    std::vector<std::int16_t> cut(clip->samples.begin(), clip->samples.end() - 61);
    const Join j = MeasureJoin(cut);
    EXPECT_GT(std::max(j.step, j.bend), 2.0);
}

// The engine loop is one steady note (the car's sound shifts its pitch): a stretch of it
// matches itself four notes on.
TEST(GeneratedSoundsTest, EngineLoopHoldsOneNote) {
    auto clip = Load("car_engine");
    ASSERT_TRUE(clip);
    const auto& s = clip->samples;
    const size_t lag = static_cast<size_t>(std::lround(clip->frequency * 4 / 120.0));
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i + lag < s.size(); ++i) {
        ab += double(s[i]) * s[i + lag];
        aa += double(s[i]) * s[i];
        bb += double(s[i + lag]) * s[i + lag];
    }
    EXPECT_GT(ab / std::sqrt(aa * bb), 0.8);
}

TEST(GeneratedSoundsTest, OneShotsFadeOut) {
    for (const char* name : kOneShots) {
        auto clip = Load(name);
        ASSERT_TRUE(clip) << name;
        ASSERT_FALSE(clip->samples.empty()) << name;
        EXPECT_LT(clip->length(), 1.5f) << name;
        EXPECT_LT(std::abs(clip->samples.back()), 32767 / 50) << name;
    }
}

}  // namespace
