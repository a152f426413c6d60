/*
 * Checks the physics world through its public face: forces and drag, frozen axes, contact and
 * trigger callbacks, the layer matrix, and ray, box and overlap queries. Scenes are built from
 * boxes that carry a Listener, which writes the callbacks it hears into one global list of
 * strings; tests step the world and count entries there. A fixed step lasts 0.02 s, and the
 * expected numbers are worked out from that. Transforms are changed by writing their fields, so a
 * step or Physics::SyncTransforms() comes between such a write and the queries that should see it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by all listeners, and emptied in SetUp and by the looping tests that reuse object names,
// since a count would otherwise include earlier cases.
std::vector<std::string> g_events;

// Writes every physics callback it hears into g_events as "<object>.<callback>:<other>".
class Listener : public Behaviour {
    ENGINE_COMPONENT(Listener)
    bool destroySelfOnEnter = false;
    Vector3 lastNormal;
    Vector3 lastRelative;
    // Entries are made of object names, so objects in one scene need different names for the
    // counts to mean anything.
    void Note(const std::string& what, GameObject* other) {
        g_events.push_back(gameObject()->name + "." + what + ":" + other->name);
    }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", c.gameObject);
        lastNormal = c.GetContact(0).normal;
        lastRelative = c.relativeVelocity;
        // Stays the last statement: the listener belongs to the object being destroyed, so nothing
        // of it may be used afterwards. The note and the contact data are taken before.
        if (destroySelfOnEnter) Object::DestroyImmediate(gameObject());
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.gameObject); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.gameObject); }
    void OnTriggerEnter(Collider& o) override {
        Note("TriggerEnter", o.gameObject());
        if (destroySelfOnEnter) Object::DestroyImmediate(gameObject());
    }
    void OnTriggerStay(Collider& o) override { Note("TriggerStay", o.gameObject()); }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o.gameObject()); }
};

// Adds a force in FixedUpdate and notes the velocity it saw there.
class Pusher : public Behaviour {
    ENGINE_COMPONENT(Pusher)
    Vector3 force;
    ForceMode mode = ForceMode::Force;
    std::vector<float> seen;
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody>();
        // Noted before the force is added, so it is the velocity at the start of the step.
        seen.push_back(rb->velocity.z);
        rb->AddForce(force, mode);
    }
};

// Reads the velocity in FixedUpdate, after the pusher (it is added later).
class Reader : public Behaviour {
    ENGINE_COMPONENT(Reader)
    std::vector<float> seen;
    void FixedUpdate() override { seen.push_back(GetComponent<Rigidbody>()->velocity.z); }
};

class PhysicsWorldTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the engine has to run before a test creates
        // objects.
        EngineFixture::SetUp();
        g_events.clear();
    }
    // One frame of exactly one physics step.
    void FixedStep(int n = 1) { Step(n, 0.02); }

    // Makes a box at the given place with a Listener. With body it gets a Rigidbody without
    // gravity, so it moves only by what the test does to it; without, it is a static collider. The
    // object has no parent, so its local position is its world position.
    GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, bool body,
                    bool trigger = false, const char* layer = "Default") {
        GameObject* go = GameObject::Create(name);
        go->transform().localPosition = pos;
        go->layer = LayerMask::NameToLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        if (body) {
            auto* rb = go->AddComponent<Rigidbody>();
            rb->useGravity = false;
        }
        go->AddComponent<Listener>();
        return go;
    }
    int Count(const std::string& e) const {
        int n = 0;
        // Adds one for each entry equal to the whole string, so "a.CollisionEnter:b" does not
        // count what b heard of a.
        for (auto& s : g_events) n += s == e;
        return n;
    }
};

TEST_F(PhysicsWorldTest, ForcesActAfterEveryFixedUpdateOfTheStep) {
    struct Case {
        ForceMode mode;
        float amount;
        float expected;  // velocity after one step, mass 2, step 0.02
    };
    // With mass 2 and a step of 0.02 s: Force gives 100 / 2 * 0.02 = 1, Acceleration ignores the
    // mass and gives 100 * 0.02 = 2, Impulse ignores the time and gives 4 / 2 = 2, and
    // VelocityChange ignores both and gives 3.
    for (Case c : {Case{ForceMode::Force, 100, 1.0f}, Case{ForceMode::Acceleration, 100, 2.0f},
                   Case{ForceMode::Impulse, 4, 2.0f}, Case{ForceMode::VelocityChange, 3, 3.0f}}) {
        GameObject* go = GameObject::Create("car");
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = 2;
        rb->useGravity = false;
        auto* pusher = go->AddComponent<Pusher>();
        pusher->force = {0, 0, c.amount};
        pusher->mode = c.mode;
        auto* reader = go->AddComponent<Reader>();
        FixedStep();  // Start
        FixedStep();
        ASSERT_FALSE(reader->seen.empty());
        // The reader ran after the pusher in the same step and still saw the old velocity.
        EXPECT_FLOAT_EQ(reader->seen.back(), pusher->seen.back());
        // The pusher acts in every FixedUpdate, so the body may already be moving. The gain over
        // the last step is compared, not the speed itself.
        EXPECT_NEAR(rb->velocity.z - pusher->seen.back(), c.expected, 1e-4) << int(c.mode);
        Object::DestroyImmediate(go);
        FixedStep();
    }
}

TEST_F(PhysicsWorldTest, DragDampsByTheEngineRule) {
    GameObject* go = GameObject::Create("body");
    auto* rb = go->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->drag = 1.5f;
    rb->angularDrag = 0.5f;
    // A step at rest brings the body into the world before it is given a velocity, so the distance
    // measured below comes from a single step.
    FixedStep();
    rb->velocity = {0, 0, 10};
    rb->angularVelocity = {0, 2, 0};
    FixedStep();
    // The velocity is divided by 1 + drag * step: 10 / 1.03 = 9.709, and for the turn 2 / 1.01 =
    // 1.980.
    EXPECT_NEAR(rb->velocity.z, 10 / (1 + 1.5 * 0.02), 1e-4);
    EXPECT_NEAR(rb->angularVelocity.y, 2 / (1 + 0.5 * 0.02), 1e-4);
    // The position moves by the velocity already damped: 9.709 * 0.02 = 0.194, not 0.2.
    EXPECT_NEAR(go->transform().position().z, 10 / (1 + 1.5 * 0.02) * 0.02, 1e-4);
}

TEST_F(PhysicsWorldTest, GravityPullsOnlyBodiesThatUseIt) {
    for (bool gravity : {true, false}) {
        GameObject* go = GameObject::Create("body");
        auto* rb = go->AddComponent<Rigidbody>();
        rb->useGravity = gravity;
        FixedStep(2);
        // Two steps of 0.02 s give 9.81 * 0.04 = 0.392 downwards.
        EXPECT_NEAR(rb->velocity.y, gravity ? -9.81f * 0.04f : 0, 1e-3);
        Object::DestroyImmediate(go);
    }
}

TEST_F(PhysicsWorldTest, FreezesStopIntegrationButNeverFightDirectWrites) {
    GameObject* go = GameObject::Create("car");
    go->transform().localPosition = {0, 0.7f, 0};
    auto* rb = go->AddComponent<Rigidbody>();
    rb->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    FixedStep();
    // Velocity is written on the free axes and on the frozen ones, so the checks show that x moves
    // while y and the turn do not.
    rb->velocity = {1, 5, 2};
    rb->angularVelocity = {0, 3, 0};
    FixedStep();
    EXPECT_FLOAT_EQ(go->transform().position().y, 0.7f);  // gravity and velocity y frozen
    EXPECT_NEAR(go->transform().position().x, 0.02f, 1e-5);
    EXPECT_EQ(go->transform().rotation(), Quaternion::identity());
    // A direct write of the frozen axis (a teleport) stays.
    go->transform().localPosition = {5, 3, 9};
    // A freeze must not put the object back to where it stood before: the height 3 and the quarter
    // turn remain, while the velocity of 2 along z still carries it from 9 to 9.04.
    go->transform().localRotation = Quaternion::Euler(0, 90, 0);
    FixedStep();
    EXPECT_FLOAT_EQ(go->transform().position().y, 3);
    EXPECT_NEAR(go->transform().position().z, 9 + 2 * 0.02f, 1e-4);
    EXPECT_EQ(go->transform().rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(PhysicsWorldTest, CollisionEnterStayEveryStepAndExit) {
    GameObject* a = Box("a", {0, 0, 0}, {1, 1, 1}, true);
    GameObject* b = Box("b", {0, 0, 0.9f}, {1, 1, 1}, false);
    // The unit boxes overlap by 0.1. With everything frozen the contact cannot push a out, so it
    // lasts until the test moves b.
    a->GetComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeAll;
    FixedStep(4);
    EXPECT_EQ(Count("a.CollisionEnter:b"), 1);
    EXPECT_EQ(Count("b.CollisionEnter:a"), 1);
    // Of the four steps the first gives Enter and the other three give Stay. The static box hears
    // the same as the body.
    EXPECT_EQ(Count("a.CollisionStay:b"), 3);  // every later step, once per pair
    EXPECT_EQ(Count("b.CollisionStay:a"), 3);
    b->transform().localPosition = {0, 0, 5};
    // Two steps, so that a second Exit would be noticed.
    FixedStep(2);
    EXPECT_EQ(Count("a.CollisionExit:b"), 1);
    EXPECT_EQ(Count("b.CollisionExit:a"), 1);
}

TEST_F(PhysicsWorldTest, ContactPushesADynamicBodyOutAndReportsTheFirstPoint) {
    GameObject* car = Box("car", {0, 0, 0}, {2, 1, 4}, true);
    GameObject* wall = Box("wall", {0, 0, 3.5f}, {4, 2, 1}, false);
    auto* rb = car->GetComponent<Rigidbody>();
    rb->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    FixedStep();
    // The car's front is at z = 2 and the wall's near face at z = 3. At 0.4 m per step the gap of
    // 1 m closes in the third step.
    rb->velocity = {0, 0, 20};
    FixedStep(3);
    EXPECT_EQ(Count("car.CollisionEnter:wall"), 1);
    auto* l = car->GetComponent<Listener>();
    EXPECT_NEAR(l->lastNormal.z, -1, 1e-3);          // pushed back, away from the wall
    // The velocity is the one from before the contact was resolved: 0 - 20 = -20, although the car
    // has been stopped by the time this is read.
    EXPECT_NEAR(l->lastRelative.z, -20, 1e-3);       // the wall's velocity minus the car's
    EXPECT_LE(rb->velocity.z, 1e-3);                  // it no longer drives into the wall
    EXPECT_LT(car->transform().position().z, 1.6f);  // and stands (almost) outside it
    (void)wall;
}

TEST_F(PhysicsWorldTest, CollisionMatrixKeepsCrashedCarsAndTrafficApart) {
    struct Case {
        const char* a;
        const char* b;
        bool meet;
    };
    // Each pair is placed with an overlap of half a unit, so only the layers decide whether the
    // two meet. The last field must agree both with the callbacks and with what
    // GetIgnoreLayerCollision says.
    for (Case c : {Case{"CrashedCar", "Opponent", false}, Case{"car", "Opponent", true},
                   Case{"car", "CrashedCar", true}, Case{"Opponent", "Opponent", true},
                   Case{"PowerUp", "Opponent", false}, Case{"PowerUp", "car", true}}) {
        g_events.clear();
        GameObject* x = Box("x", {0, 0, 0}, {1, 1, 1}, true, false, c.a);
        GameObject* y = Box("y", {0, 0, 0.5f}, {1, 1, 1}, true, false, c.b);
        FixedStep(2);
        EXPECT_EQ(Count("x.CollisionEnter:y"), c.meet ? 1 : 0) << c.a << " " << c.b;
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer(c.a),
                                                   LayerMask::NameToLayer(c.b)),
                  !c.meet);
        Object::DestroyImmediate(x);
        Object::DestroyImmediate(y);
        // A step without the two objects, before the next case makes new ones with the same names.
        FixedStep();
    }
}

TEST_F(PhysicsWorldTest, ChangingLayerToCrashedCarEndsTheContactWithTraffic) {
    GameObject* x = Box("x", {0, 0, 0}, {1, 1, 1}, true, false, "Opponent");
    Box("y", {0, 0, 0.5f}, {1, 1, 1}, true, false, "Opponent");
    FixedStep(2);
    EXPECT_EQ(Count("x.CollisionEnter:y"), 1);
    x->layer = LayerMask::NameToLayer("CrashedCar");
    FixedStep(2);
    EXPECT_EQ(Count("x.CollisionExit:y"), 1);
    // The single Stay is from the second step, before the change of layer; afterwards there is an
    // Exit and no further Stay, though the boxes have not been moved by the test.
    EXPECT_EQ(Count("x.CollisionStay:y"), 1);
}

TEST_F(PhysicsWorldTest, TriggersReportEnterStayExitAndNeverPush) {
    GameObject* car = Box("car", {0, 0, -3}, {1, 1, 1}, true);
    Box("gate", {0, 0, 0}, {4, 4, 3}, false, true);
    auto* rb = car->GetComponent<Rigidbody>();
    FixedStep();
    // The gate spans z from -1.5 to 1.5 and the car is 1 m long, so they overlap while the car's
    // centre is between -2 and 2. Eight steps take it from -3 to 5, in and out again.
    rb->velocity = {0, 0, 50};  // 1 m per step
    FixedStep(8);
    EXPECT_EQ(Count("car.TriggerEnter:gate"), 1);
    EXPECT_EQ(Count("gate.TriggerEnter:car"), 1);
    EXPECT_GE(Count("gate.TriggerStay:car"), 1);
    EXPECT_EQ(Count("gate.TriggerExit:car"), 1);
    EXPECT_EQ(Count("car.CollisionEnter:gate"), 0);
    // The speed is unchanged, so the gate neither stopped nor slowed the car.
    EXPECT_NEAR(rb->velocity.z, 50, 1e-3);
}

// A trigger's overlap is decided by the boxes themselves, turned as they stand: a box turned
// 45 degrees about y reaches its corner out by half its diagonal, and two boxes turned about
// different axes meet edge to edge.
TEST_F(PhysicsWorldTest, TurnedTriggerBoxesOverlapExactlyWhereTheyReach) {
    struct Case {
        const char* what;
        Vector3 turnA, turnB;  // Euler degrees
        float gap;             // x distance between the centres
        bool touch;
    };
    const float corner = 0.5f * std::sqrt(2.0f);  // the turned unit box's reach along x
    // The corner reaches 0.707. Corner to face therefore meets at 0.5 + 0.707 = 1.207. A box
    // turned about x still shows a flat face at 0.5, so at 1.404 it is out of reach. Turned about
    // z it shows an edge at 0.707, which crosses the other box's upright edge, and the two meet up
    // to 1.414.
    const Case cases[] = {
        {"face to face", {0, 0, 0}, {0, 0, 0}, 0.995f, true},
        {"face to face, apart", {0, 0, 0}, {0, 0, 0}, 1.02f, false},
        {"corner to face", {0, 45, 0}, {0, 0, 0}, 0.5f + corner - 0.01f, true},
        {"corner to face, apart", {0, 45, 0}, {0, 0, 0}, 0.5f + corner + 0.02f, false},
        {"corner to a face turned the other way", {0, 45, 0}, {45, 0, 0}, 2 * corner - 0.01f, false},
        {"edge to edge, crossed", {0, 45, 0}, {0, 0, 45}, 2 * corner - 0.01f, true},
        {"edge to edge, crossed, apart", {0, 45, 0}, {0, 0, 45}, 2 * corner + 0.02f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_events.clear();
        GameObject* car = Box("car", {0, 0, 0}, {1, 1, 1}, true);
        // Kinematic, so the car stays exactly as it was posed and the gap is the one in the table.
        car->GetComponent<Rigidbody>()->isKinematic = true;
        car->transform().localRotation = Quaternion::Euler(c.turnA.x, c.turnA.y, c.turnA.z);
        GameObject* gate = Box("gate", {c.gap, 0, 0}, {1, 1, 1}, false, true);
        gate->transform().localRotation = Quaternion::Euler(c.turnB.x, c.turnB.y, c.turnB.z);
        FixedStep();
        EXPECT_EQ(Count("gate.TriggerEnter:car"), c.touch ? 1 : 0);
        Object::DestroyImmediate(car);
        Object::DestroyImmediate(gate);
        FixedStep();
    }
}

// The near-miss volumes beside the traffic cars meet the player's car and nothing else.
TEST_F(PhysicsWorldTest, NearMissVolumesMeetOnlyThePlayersCar) {
    // The volume spans 2 m to either side in x and z and 1 m up and down, so it overlaps all four
    // boxes below. The layers alone keep the traffic, the ground and the wall from being reported.
    GameObject* volume = Box("volume", {0, 0, 0}, {4, 2, 4}, true, true, "NearMiss");
    volume->GetComponent<Rigidbody>()->isKinematic = true;
    Box("player", {0.5f, 0, 0}, {1, 1, 1}, true, false, "car");
    Box("traffic", {-0.5f, 0, 0}, {1, 1, 1}, true, false, "Opponent");
    Box("ground", {0, -1, 0}, {10, 1, 10}, false, false, "Ground");
    Box("wall", {1.5f, 0, 0}, {0.2f, 2, 10}, false, false, "Wall");
    FixedStep(2);
    EXPECT_EQ(Count("volume.TriggerEnter:player"), 1);
    for (const char* other : {"traffic", "ground", "wall"})
        EXPECT_EQ(Count(std::string("volume.TriggerEnter:") + other), 0) << other;
}

TEST_F(PhysicsWorldTest, KinematicBodiesReportWithDynamicOnesButNotWithStatics) {
    GameObject* k = Box("k", {0, 0, 0}, {1, 1, 1}, true);
    k->GetComponent<Rigidbody>()->isKinematic = true;
    Box("d", {0, 0, 0.8f}, {1, 1, 1}, true);
    // Overlaps k by 0.2 just as d does, so the missing event is due to s being static and not to
    // distance.
    Box("s", {0.8f, 0, 0}, {1, 1, 1}, false);
    FixedStep(2);
    EXPECT_EQ(Count("k.CollisionEnter:d"), 1);
    EXPECT_EQ(Count("k.CollisionEnter:s"), 0);
    EXPECT_EQ(k->transform().position(), Vector3(0, 0, 0));  // nothing pushes a kinematic body
}

TEST_F(PhysicsWorldTest, QueriesIgnoreTriggersUnlessAsked) {
    Box("trigger", {0, 0, 5}, {4, 4, 1}, false, true);
    Box("wall", {0, 0, 10}, {4, 4, 1}, false);
    FixedStep();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50));
    EXPECT_EQ(hit.collider->gameObject()->name, "wall");
    // The wall is 1 thick and centred at 10, so its near face is at 9.5. The trigger in front of
    // it is passed over.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject()->name, "trigger");
    // At a length of 9 the ray ends before the wall at 9.5, and the trigger it does cross is not
    // counted.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9));  // too short
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, LayerMask::GetMask({"Opponent"})));

    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {1, 1, 1}, {0, 0, 1}, hit, Quaternion::identity(), 50));
    EXPECT_EQ(hit.collider->gameObject()->name, "wall");
    // The size given is half the box's, so its front starts at z = 1 and travels 9.5 - 1 = 8.5 to
    // the wall.
    EXPECT_NEAR(hit.distance, 8.5f, 0.05f);

    // Spans z from 4.5 to 10.5 and so covers the trigger and the wall; by default only the wall is
    // returned.
    auto inside = Physics::OverlapBox({0, 0, 7.5f}, {1, 1, 3});
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0]->gameObject()->name, "wall");
    EXPECT_EQ(Physics::OverlapBox({0, 0, 7.5f}, {1, 1, 3}, Quaternion::identity(),
                                  Physics::AllLayers, QueryTriggerInteraction::Collide)
                  .size(),
              2u);
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 20}, {1, 1, 1}).empty());

    // Into a kept list: what was in it before is gone, what the box overlaps is there.
    std::vector<engine::Collider*> kept(5, nullptr);
    Physics::OverlapBox({0, 0, 7.5f}, {1, 1, 3}, Quaternion::identity(), kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->gameObject()->name, "wall");
    Physics::OverlapBox({0, 0, 20}, {1, 1, 1}, Quaternion::identity(), kept);
    EXPECT_TRUE(kept.empty());
}

// A ray finds the nearest collider it meets whichever way it points, passes over those beside
// or behind it, and sees static and moving colliders where their transforms now stand.
TEST_F(PhysicsWorldTest, RaysFindTheNearestColliderWhicheverWayTheyPoint) {
    Box("east near", {6, 0, 0}, {1, 1, 1}, false);
    Box("east far", {12, 0, 0}, {1, 1, 1}, false);
    Box("west", {-8, 0, 0}, {1, 1, 1}, false);
    Box("south car", {0, 0, -5}, {2, 2, 2}, true);
    Box("north east", {5, 5, 5}, {2, 2, 2}, false);
    Box("up", {0, 9, 0}, {4, 1, 4}, false);
    FixedStep();
    struct Case {
        Vector3 direction;
        const char* name;  // null: nothing
        float distance;
    };
    // The diagonal ray enters its cube at (4, 4, 4), which is 4 * sqrt(3) = 6.9282 away. The
    // distance is thus in world units, although the direction given is not of length 1. The last
    // row is tilted slightly off the axis and still has to hit the near box.
    const Case cases[] = {
        {{1, 0, 0}, "east near", 5.5f},      {{-1, 0, 0}, "west", 7.5f},
        {{0, 0, -1}, "south car", 4},        {{0, 1, 0}, "up", 8.5f},
        {{1, 1, 1}, "north east", 6.9282f},  {{0, -1, 0}, nullptr, 0},
        {{-1, 0, 1}, nullptr, 0},            {{1, 0.001f, 0}, "east near", 5.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "nothing");
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, c.direction, hit, 40);
        ASSERT_EQ(found, c.name != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject()->name, c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
    }
    // Moved by writing the fields: the static box and the car are hit where they now stand.
    GameObject::Find("east near")->transform().localPosition.y = 5;
    // The near east box is lifted to y = 5, out of the ray's way, so the far one is found next.
    // The car, 2 m deep, now has its near face at z = -9.
    GameObject::Find("south car")->transform().localPosition.z = -10;
    FixedStep();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 40));
    EXPECT_EQ(hit.collider->gameObject()->name, "east far");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit, 40));
    EXPECT_NEAR(hit.distance, 9, 1e-3);
}

TEST_F(PhysicsWorldTest, EveryShapeIsSeenWhereItsTransformStands) {
    GameObject* s = GameObject::Create("sphere");
    s->AddComponent<SphereCollider>()->radius = 1;
    GameObject* c = GameObject::Create("capsule");
    c->AddComponent<CapsuleCollider>();
    GameObject* m = GameObject::Create("hull");
    m->AddComponent<MeshCollider>()->points = {{-1, -1, -1}, {1, -1, -1}, {0, 1, -1},
                                               {0, 0, 1}};
    s->transform().localPosition = {0, 0, 10};
    c->transform().localPosition = {10, 0, 10};
    m->transform().localPosition = {20, 0, 10};
    // Brings the written transforms into the physics world without running a step, so the queries
    // below see the shapes where they now stand.
    Physics::SyncTransforms();
    for (float x : {0.f, 10.f, 20.f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit, 50)) << x;
        EXPECT_NEAR(hit.point.x, x, 1e-3);
        EXPECT_GT(hit.distance, 8.5f);
        // The sphere and the base of the hull are met at a distance of 9. The bounds also leave
        // room for the capsule, whose size is left at its default.
        EXPECT_LT(hit.distance, 9.6f);
    }
    // A collider under a moved, scaled parent follows it.
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    // The centre is in the child's own space, so the parent's scale acts on it as well: 10 + 1 * 2
    // = 12.
    child->AddComponent<BoxCollider>()->center = {0, 0, 1};
    parent->transform().localPosition = {40, 0, 10};
    parent->transform().localScale = {2, 2, 2};
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({40, 0, 0}, {0, 0, 1}, hit, 50));
    EXPECT_NEAR(hit.distance, 11, 1e-3);  // centre 12, half size 1

    // A static collider's pose is worked out again whenever anything on its way to the root
    // changes: the grandparent, the parent's turn, the child's scale, the centre.
    GameObject* top = GameObject::Create("top");
    // The new parent stands at the origin without turn or scale, so this alone moves nothing.
    parent->transform().SetParent(&top->transform(), false);
    struct Change {
        const char* what;
        std::function<void()> apply;
        float distance;
    };
    // The changes add up. The move puts the box's centre at 15 + 2 = 17, near face 16. The half
    // turn puts it at 15 - 2 = 13, near face 12. Scale 3 makes the offset 6 and the half depth 3:
    // centre 9, near face 6. The centre at 1.5 makes the offset 9: centre 6, near face 3. The last
    // row checks that syncing without a change keeps the pose.
    const std::vector<Change> changes = {
        {"grandparent moves", [&] { top->transform().localPosition = {0, 0, 5}; }, 16},
        {"parent turns back to front", [&] { parent->transform().localRotation = Quaternion::Euler(0, 180, 0); }, 12},
        {"child grows", [&] { child->transform().localScale = {1, 1, 3}; }, 6},
        {"centre moves", [&] { child->GetComponent<BoxCollider>()->center = {0, 0, 1.5f}; }, 3},
        {"nothing changes", [] {}, 3},
    };
    for (const Change& c : changes) {
        c.apply();
        Physics::SyncTransforms();
        ASSERT_TRUE(Physics::Raycast({40, 0, 0}, {0, 0, 1}, hit, 50)) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3) << c.what;
    }
}

TEST_F(PhysicsWorldTest, DisabledAndInactiveCollidersLeaveTheWorld) {
    GameObject* wall = Box("wall", {0, 0, 10}, {4, 4, 1}, false);
    FixedStep();
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50));
    wall->GetComponent<BoxCollider>()->setEnabled(false);
    // There is no step or SyncTransforms() between the switch and the query: enabling, disabling
    // and activating have to count for the very next ray.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50));
    wall->GetComponent<BoxCollider>()->setEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50));
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50));
    wall->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50));
}

TEST_F(PhysicsWorldTest, AnObjectMayDestroyItselfInsideItsOwnCallback) {
    for (bool trigger : {false, true}) {
        g_events.clear();
        GameObject* a = Box("a", {0, 0, 0}, {1, 1, 1}, true, trigger);
        a->GetComponent<Listener>()->destroySelfOnEnter = true;
        // b and c each overlap a and also one another, so a has two enters waiting when the first
        // one destroys it, and b and c still have a contact of their own.
        Box("b", {0, 0, 0.5f}, {1, 1, 1}, true);
        Box("c", {0.5f, 0, 0}, {1, 1, 1}, true);
        FixedStep(3);
        std::string what = trigger ? "TriggerEnter" : "CollisionEnter";
        // a heard one enter and was gone; nobody hears of a again, nothing crashes.
        int heardByA = Count("a." + what + ":b") + Count("a." + what + ":c");
        EXPECT_EQ(heardByA, 1);
        // One of the others may have been told of a before a was destroyed, depending on the order
        // of the calls, so zero and one are both accepted.
        EXPECT_LE(Count("b." + what + ":a") + Count("c." + what + ":a"), 1);
        EXPECT_EQ(Count("b.CollisionExit:a") + Count("b.TriggerExit:a"), 0);
        // The pair that does not involve a must be reported as usual, even though an object
        // vanished during the callbacks.
        EXPECT_EQ(Count("b.CollisionEnter:c"), 1);
        for (const char* n : {"b", "c"}) Object::DestroyImmediate(GameObject::Find(n));
        FixedStep();
    }
}

}  // namespace
