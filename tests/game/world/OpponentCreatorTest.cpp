#include "game/world/OpponentCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/physics/Rigidbody.h"
#include "game/scenes/RaceScenes.h"
#include "game/world/AIController.h"
#include "game/world/RoadLanes.h"
#include "tests/game/world/WorldFixture.h"

namespace {

class OpponentCreatorTest : public WorldFixture {
protected:
    // A spawner over a pool of `pool` traffic cars, with a follow point the test moves and a
    // race car for the spawner to find.
    void Build(int pool, bool twoWay = false) {
        StaticValues::gameModeDirection =
            twoWay ? StaticValues::GameModeDirection::twoWay : StaticValues::GameModeDirection::oneWay;
        marker = engine::GameObject::Create("PlayerPosition");
        marker->tag = "PlayerPosition";
        auto* player = engine::GameObject::Create("PlayerCar");
        player->tag = "PlayerCar";
        player->transform().localPosition = {RoadLanes::Centre(2), 0, 0};  // on its own side
        player->AddComponent<CarDriveTrain>();
        auto* go = engine::GameObject::Create("Traffic");
        spawner = go->AddComponent<OpponentCreator>();
        for (int i = 0; i < pool; ++i) spawner->opponentCars.push_back(RaceScenes::BuildTrafficCar(i, go));
        Step(2);  // start, then the race car is found
    }
    // Moves the follow point on by `metres` and runs one frame (one spawn attempt per 5 m).
    void Drive(float metres) {
        marker->transform().localPosition.z += metres;
        Step();
    }
    int Active() const { return spawner->GetActiveOpponenetNo(); }
    engine::GameObject* marker = nullptr;
    OpponentCreator* spawner = nullptr;
};

TEST_F(OpponentCreatorTest, LaneBagHoldsEachLaneTwice) {
    Build(2);
    for (int round = 0; round < 20; ++round) {
        spawner->CreateLineModel();
        ASSERT_EQ(spawner->instantLine.size(), 8u);
        std::map<int, int> count;
        for (int l : spawner->instantLine) ++count[l];
        EXPECT_EQ(count, (std::map<int, int>{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
    }
}

TEST_F(OpponentCreatorTest, SpawnsAheadOnTheBagsLaneWithTheRoadsHeading) {
    struct Case {
        bool twoWay;
        int lane;
        float x;
        float yawY;  // rotation's y component
    };
    for (Case c : {Case{false, 0, 2.3f, 0}, Case{false, 3, 11.72f, 0}, Case{true, 1, 5.3f, 1},
                   Case{true, 2, 8.72f, 0}}) {
        Build(4, c.twoWay);
        spawner->instantLine = {c.lane, 2};
        Drive(20);
        ASSERT_EQ(Active(), 1) << c.lane;
        const Opponent& o = (c.lane <= 1 ? OpponentCreator::state().leftOpponents
                                         : OpponentCreator::state().rightOpponents)[0];
        EXPECT_NEAR(o.transform->position().x, c.x, 1e-4);
        EXPECT_NEAR(o.transform->position().z, 20 + 100, 1e-3);
        EXPECT_NEAR(std::fabs(o.transform->rotation().y), c.yawY, 1e-4);
        EXPECT_EQ(spawner->instantLine, std::vector<int>{2});  // the used lane left the bag
        engine::Object::DestroyImmediate(engine::GameObject::Find("Traffic"));
        engine::Object::DestroyImmediate(marker);
        engine::Object::DestroyImmediate(engine::GameObject::Find("PlayerCar"));
        Step();
    }
}

TEST_F(OpponentCreatorTest, CapsPerSideAndARefusedLaneStaysInFront) {
    Build(10);
    spawner->maxLeftOpponentNo = 1;
    spawner->maxRightOpponentNo = 2;
    spawner->instantLine = {2, 3, 2, 0, 1, 3};
    for (int i = 0; i < 10; ++i) Drive(6);
    EXPECT_EQ(OpponentCreator::state().rightOpponents.size(), 2u);
    // The third right-lane car was refused and blocks the bag: no left car comes either.
    EXPECT_EQ(OpponentCreator::state().leftOpponents.size(), 0u);
    EXPECT_EQ(spawner->instantLine.front(), 2);
}

TEST_F(OpponentCreatorTest, SpawnPauseWhileTheLastCarIsFarAhead) {
    Build(6);
    spawner->instantLine = {2, 3, 3, 1};
    Drive(6);
    ASSERT_EQ(Active(), 1);
    // The last car now stands 271 m ahead (density 1: pause beyond 270 m), kept in range.
    spawner->lastCarTransform->gameObject()->GetComponent<AIController>()->cameraFarView = 1000;
    spawner->lastCarTransform->setPosition({8.72f, 0, marker->transform().position().z + 6 + 271});
    Drive(6);
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(spawner->instantLine.front(), 3);
    spawner->lastCarTransform->setPosition({8.72f, 0, marker->transform().position().z + 6 + 269});
    Drive(6);
    EXPECT_EQ(Active(), 2);
    EXPECT_NEAR(OpponentCreator::state().rightOpponents.back().transform->position().x, 11.72f,
                1e-4);
}

TEST_F(OpponentCreatorTest, OncomingCarsKeepTwelveMetresApartAndAreNeverPaused) {
    Build(8, true);
    spawner->leftSideDensity = 2;  // up to 10 oncoming cars
    spawner->maxLeftOpponentNo = 10;
    spawner->instantLine = {0, 1, 0, 1};
    Drive(13);
    EXPECT_EQ(OpponentCreator::state().leftOpponents.size(), 1u);
    Drive(6);  // 6 m after the last left spawn: refused
    EXPECT_EQ(OpponentCreator::state().leftOpponents.size(), 1u);
    Drive(7);  // 13 m
    EXPECT_EQ(OpponentCreator::state().leftOpponents.size(), 2u);
    // No pause on oncoming lanes: the last same-direction car does not count for them.
    EXPECT_EQ(spawner->lastCarTransform, nullptr);
}

TEST_F(OpponentCreatorTest, LeftLaneBlockStopsAllSpawningForThreeSeconds) {
    Build(8, true);
    spawner->instantLine = {0, 2, 3};
    auto* hit = spawner->opponentCars[7].get();
    hit->transform().localPosition = {2.3f, 0, 50};
    spawner->BlockLeftHandSide(hit);
    EXPECT_TRUE(spawner->blockInstantLeftHandSide);
    for (int i = 0; i < 60; ++i) Drive(6);  // 1 s
    EXPECT_EQ(Active(), 0);                 // lane 0 waits in front; lanes 2-3 wait behind it
    Advance(2.1);
    EXPECT_FALSE(spawner->blockInstantLeftHandSide);
    Drive(13);
    EXPECT_EQ(Active(), 1);
    // A car on the right side does not block.
    hit->transform().localPosition = {8.72f, 0, 50};
    spawner->BlockLeftHandSide(hit);
    EXPECT_FALSE(spawner->blockInstantLeftHandSide);
}

TEST_F(OpponentCreatorTest, AnExhaustedPoolRefusesTheSpawnInsteadOfHanging) {
    Build(3);
    for (int i = 0; i < 12; ++i) Drive(6);
    EXPECT_EQ(Active(), 3);
    EXPECT_TRUE(Logged("traffic pool exhausted"));
    EXPECT_TRUE(spawner->FreeCars().empty());
}

TEST_F(OpponentCreatorTest, HandBackFreesTheCarByName) {
    Build(4);
    spawner->instantLine = {2, 3};
    Drive(6);
    Drive(6);
    ASSERT_EQ(Active(), 2);
    engine::GameObject* first = OpponentCreator::state().rightOpponents[0].gameobject.get();
    spawner->DestroyOpponent(first);
    EXPECT_EQ(Active(), 1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(spawner->FreeCars().size(), 3u);
}

TEST_F(OpponentCreatorTest, RepositionMovesCarsAndMarkersAndCopesWithNoLastCar) {
    Build(4);
    spawner->RepositionOpponent(600);  // nothing spawned yet: no last car
    EXPECT_FLOAT_EQ(spawner->lastInstantDistance, -600);
    EXPECT_FLOAT_EQ(spawner->lastLeftInstanceDistance, -600);
    spawner->instantLine = {2};
    Drive(10);
    float z = OpponentCreator::state().rightOpponents[0].transform->position().z;
    spawner->RepositionOpponent(600);
    EXPECT_FLOAT_EQ(OpponentCreator::state().rightOpponents[0].transform->position().z, z - 600);
    EXPECT_FLOAT_EQ(spawner->lastInstantDistance, 10 - 600);
    EXPECT_FLOAT_EQ(spawner->lastLeftInstanceDistance, -1200);
}

TEST_F(OpponentCreatorTest, EndlessTrafficChangesKeepComingAcrossTheFloatingOrigin) {
    StaticValues::gameMode = StaticValues::GameMode::endless;
    Build(2);
    spawner->maxLeftOpponentNo = spawner->maxRightOpponentNo = 0;
    int changes = 0;
    float last = SharedMenuData::state().freeRideTraphicSpeed;
    auto watch = [&] {
        if (SharedMenuData::state().freeRideTraphicSpeed != last) ++changes;
        last = SharedMenuData::state().freeRideTraphicSpeed;
    };
    EXPECT_FLOAT_EQ(last, 1);
    marker->transform().localPosition.z = 1001;
    Advance(10.5);
    watch();
    EXPECT_EQ(changes, 1);
    // The world moves back by 600 m, as the floating origin does: the next change comes after
    // 1000 m more of driving, not only once the shifted position passes the old marker.
    marker->transform().localPosition.z -= 600;
    spawner->RepositionOpponent(600);
    marker->transform().localPosition.z = 401 + 1001;
    Advance(10.5);
    watch();
    EXPECT_EQ(changes, 2);
}

}  // namespace

namespace {

// A new car is not put down just in front of or behind a car in its lane: the car behind
// would have to brake hard. The refused lane stays at the front of the bag.
TEST_F(OpponentCreatorTest, NoSpawnCloseToACarAlreadyInTheLane) {
    struct Case {
        float x, dz;  // the car on the road, against the spawn point 100 m ahead
        bool spawned;
    };
    for (Case c : {Case{8.72f, -6, false}, Case{8.72f, 3, false}, Case{8.72f, -19, false},
                   Case{7.0f, -8, false},  // changing lanes across the spawn lane
                   Case{8.72f, -25, true}, Case{8.72f, 30, true}, Case{11.72f, -4, true}}) {
        Build(4);
        spawner->instantLine = {2, 3};
        Drive(6);
        ASSERT_EQ(Active(), 1);
        engine::GameObject* first = OpponentCreator::state().rightOpponents[0].gameobject.get();
        first->GetComponent<AIController>()->setEnabled(false);  // stays where it is put
        const float spawnZ = marker->transform().position().z + 6 + 100;
        spawner->instantLine = {2, 3};
        first->transform().setPosition({c.x, 0, spawnZ + c.dz});
        Drive(6);
        EXPECT_EQ(Active(), c.spawned ? 2 : 1) << c.x << " " << c.dz;
        EXPECT_EQ(spawner->instantLine.front(), c.spawned ? 3 : 2) << c.x << " " << c.dz;
        engine::Object::DestroyImmediate(engine::GameObject::Find("Traffic"));
        engine::Object::DestroyImmediate(marker);
        engine::Object::DestroyImmediate(engine::GameObject::Find("PlayerCar"));
        Step();
    }
}

// On a two-way road the race car starts across the centre line: for the first 8 s no
// oncoming car comes down the lane it stands across; the far oncoming lane and the own side
// are served as ever.
TEST_F(OpponentCreatorTest, TheStartLaneOfATwoWayRoadStaysQuietForTheFirstSeconds) {
    Build(8, true);
    engine::GameObject::Find("PlayerCar")->transform().localPosition = {7, 0, 0};
    spawner->instantLine = {1, 0, 2};
    Drive(13);
    EXPECT_EQ(Active(), 0);  // lane 1 waits at the front of the bag
    Advance(8 - engine::Time::time() + 0.1);
    Drive(13);
    ASSERT_EQ(OpponentCreator::state().leftOpponents.size(), 1u);
    EXPECT_NEAR(OpponentCreator::state().leftOpponents[0].transform->position().x, 5.3f, 1e-4);
    // A race car already on its own side has nothing to wait for.
    engine::Object::DestroyImmediate(engine::GameObject::Find("Traffic"));
    engine::Object::DestroyImmediate(marker);
    engine::Object::DestroyImmediate(engine::GameObject::Find("PlayerCar"));
    Step();
    Build(8, true);
    spawner->instantLine = {1, 0, 2};
    Drive(13);
    EXPECT_EQ(OpponentCreator::state().leftOpponents.size(), 1u);
}

}  // namespace
