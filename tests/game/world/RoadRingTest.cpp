/*
 * Builds a ring of road parts 600 m long and checks how it is laid out, recycled and moved back
 * towards the origin. MapTiler places the parts, a start volume on each part tells it that the car
 * has entered, and the part left behind is then laid after the last one. WorldPositionChanger
 * takes the distance of the part under the car off the parts, the car, the camera and the
 * spawner's marker together, and reports that distance through the RaceHooks ports, which the
 * tests record. Two smaller tests cover the scrolling asphalt and the scenery switched by graphic
 * level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/world/AsphaltTiler.h"
#include "game/world/MapOptimezer.h"
#include "game/world/MapTiler.h"
#include "game/world/OpponentCreator.h"
#include "game/world/StartMapTrigger.h"
#include "game/world/TouchUserController.h"
#include "game/world/WorldPositionChanger.h"
#include "tests/game/world/WorldFixture.h"

namespace {

class RoadRingTest : public WorldFixture {
protected:
    // A ring of `n` parts, each with its start volume, starting at part `start`.
    void BuildRing(int n, int start) {
        // `parts` and `mapParts` are filled in the same order, so Z(i) and On(i) speak of the part
        // created as number i, wherever the ring has put it. The volume spans 0 to 2 m from the
        // start of its part. The closing Step lets the tiler lay the ring out, so `start` and the
        // list must be complete before it.
        auto* road = engine::GameObject::Create("Road");
        tiler = road->AddComponent<MapTiler>();
        tiler->index = start;
        for (int i = 0; i < n; ++i) {
            auto* part = engine::GameObject::Create("part" + std::to_string(i), road);
            auto* gate = engine::GameObject::Create("StartMapTrigger", part);
            auto* box = gate->AddComponent<engine::BoxCollider>();
            box->size = {14, 6, 2};
            box->center = {7, 3, 1};
            box->isTrigger = true;
            gate->AddComponent<StartMapTrigger>();
            parts.push_back(part);
            tiler->mapParts.push_back(&part->transform());
        }
        Step();
    }
    float Z(int i) const { return parts[static_cast<size_t>(i)]->transform().position().z; }
    bool On(int i) const { return parts[static_cast<size_t>(i)]->activeSelf(); }

    MapTiler* tiler = nullptr;
    std::vector<engine::GameObject*> parts;
};

TEST_F(RoadRingTest, StartLayout) {
    BuildRing(4, 2);
    // The start part stands at 0 under the car, the next one at 600 is on, the others off.
    EXPECT_FLOAT_EQ(Z(2), 0);
    // The order wraps round from the start index: 2, 3, 0, 1 at 0, 600, 1200 and 1800.
    EXPECT_FLOAT_EQ(Z(3), 600);
    EXPECT_FLOAT_EQ(Z(0), 1200);
    EXPECT_FLOAT_EQ(Z(1), 1800);
    EXPECT_TRUE(On(2));
    EXPECT_TRUE(On(3));
    EXPECT_FALSE(On(0));
    EXPECT_FALSE(On(1));
    // `waitForDestroyMap` is the part the car stands on, which is recycled once the car reaches
    // `currentMap`, the part ahead. `z` is where the last part was laid, so the next recycled part
    // goes 600 m beyond it.
    EXPECT_EQ(tiler->waitForDestroyMap.get(), &parts[2]->transform());
    EXPECT_EQ(tiler->currentMap.get(), &parts[3]->transform());
    EXPECT_FLOAT_EQ(tiler->z, 1800);
}

TEST_F(RoadRingTest, EnteringThePartAheadRecyclesThePartBehindOnce) {
    BuildRing(3, 0);
    BuildPlayerCar(StockCar(), {7, 0.7f, 590});
    Step(2, 0.02);
    auto* car = engine::GameObject::FindWithTag("PlayerCar");
    car->GetComponent<engine::Rigidbody>()->velocity = {0, 0, 30};
    // 30 steps of 0.02 s at 30 m/s carry the car about 18 m, from 590 through the volume at 600 to
    // 602.
    Step(30, 0.02);  // through the start volume of part 1 at z 600
    EXPECT_FALSE(On(0));
    EXPECT_FLOAT_EQ(Z(0), 1800);  // laid after the last part
    EXPECT_TRUE(On(1));
    EXPECT_TRUE(On(2));
    // Both references advance by one part together. With three parts the last stood at 1200, so
    // part 0 lands at 1200 + 600 = 1800.
    EXPECT_EQ(tiler->waitForDestroyMap.get(), &parts[1]->transform());
    EXPECT_EQ(tiler->currentMap.get(), &parts[2]->transform());
    // The same volume again (the car drives back into it) changes nothing.
    car->transform().localPosition.z = 590;
    // If a second entry were counted, part 1 would be recycled from under the car and `currentMap`
    // would move on to part 0.
    Step(30, 0.02);
    EXPECT_EQ(tiler->currentMap.get(), &parts[2]->transform());
    EXPECT_FLOAT_EQ(Z(0), 1800);
}

class FloatingOriginTest : public RoadRingTest {
protected:
    // The car is placed at 650, already beyond part 1's start volume, so no trigger fires for it.
    // The two tiler calls at the end do by hand what the volume would have done: part 0 goes to
    // 2400 and part 2 becomes the part ahead.
    void SetUp() override {
        RoadRingTest::SetUp();
        BuildRing(4, 0);
        auto* go = engine::GameObject::Create("Traffic");
        spawner = go->AddComponent<OpponentCreator>();
        car = BuildPlayerCar(StockCar(), {7, 0.7f, 650});
        drive = car->GetComponent<CarDriveTrain>();
        // The test writes the drive inputs itself.
        car->GetComponent<TouchUserController>()->setEnabled(false);
        camera = engine::GameObject::Create("CameraRig");
        camera->transform().localPosition = {7, 3, 640};
        auto* o = engine::GameObject::Create("WorldPositionChanger");
        changer = o->AddComponent<WorldPositionChanger>();
        changer->mapTiler = tiler;
        changer->opponentCreator = spawner;
        changer->cameraPos = &camera->transform();
        // The ports append to lists, so a test can check both how often a shift was reported and
        // by how much.
        RaceHooks::port().executeRepositionTask = [this](float d) { shifts.push_back(d); };
        RaceHooks::port().repositionCheckPoints = [this](float d) { checkPoints.push_back(d); };
        RaceHooks::port().resetCameraLastPos = [this](const engine::Vector3& p) {
            cameraResets.push_back(p.z);
        };
        changer->tireTrails.push_back([this] { ++trailsCleared; });
        // The car has entered part 1: part 0 is behind it.
        tiler->destroyPreviousPart();
        tiler->NextMapInstantiate();
        Step();
        // Without throttle the car stays roughly where it is, so a change in its z comes from the
        // shift and not from driving.
        drive->powerFactor = 0;
    }
    OpponentCreator* spawner = nullptr;
    engine::GameObject* car = nullptr;
    CarDriveTrain* drive = nullptr;
    engine::GameObject* camera = nullptr;
    WorldPositionChanger* changer = nullptr;
    std::vector<float> shifts, checkPoints, cameraResets;
    int trailsCleared = 0;
};

TEST_F(FloatingOriginTest, ShiftsEveryTenSecondsByThePartUnderTheCar) {
    float carZ = car->transform().position().z;
    car->GetComponent<engine::Rigidbody>()->velocity = {};
    // 9.9 s is just short of the 10 s interval, and the 0.2 s that follow cross it. The car's z is
    // read again in between, so that the drift of the first 9.9 s doesn't count against the
    // tolerance.
    Advance(9.9);
    EXPECT_TRUE(shifts.empty());
    carZ = car->transform().position().z;
    Advance(0.2);
    ASSERT_EQ(shifts, std::vector<float>{600});
    EXPECT_NEAR(car->transform().position().z, carZ - 600, 0.5f);
    // The camera rig stood at 640, and 640 - 600 = 40. Its stored last position has to be reset in
    // the same shift, which is what the single recorded reset shows.
    EXPECT_NEAR(camera->transform().position().z, 40, 1e-3);
    EXPECT_EQ(cameraResets.size(), 1u);
    EXPECT_FLOAT_EQ(Z(1), 0);  // the part under the car at the origin, the rest after it
    EXPECT_FLOAT_EQ(Z(2), 600);
    EXPECT_FLOAT_EQ(Z(3), 1200);
    EXPECT_FLOAT_EQ(Z(0), 1800);
    // The spawner's markers moved back with the world.
    EXPECT_NEAR(spawner->lastInstantDistance, car->transform().position().z, 6);
    EXPECT_EQ(trailsCleared, 1);
    EXPECT_TRUE(checkPoints.empty());  // only career and the daily race have check points
}

TEST_F(FloatingOriginTest, DeferredWhileSteeringBrakingOrCrashing) {
    struct Case {
        float steer, brake;
        bool crash;
        bool deferred;
    };
    // A steer of 0.1 to either side holds the shift back while 0.05 does not, so small steering
    // values are tolerated. The cases share one world and run in turn, hence the list is cleared
    // for each.
    for (Case c : {Case{0.1f, 0, false, true}, Case{-0.1f, 0, false, true}, Case{0.05f, 0, false, false},
                   Case{0, 0.2f, false, true}, Case{0, 0, true, true}}) {
        shifts.clear();
        bool crashing = c.crash;
        // The hook reads the local by reference, so clearing `crashing` further down ends the
        // crash for the changer without setting the hook again.
        RaceHooks::port().isInCrashExecute = [&crashing] { return crashing; };
        // Held for longer than the 10 s between shifts, the way the player would hold them.
        for (int i = 0; i < 530; ++i) {
            drive->steerFactor = c.steer;
            drive->brakeFactor = c.brake;
            Step(1, 0.02);
        }
        // 530 steps of 0.02 s are 10.6 s, enough for one shift but not for two.
        EXPECT_EQ(shifts.size(), c.deferred ? 0u : 1u) << c.steer << " " << c.brake << " " << c.crash;
        drive->steerFactor = 0;
        drive->brakeFactor = 0;
        crashing = false;
        Advance(0.6, 0.02);
        // This holds for both kinds of case: a deferred shift arrives within the 0.6 s, and one
        // that was already made isn't followed by another so soon.
        EXPECT_EQ(shifts.size(), 1u) << "the shift comes once the player lets go";
        // The hook refers to a local of this loop pass and must be dropped before that local goes
        // out of scope.
        RaceHooks::port().isInCrashExecute = nullptr;
    }
}

TEST_F(FloatingOriginTest, CareerCheckPointsMoveToo) {
    // The mode is set before the interval runs out, since the check points are moved as part of
    // the shift itself.
    StaticValues::gameMode = StaticValues::GameMode::career;
    Advance(10.1);
    EXPECT_EQ(checkPoints, std::vector<float>{600});
}

TEST_F(FloatingOriginTest, RaceDistanceIsContinuousAcrossShifts) {
    float base = 0;
    // `base` sums up the distances taken off, so z + base is the race distance. A shift that moved
    // the car but reported another distance would show up here as a jump of hundreds of metres.
    RaceHooks::port().executeRepositionTask = [&base](float d) { base += d; };
    car->GetComponent<engine::Rigidbody>()->velocity = {0, 0, 20};
    drive->powerFactor = 0.5f;
    float last = car->transform().position().z;
    for (int i = 0; i < 1500; ++i) {  // 30 s: several shifts
        Step(1, 0.02);
        float race = car->transform().position().z + base;
        ASSERT_GE(race, last - 1e-3);
        // At 20 m/s a step covers 0.4 m, so 2 m leaves room for the throttle but not for a shift.
        ASSERT_LT(race - last, 2.0f);
        last = race;
    }
    // Without at least one shift in the run the checks in the loop would prove nothing about
    // continuity.
    EXPECT_GT(base, 0);
}

TEST_F(RoadRingTest, AsphaltScrollsAboveTwentyMetresASecond) {
    auto* go = engine::GameObject::Create("Asphalt");
    auto* tilerComp = go->AddComponent<AsphaltTiler>();
    // Starting at 9 makes the 0 expected below a proof that the callback was really called.
    engine::Vector2 seen{9, 9};
    tilerComp->mat = [&seen](const engine::Vector2& o) { seen = o; };
    auto* d = go->AddComponent<CarDriveTrain>();
    tilerComp->drivetrain = d;
    d->m_speed = 20;
    Step();
    EXPECT_FLOAT_EQ(seen.y, 0);
    d->m_speed = 30;
    // A disabled drive doesn't run its own updates, so the speed of 30 written by hand still
    // stands when the tiler reads it.
    d->setEnabled(false);
    Step();
    EXPECT_FLOAT_EQ(seen.y, -3);
}

TEST_F(RoadRingTest, MapOptimezerFollowsTheGraphicLevel) {
    StaticValues::graphicLevel = Setting::GraphicLevel::high;
    auto* go = engine::GameObject::Create("Scenery");
    auto* opt = go->AddComponent<MapOptimezer>();
    auto* hi = engine::GameObject::Create("hi", go);
    auto* mid = engine::GameObject::Create("mid", go);
    auto* lo = engine::GameObject::Create("lo", go);
    // The flag's component serves only as something that can be enabled or disabled; its own lists
    // stay empty.
    auto* cloth = engine::GameObject::Create("flag", go)->AddComponent<MapOptimezer>();
    opt->high = {hi};
    opt->medium = {mid};
    opt->low = {lo};
    opt->flags = {cloth};
    struct Case {
        Setting::GraphicLevel level;
        bool hi, mid, cloth;
    };
    // The level is changed while the scene runs, and one step has to be enough to follow it. The
    // objects in `low` stay on at each level, those in `medium` and the flags come on from medium
    // up, and those in `high` at high alone.
    for (Case c : {Case{Setting::GraphicLevel::low, false, false, false},
                   Case{Setting::GraphicLevel::medium, false, true, true},
                   Case{Setting::GraphicLevel::high, true, true, true}}) {
        StaticValues::graphicLevel = c.level;
        Step();
        EXPECT_EQ(hi->activeSelf(), c.hi);
        EXPECT_EQ(mid->activeSelf(), c.mid);
        EXPECT_TRUE(lo->activeSelf());
        EXPECT_EQ(cloth->enabled(), c.cloth);
    }
}

}  // namespace
