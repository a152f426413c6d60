/*
 * Puts single traffic cars on an empty road and checks how they decide, drive and react to
 * crashes. Each car is built from the race template, entered in the spawner's lists and switched
 * on at a chosen place. AIController decides on some frames only and writes power, brake and
 * steering into its MasevaDriveTrain, which turns them into the body's velocity. A test therefore
 * either runs a full decision cycle, calls a decision method directly, or disables the controller
 * and writes the inputs itself.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/scenes/RaceScenes.h"
#include "game/world/AIController.h"
#include "game/world/MasevaDriveTrain.h"
#include "game/world/OpponentCreator.h"
#include "game/world/OpponentLightController.h"
#include "tests/game/world/WorldFixture.h"

namespace {

// Traffic cars of the race scenes' template on a road without a spawner run, next to a follow
// point the test places.
class TrafficCarTest : public WorldFixture {
protected:
    // The tagged marker exists before the spawner starts, and the closing step lets the spawner
    // start before a test adds cars to its lists.
    void SetUp() override {
        WorldFixture::SetUp();
        marker = engine::GameObject::Create("PlayerPosition");
        marker->tag = "PlayerPosition";
        auto* go = engine::GameObject::Create("Traffic");
        spawner = go->AddComponent<OpponentCreator>();
        Step();
    }
    // A car activated at (x, z) heading +z (or -z), standing still unless told otherwise.
    AIController* Car(float x, float z, bool backward = false, bool still = true) {
        // The car is built under the "Traffic" object and then detached, so its local position is
        // its world position. It is entered in the same lists the spawner uses, split at x 7, the
        // middle of the road, because a car that goes out of range is taken off them.
        auto* car = RaceScenes::BuildTrafficCar(count++, engine::GameObject::Find("Traffic"));
        car->transform().SetParent(nullptr);
        car->transform().localPosition = {x, 0, z};
        car->transform().localRotation = engine::Quaternion::Euler(0, backward ? 180.f : 0.f, 0);
        spawner->opponentsList.push_back({car, &car->transform()});
        (x < 7 ? OpponentCreator::state().leftOpponents : OpponentCreator::state().rightOpponents)
            .push_back({car, &car->transform()});
        // Position, heading and list entries come before the activation, so the car starts from
        // its final place.
        car->SetActive(true);
        auto* ai = car->GetComponent<AIController>();
        // Parking comes after the activation, so it overrides whatever speed the car was given
        // there. A top speed of 0 keeps it from pulling away.
        if (still) {
            ai->driveTrain->maxSpeedForward = 0;
            car->GetComponent<engine::Rigidbody>()->velocity = {};
        }
        return ai;
    }
    // Runs frames until one decision step (frame count mod 11 = 10) has passed.
    void Decide() { Step(12, 0.02); }

    engine::GameObject* marker = nullptr;
    OpponentCreator* spawner = nullptr;
    int count = 0;
};

TEST_F(TrafficCarTest, HandBackOutOfRange) {
    struct Case {
        float z, y;
        bool handedBack;
    };
    // The marker is at 0, so z is the distance from it. A car 40 m behind stays and one 60 m
    // behind goes, 210 m ahead is too far, and a car raised by 0.35 m is handed back even though
    // its distance is fine.
    for (Case c : {Case{210, 0, true}, Case{-40, 0, false}, Case{-60, 0, true}, Case{100, 0.35f, true},
                   Case{100, 0, false}}) {
        AIController* ai = Car(8.72f, c.z);
        ai->transform().localPosition.y = c.y;
        Decide();
        EXPECT_EQ(!ai->gameObject()->activeSelf(), c.handedBack) << c.z << " " << c.y;
        EXPECT_EQ(ai->isDestroyedObject, c.handedBack);
        // Switching the car off directly clears the spot for the next case but doesn't take it off
        // the lists. That is why the two cars that stayed still count at the end, while the three
        // handed back don't.
        ai->gameObject()->SetActive(false);
    }
    EXPECT_EQ(spawner->GetActiveOpponenetNo(), 2);  // the two that stayed are still listed
}

TEST_F(TrafficCarTest, DragByDistanceOnATwoWayRoad) {
    StaticValues::gameModeDirection = StaticValues::GameModeDirection::twoWay;
    struct Case {
        float z, drag;
    };
    // Far from the marker the drag is the squared distance over 45000: 150 m gives 22500 / 45000 =
    // 0.5, and 190 m gives about 0.80. At 70 m the formula would give about 0.109, but the flat
    // 0.1 applies there.
    for (Case c : {Case{150, 0.5f}, Case{70, 0.1f}, Case{190, 190 * 190 / 45000.0f}}) {
        AIController* ai = Car(8.72f, c.z);
        Decide();
        EXPECT_NEAR(ai->GetComponent<engine::Rigidbody>()->drag, c.drag, 1e-3) << c.z;
        ai->gameObject()->SetActive(false);
    }
}

TEST_F(TrafficCarTest, ReactionBands) {
    struct Case {
        const char* what;
        float v, distance, h;
        bool player;
        float power, brake, drag;
    };
    // `v` is the car's own speed and `h` that of the car ahead; distance 0 with `h` -1 stands for
    // nothing ahead. At 4 m the difference h - v picks the step: 6 gives brake 1 and drag 4, 3.5
    // gives 0.85 and 3, 2.5 gives 0.55 and 2. At 20 m the brake is 0.6 * 10 / 21, about 0.29.
    const Case cases[] = {
        {"4 m behind a slower car", 20, 4, 15, false, 0, 0.1f, 0.1f},
        {"4 m behind the player", 20, 4, 15, true, 0, 1, 5},
        {"4 m behind a much faster car", 20, 4, 26, false, 0, 1, 4},
        {"4 m behind a faster car", 20, 4, 23.5f, false, 0, 0.85f, 3},
        {"4 m behind a little faster car", 20, 4, 22.5f, false, 0, 0.55f, 2},
        {"20 m behind a slower car", 20, 20, 10, false, 0, (1 - 20 / 50.0f) * (10 / 21.0f), 0.1f},
        {"free road", 20, 0, -1, false, 1, 0, 0.1f},
    };
    AIController* ai = Car(8.72f, 50);
    for (const Case& c : cases) {
        ai->driveTrain->currentSpeed = c.v;
        // One car serves all the cases, and a call changes its drag and may lower its top speed,
        // so both are set again before each one.
        ai->driveTrain->maxSpeedForward = 30;
        ai->GetComponent<engine::Rigidbody>()->drag = 0.1f;
        ai->HandleOpponentMovement(c.distance, c.h, false, c.player);
        EXPECT_NEAR(ai->driveTrain->powerFactor, c.power, 1e-4) << c.what;
        EXPECT_NEAR(ai->driveTrain->brakeFactor, c.brake, 1e-4) << c.what;
        EXPECT_NEAR(ai->GetComponent<engine::Rigidbody>()->drag, c.drag, 1e-4) << c.what;
    }
    ai->driveTrain->currentSpeed = 20;
    ai->HandleOpponentMovement(4, 15, false, true);
    EXPECT_FLOAT_EQ(ai->driveTrain->maxSpeedForward, 14);  // the player's speed - 1
}

TEST_F(TrafficCarTest, OncomingCarFlashesAtThePlayerInItsLane) {
    AIController* ai = Car(5.3f, 80, true);
    // An oncoming car doesn't give way to the player: it keeps full power, leaves the brake alone
    // and switches its headlight on. The next call, with the same numbers but another car ahead,
    // switches the light off again.
    ai->HandleOpponentMovement(20, 30, false, true);
    EXPECT_FLOAT_EQ(ai->driveTrain->powerFactor, 1);
    EXPECT_FLOAT_EQ(ai->driveTrain->brakeFactor, 0);
    EXPECT_TRUE(ai->lightController->headLight->activeSelf());
    ai->HandleOpponentMovement(20, 30, false, false);
    EXPECT_FALSE(ai->lightController->headLight->activeSelf());
}

TEST_F(TrafficCarTest, FollowsTheCarAheadThroughItsRays) {
    AIController* behind = Car(8.72f, 40);
    Car(8.72f, 60);  // 20 m ahead, bumper to bumper 15.5 m
    // Car() has parked this one, so its top speed, the drive's own speed and the body's velocity
    // must all be given back before it can approach.
    behind->driveTrain->currentSpeed = 20;
    behind->driveTrain->maxSpeedForward = 30;
    behind->GetComponent<engine::Rigidbody>()->velocity = {0, 0, 20};
    // The car moves 0.4 m a frame at 20 m/s, so the distance measured at the decision differs a
    // little from the one at the end of the run. The tolerance of 1 m allows for that.
    Decide();
    EXPECT_EQ(behind->oppState, AIController::OpponentState::brake);
    // From the front sensor to the rear of the car ahead, as they stood at the decision.
    EXPECT_NEAR(behind->hitDistance, 60 - 2.25f - (behind->transform().position().z + 2.45f), 1.0f);
    EXPECT_GT(behind->driveTrain->brakeFactor, 0);
}

TEST_F(TrafficCarTest, ManualDriveModel) {
    AIController* ai = Car(8.72f, 50, false, false);
    MasevaDriveTrain* d = ai->driveTrain.get();
    // Each part below sets the body's velocity and the drive's `currentSpeed` to the same value,
    // so that the drive starts its step from a consistent state.
    auto* rb = ai->GetComponent<engine::Rigidbody>();
    ai->setEnabled(false);  // the test drives the inputs
    // Clamped to the top speed by the next throttle step.
    d->maxSpeedForward = 20;
    d->powerFactor = 1;
    d->brakeFactor = 0;
    rb->drag = 0;
    rb->velocity = {0, 0, 22};
    d->currentSpeed = 22;
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(rb->velocity.z, 20);
    // Braking a car at rest leaves it at rest.
    rb->velocity = {};
    d->currentSpeed = 0;
    d->powerFactor = 0;
    d->brakeFactor = 1;
    // Several steps are run because a brake that worked as a force against the heading would push
    // the car backwards from the second step on.
    Step(3, 0.02);
    EXPECT_FLOAT_EQ(rb->velocity.z, 0);
    EXPECT_FLOAT_EQ(d->GetSpeed(), 0);
}

TEST_F(TrafficCarTest, SidewaysSpeedFollowsTheSpeedsSizeInBothDirections) {
    struct Case {
        bool backward;
        float speed, steer, share;  // sideways speed as a share of the full steering speed
    };
    // The cases fit steer * min(|speed| / 12, 1): 6 m/s gives half the steering speed, 12 and
    // above the full one. The sign comes from the steering alone, so an oncoming car at -6 with
    // steer 1 also moves towards +x.
    for (Case c : {Case{false, 6, 1, 0.5f}, Case{false, 12, -1, -1}, Case{false, 30, 0.5f, 0.5f},
                   Case{true, -6, 1, 0.5f}, Case{true, -20, -1, -1}}) {
        AIController* ai = Car(c.backward ? 2.3f : 8.72f, 50, c.backward, false);
        ai->setEnabled(false);
        MasevaDriveTrain* d = ai->driveTrain.get();
        d->maxSpeedForward = 40;
        d->powerFactor = 0;
        d->brakeFactor = 0;
        d->currentSpeed = c.speed;
        d->steerFactor = c.steer;
        ai->GetComponent<engine::Rigidbody>()->drag = 0;
        ai->GetComponent<engine::Rigidbody>()->velocity = {0, 0, c.speed};
        Step(1, 0.02);
        EXPECT_NEAR(ai->GetComponent<engine::Rigidbody>()->velocity.x, c.share * d->steerForce, 1e-4)
            << c.speed << (c.backward ? " oncoming" : "");
        // The next case may use the same spot, so this car has to be out of the way first.
        ai->gameObject()->SetActive(false);
    }
}

TEST_F(TrafficCarTest, LaneChoicesAndSignals) {
    StaticValues::gameModeDirection = StaticValues::GameModeDirection::twoWay;
    AIController* oncoming = Car(5.3f, 50, true);
    // The lanes are numbered by rising x: 0 at 2.3, 1 at 5.3, 2 at 8.72 and 3 at 11.72. On a
    // two-way road oncoming cars keep to 0 and 1, the others to 2 and 3, so a car here has one
    // neighbour lane at most.
    EXPECT_EQ(oncoming->CalculateChangableLine(1), std::vector<int>{0});  // never across the centre
    AIController* right = Car(8.72f, 50);
    // Asked while lane 3 is still empty. The car added next stands only 2 m further on, and the
    // same question then has no answer left.
    EXPECT_EQ(right->CalculateChangableLine(2), std::vector<int>{3});
    Car(11.72f, 52);  // lane 3 taken alongside
    EXPECT_TRUE(right->CalculateChangableLine(2).empty());
    // An oncoming car moving to lane 0 shows its right signal.
    oncoming->lightController->SetSignalLight(1, 0, true);
    // The oncoming car heads towards -z, so the lower x of lane 0 lies on its right, although it
    // is on the left of the road as the player sees it.
    EXPECT_TRUE(oncoming->lightController->rightSignalEnabled);
    EXPECT_FALSE(oncoming->lightController->leftSignalEnabled);
}

TEST_F(TrafficCarTest, AnOncomingCarCompletesItsLaneChange) {
    StaticValues::gameModeDirection = StaticValues::GameModeDirection::twoWay;
    marker->transform().localPosition = {8.72f, 0, 0};
    AIController* ai = Car(5.3f, 60, true, false);
    ai->changeLineChance = 1;  // decide to change lane at the first decision
    ai->wonChanceNo = -1;
    ai->autoChangeLineTime = -100;
    bool reached = false;
    // At most 400 steps of 0.02 s, or 8 s, are allowed; the loop ends as soon as the change is
    // complete.
    for (int i = 0; i < 400 && !reached; ++i) {
        Step(1, 0.02);
        // The marker is kept 40 m from the car, which drives towards -z. Left in place, the marker
        // would be passed and the car could be handed back before it has changed lane.
        marker->transform().localPosition.z = ai->transform().position().z - 40;
        // The lane number changes while the car is still crossing, so the released lock is needed
        // as well to tell that the change is finished.
        reached = ai->CalculateLineNumber() == 0 && !ai->changeLineLock;
    }
    EXPECT_TRUE(reached);
    // Lane 0 is centred at 2.3, so the car must have come to within 0.3 m of it and not just over
    // the lane border.
    EXPECT_LT(ai->transform().position().x, 2.6f);
}

TEST_F(TrafficCarTest, CrashedCarStateEndsWhenThePlayerIsBack) {
    int strikes = 1, lives = 0;
    // Both hooks read the locals by reference, so setting `lives` to 1 later is all it takes for
    // the next decision to see the player back.
    RaceHooks::port().strikeNo = [&] { return strikes; };
    RaceHooks::port().lifeNo = [&] { return lives; };
    AIController* ai = Car(8.72f, 50);
    ai->SetHittedByPlayer();
    ai->isCrashed = true;
    Decide();
    EXPECT_TRUE(ai->findCrashedCar);
    // While the player has no life left, the car that was hit holds its brake fully on.
    EXPECT_FLOAT_EQ(ai->driveTrain->brakeFactor, 1);
    lives = 1;
    Decide();
    EXPECT_FALSE(ai->findCrashedCar);
    // The drive keeps its own copy of the flag, and both must be cleared or the two would disagree
    // about the crash.
    EXPECT_FALSE(ai->driveTrain->findCrashedCar);
}

}  // namespace

namespace {

// The template's crash reactions: a car hit on a side sounds its horn and its body jolts
// ("crash"); one that ran into the player from behind jolts without a horn; spawned again it
// stands as before ("BackToNormalStateAfterCrash") with the animation off.
TEST_F(TrafficCarTest, CrashReactionsSoundTheHornAndJoltTheBody) {
    struct Case {
        // A pointer to the method lets the three reactions run through the same steps; only the
        // horn differs between them.
        void (AIController::*reaction)();
        bool horn;
    };
    for (Case c : {Case{&AIController::SetLeftCrash, true}, Case{&AIController::SetRightCrash, true},
                   Case{&AIController::SetBackCrash, false}}) {
        AIController* ai = Car(8.72f, 50);
        ASSERT_TRUE(ai->horn);
        ASSERT_TRUE(ai->crashAnim);
        // The frames give the animation time to settle and switch itself off, so that the state
        // found after the reaction is due to the reaction.
        Step(3);
        EXPECT_FALSE(ai->crashAnim->enabled());
        EXPECT_TRUE(ai->crashAnim->IsCurrentState("BackToNormalStateAfterCrash"));
        EXPECT_FALSE(ai->horn->isPlaying());
        (ai->*c.reaction)();
        Step();
        EXPECT_EQ(ai->horn->isPlaying(), c.horn);
        EXPECT_TRUE(ai->crashAnim->enabled());
        EXPECT_TRUE(ai->crashAnim->IsCurrentState("Crash"));
        // Back to the pool and out again.
        ai->gameObject()->SetActive(false);
        ai->gameObject()->SetActive(true);
        // Checked before any frame has run: the activation itself must reset the state, or a
        // reused car would appear in the middle of its jolt.
        EXPECT_TRUE(ai->crashAnim->IsCurrentState("BackToNormalStateAfterCrash"));
        Step(3);
        EXPECT_FALSE(ai->crashAnim->enabled());
        // The jolt moves the body, so its height has to be back at 0 by the time the animation is
        // switched off, or the car would keep the offset.
        EXPECT_NEAR(ai->crashAnim->transform().localPosition.y, 0, 1e-4);
        ai->gameObject()->SetActive(false);
    }
}

}  // namespace
