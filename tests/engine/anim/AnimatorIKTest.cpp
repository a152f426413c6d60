#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorIKReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "tests/support/EngineFixture.h"

using engine::AvatarIKGoal;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Reaches the right hand for `goal` each frame, and notes what the tracks had written by then.
struct Reacher : engine::Behaviour, engine::AnimatorIKReceiver {
    ENGINE_COMPONENT(Reacher)
    Vector3 goal;
    Quaternion turn = Quaternion::identity();
    float weight = 1, rotationWeight = 0;
    int calls = 0;
    Vector3 seenMarker;
    void OnAnimatorIK(int layer) override {
        EXPECT_EQ(layer, 0);
        ++calls;
        auto* a = GetComponent<engine::Animator>();
        if (Transform* m = transform().Find("Marker")) seenMarker = m->localPosition;
        a->SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
        a->SetIKRotationWeight(AvatarIKGoal::RightHand, rotationWeight);
        a->SetIKPosition(AvatarIKGoal::RightHand, goal);
        a->SetIKRotation(AvatarIKGoal::RightHand, turn);
    }
};

class AnimatorIKTest : public EngineFixture {
protected:
    // A body with an arm: shoulder at (0, 1, 0), elbow 0.3 m out along x, hand 0.3 m further.
    void SetUp() override {
        EngineFixture::SetUp();
        body = GameObject::Create("Body");
        shoulder = GameObject::Create("Shoulder", body);
        shoulder->transform().localPosition = {0, 1, 0};
        elbow = GameObject::Create("Elbow", shoulder);
        elbow->transform().localPosition = {0.3f, 0, 0.02f};
        hand = GameObject::Create("Hand", elbow);
        hand->transform().localPosition = {0.3f, 0, 0};
        reacher = body->AddComponent<Reacher>();
        animator = body->AddComponent<engine::Animator>();
    }
    Vector3 HandAt() const { return hand->transform().position(); }

    GameObject *body = nullptr, *shoulder = nullptr, *elbow = nullptr, *hand = nullptr;
    Reacher* reacher = nullptr;
    engine::Animator* animator = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// After the tracks, each frame, the receiver is asked for the goals; the placed hand reaches
// the goal by the weight and a part weight stays put frame after frame.
TEST_F(AnimatorIKTest, DirectPlacementFollowsTheWeightWithoutCreeping) {
    GameObject* marker = GameObject::Create("Marker", body);
    auto c = engine::AnimatorController::Create("marker");
    c->State("Move", 1).Position(0, {0, 0, 0}, "Marker").Position(1, {1, 0, 0}, "Marker");
    animator->controller = c;
    animator->SetBone(AvatarIKGoal::RightHand, &hand->transform());
    const Vector3 rest = HandAt();
    reacher->goal = rest + Vector3{0, 0.4f, 0};
    reacher->weight = 0.5f;
    Step(1, 0.5);
    EXPECT_EQ(reacher->calls, 1);
    EXPECT_NEAR(reacher->seenMarker.x, marker->transform().localPosition.x, 1e-5f);  // tracks first
    ExpectNear(HandAt(), rest + Vector3{0, 0.2f, 0});
    Step(20);
    ExpectNear(HandAt(), rest + Vector3{0, 0.2f, 0});  // halfway, not creeping to the goal
    reacher->weight = 1;
    Step();
    ExpectNear(HandAt(), reacher->goal);
    reacher->weight = 0;
    Step();
    ExpectNear(HandAt(), rest);  // back to its own pose
    EXPECT_EQ(reacher->calls, 23);

    // A disabled receiver sets nothing; without bones nobody is asked.
    reacher->setEnabled(false);
    Step();
    EXPECT_EQ(reacher->calls, 23);
    reacher->setEnabled(true);
    animator->SetBone(AvatarIKGoal::RightHand, nullptr);
    Step();
    EXPECT_EQ(reacher->calls, 23);
}

// The two-bone solve bends at the elbow, keeps the bone lengths, reaches a goal in reach and
// points the straight arm at one out of reach; the hand turns by the rotation weight.
TEST_F(AnimatorIKTest, TwoBoneArmReachesKeepsItsLengthsAndTurnsTheHand) {
    animator->SetBone(AvatarIKGoal::RightHand, &hand->transform(), &elbow->transform(), &shoulder->transform());
    const float upper = Vector3::Distance(shoulder->transform().position(), elbow->transform().position());
    const float lower = Vector3::Distance(elbow->transform().position(), HandAt());
    struct Case {
        Vector3 goal;
        bool reachable;
    };
    for (Case c : {Case{{0.2f, 1.3f, 0.25f}, true}, {{0.1f, 0.7f, -0.2f}, true}, {{-0.3f, 1.2f, 0.1f}, true},
                   {{2, 1, 0}, false}}) {
        reacher->goal = c.goal;
        Step();
        const Vector3 s = shoulder->transform().position(), e = elbow->transform().position();
        EXPECT_NEAR(Vector3::Distance(s, e), upper, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(e, HandAt()), lower, 1e-4f);
        if (c.reachable) {
            ExpectNear(HandAt(), c.goal);
        } else {
            ExpectNear((HandAt() - s).normalized(), (c.goal - s).normalized());
            EXPECT_NEAR(Vector3::Distance(s, HandAt()), upper + lower, 2e-3f);
        }
    }
    reacher->goal = {0.2f, 1.3f, 0.25f};
    reacher->turn = Quaternion::Euler(0, 90, 0);
    reacher->rotationWeight = 1;
    Step();
    EXPECT_LT(engine::Mathf::Angle(hand->transform().rotation(), reacher->turn), 0.1f);
    reacher->rotationWeight = 0;
    Step();
    const float full = engine::Mathf::Angle(hand->transform().rotation(), reacher->turn);
    ASSERT_GT(full, 10.0f);
    reacher->rotationWeight = 0.5f;
    Step(5);  // halfway, and it stays there
    EXPECT_NEAR(engine::Mathf::Angle(hand->transform().rotation(), reacher->turn), full / 2, 0.5f);
}

}  // namespace
