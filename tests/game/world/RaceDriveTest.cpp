#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RaceScenes.h"
#include "game/world/AIController.h"
#include "game/world/LightCarManager.h"
#include "game/world/MapTiler.h"
#include "game/world/OpponentCreator.h"
#include "game/world/WorldPositionChanger.h"
#include "tests/game/world/WorldFixture.h"

namespace {

struct MapCase {
    int map;
    bool night;
    bool twoWay;
};

class RaceDriveTest : public WorldFixture, public ::testing::WithParamInterface<MapCase> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameScenes::RegisterAll();
    }
};

// A simulated minute from the start marker through traffic, with the spawner, the ring and
// the floating origin running, the car kept in the lane of its choice by the test's driver.
TEST_P(RaceDriveTest, AMinuteThroughTraffic) {
    const MapCase c = GetParam();
    StaticValues::gameMode = StaticValues::GameMode::endless;
    StaticValues::gameModeDirection =
        c.twoWay ? StaticValues::GameModeDirection::twoWay : StaticValues::GameModeDirection::oneWay;
    std::string scene = "map" + std::to_string(c.map) + (c.night ? "-night" : "-day") + "-normal";
    engine::SceneManager::LoadScene(scene);
    Step(1, 0.02);
    ASSERT_TRUE(MapTiler::mt()) << scene;
    // As the race's entry does it: the car 10 m behind the marker at x 7, the marker its
    // follow point.
    engine::GameObject* marker = engine::GameObject::FindWithTag("PlayerPosition");
    ASSERT_NE(marker, nullptr);
    engine::Vector3 m = marker->transform().position();
    engine::GameObject* car = BuildPlayerCar(StockCar(), {7, m.y, m.z - 10});
    StaticValues::isGameRunning = true;
    auto* drive = car->GetComponent<CarDriveTrain>();
    engine::Input::SetAxisOverride("Vertical", 1);

    int shifts = 0;
    float shifted = 0;
    RaceHooks::port().executeRepositionTask = [&](float d) {
        ++shifts;
        shifted += d;
    };
    float targetX = c.twoWay ? 11.72f : 8.72f;
    std::vector<float> lanes = c.twoWay ? std::vector<float>{8.72f, 11.72f}
                                        : std::vector<float>{2.3f, 5.3f, 8.72f, 11.72f};
    float lastRaceZ = car->transform().position().z;
    float maxActive = 0;
    size_t sideCars = 0;
    bool sawOncoming = false;
    for (int frame = 0; frame < 3000; ++frame) {  // 60 s at 50 frames a second
        float x = car->transform().position().x;
        // The driver looks 60 m down its lane and moves to a clear lane of its direction.
        engine::Vector3 front = car->transform().position() + engine::Vector3(0, 0.1f, 2.4f);
        int traffic = engine::LayerMask::GetMask({"Opponent"});
        if (engine::Physics::Raycast({targetX, front.y, front.z}, {0, 0, 1}, 60, traffic)) {
            for (float lane : lanes) {
                if (lane == targetX) continue;
                auto busy = engine::Physics::OverlapBox({lane, front.y, front.z + 25},
                                                        {1.2f, 0.5f, 35}, engine::Quaternion::identity(), traffic);
                if (busy.empty()) {
                    targetX = lane;
                    break;
                }
            }
        }
        float steer = std::fabs(x - targetX) > 0.3f ? (targetX > x ? 0.6f : -0.6f) : 0.0f;
        engine::Input::SetAxisOverride("Horizontal", steer);
        Step(1, 0.02);
        float raceZ = car->transform().position().z + shifted;
        // A contact may push it back by its overlap, never more.
        ASSERT_GE(raceZ, lastRaceZ - 0.1f) << "the car went backward at frame " << frame;
        ASSERT_LT(raceZ - lastRaceZ, 1.0f) << "the race position jumped at frame " << frame;
        lastRaceZ = raceZ;
        maxActive = std::max(
            maxActive, static_cast<float>(OpponentCreator::instace()->GetActiveOpponenetNo()));
        if (auto* side = engine::GameObject::FindObjectOfType<LightCarManager>())
            sideCars = std::max(sideCars, side->cars.size());
        if (c.twoWay) sawOncoming = sawOncoming || !OpponentCreator::state().leftOpponents.empty();
        // Every listed traffic car is active: the pool's bookkeeping holds.
        for (auto* list :
             {&OpponentCreator::state().leftOpponents, &OpponentCreator::state().rightOpponents})
            for (const Opponent& o : *list) ASSERT_TRUE(o.gameobject && o.gameobject->activeSelf());
    }
    // Never slower than 30 km/h on average, though the traffic it runs into may hold it up.
    EXPECT_GT(lastRaceZ, 60 * 8.3f);
    EXPECT_GT(drive->GetSpeed(), 5.0f);
    if (c.twoWay) {
        EXPECT_TRUE(sawOncoming);
    }
    if (c.map == 2) {
        EXPECT_GT(sideCars, 0u) << "the city's side road has traffic";
    }
    EXPECT_GT(shifts, 0);
    // The ring keeps the car on its parts: never far from the origin.
    EXPECT_LT(car->transform().position().z, 2 * 600 + 100);
    EXPECT_GT(maxActive, 3);
    EXPECT_LE(OpponentCreator::state().leftOpponents.size(),
              static_cast<size_t>(OpponentCreator::instace()->maxLeftOpponentNo));
    EXPECT_FALSE(Logged("traffic pool exhausted"));
    for (const std::string& line : logs) EXPECT_EQ(line.find("error"), std::string::npos) << line;
    StaticValues::isGameRunning = false;
}

INSTANTIATE_TEST_SUITE_P(EveryMap, RaceDriveTest,
                         ::testing::Values(MapCase{1, false, false}, MapCase{2, true, true},
                                           MapCase{3, false, true}, MapCase{4, true, false}),
                         [](const auto& info) {
                             return "map" + std::to_string(info.param.map) +
                                    (info.param.night ? "Night" : "Day") +
                                    (info.param.twoWay ? "TwoWay" : "OneWay");
                         });

}  // namespace
