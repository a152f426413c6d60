#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/Random.h"
#include "game/world/AIController.h"
#include "game/world/MasevaDriveTrain.h"
#include "tests/support/ScriptedDriver.h"
#include "tests/support/SimulatedRace.h"

// Whole endless races on the manual clock with the scripted driver at full throttle: the
// traffic ahead of the player has to keep moving, so that the player (who cannot go below
// 30 km/h) can pass it instead of running into cars that stand on the road.
namespace {

using Direction = StaticValues::GameModeDirection;
using Map = SceneLoading::Map;

class TrafficFlowTest : public SimulatedRace,
                        public ::testing::WithParamInterface<std::tuple<Direction, Map>> {
protected:
    struct Flow {
        int looks = 0;      // same-direction cars seen 0..100 m ahead, summed over the samples
        int crawling = 0;   // of these and the oncoming ones, below 2 m/s
        float speedSum = 0; // their speeds added up
        int passed = 0;     // cars that went from ahead of the race car to behind it
        int oncoming = 0;   // oncoming cars seen 0..100 m ahead, summed over the samples
    };

    // Drives `seconds` with the scripted driver; samples the traffic twice a second.
    Flow DriveAndWatch(double seconds) {
        Flow flow;
        ScriptedDriver driver;
        std::map<std::string, float> lastGap;
        const int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            driver.Frame();
            Step();
            SceneLoader* l = SceneLoader::instance().get();
            OpponentCreator* traffic = OpponentCreator::instace().get();
            if (!l || !l->player || !traffic) continue;
            const float pz = l->player->transform().position().z;
            std::map<std::string, float> gaps;
            for (auto& o : traffic->opponentCars) {
                if (!o || !o->activeInHierarchy()) continue;
                auto* d = o->GetComponent<MasevaDriveTrain>();
                auto* ai = o->GetComponent<AIController>();
                if (!d || !ai || ai->getHittedByPlayer()) continue;
                const float gap = o->transform().position().z - pz;
                if (d->GetSpeed() < 0) {  // oncoming: it has to keep coming too
                    if (f % 30 == 0 && gap > 0 && gap < 100) {
                        ++flow.oncoming;
                        if (d->GetSpeed() > -2) ++flow.crawling;
                    }
                    continue;
                }
                gaps[o->name] = gap;
                if (auto it = lastGap.find(o->name); it != lastGap.end() && it->second > 0 && gap <= 0)
                    ++flow.passed;
                if (f % 30 == 0 && gap > 0 && gap < 100) {
                    ++flow.looks;
                    flow.speedSum += d->GetSpeed();
                    if (d->GetSpeed() < 2) ++flow.crawling;
                }
            }
            lastGap = std::move(gaps);
        }
        ScriptedDriver::Release();
        return flow;
    }
};

TEST_P(TrafficFlowTest, TrafficAheadKeepsMovingAndThePlayerPassesIt) {
    const auto [direction, map] = GetParam();
    StartRace(Mode::endless, direction, map);
    const Flow flow = DriveAndWatch(60);
    ASSERT_TRUE(PlayerStrikeDetection::instance());
    EXPECT_EQ(PlayerStrikeDetection::instance()->strikeNo, 0);
    EXPECT_GT(flow.looks, 60);  // about two cars ahead at any moment, or more
    EXPECT_EQ(flow.crawling, 0);
    if (direction == Direction::twoWay) {
        EXPECT_GT(flow.oncoming, 20);
    }
    // Drawn at 70-90 km/h: the traffic ahead drives on at about that speed.
    EXPECT_GT(flow.speedSum / static_cast<float>(std::max(flow.looks, 1)), 70 / 3.6f * 0.9f);
    // Four lanes to weave through one way; two on the own side of a two-way road.
    EXPECT_GE(flow.passed, direction == Direction::oneWay ? 10 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    EndlessRaces, TrafficFlowTest,
    ::testing::Combine(::testing::Values(Direction::oneWay, Direction::twoWay),
                       ::testing::Values(Map::map1, Map::map2, Map::map3, Map::map4)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Direction::oneWay ? "OneWay" : "TwoWay") +
               "Map" + std::to_string(static_cast<int>(std::get<1>(info.param)));
    });

// A newcomer who does not touch the controls on the two-way road: the car keeps its start
// place across the centre line, and no oncoming car comes down the lane it stands across for
// the first seconds.
class TwoWayStartTest : public SimulatedRace {};

TEST_F(TwoWayStartTest, NoOncomingCarReachesAnIdleCarInItsFirstSeconds) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::InitState(seed);
        StartRace(Mode::endless, Direction::twoWay);
        for (int f = 0; f < 10 * 60; ++f) Step();
        ASSERT_TRUE(PlayerStrikeDetection::instance()) << seed;
        EXPECT_EQ(PlayerStrikeDetection::instance()->strikeNo, 0) << seed;
        EXPECT_NEAR(SceneLoader::instance()->player->transform().position().x, 7, 0.2f) << seed;
        // Traffic did come: on its own side and in the far oncoming lane.
        EXPECT_GT(OpponentCreator::instace()->GetActiveOpponenetNo(), 0) << seed;
    }
}

}  // namespace
