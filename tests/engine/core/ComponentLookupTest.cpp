#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

// An interface beside Component, placed second so that it does not start where the component does.
struct Speaker {
    virtual ~Speaker() = default;
    virtual std::string Say() const = 0;
};

class Middle : public Behaviour {
    ENGINE_COMPONENT(Middle)
    void Update() override { g_calls.push_back("middle.Update"); }
};
// Overrides only LateUpdate: its Update is its base's.
class Leaf : public Middle {
    ENGINE_COMPONENT(Leaf)
    void LateUpdate() override { g_calls.push_back("leaf.LateUpdate"); }
};
class Talker : public Behaviour, public Speaker {
    ENGINE_COMPONENT(Talker)
    std::string word = "salam";
    std::string Say() const override { return word; }
};
// Nothing to do per frame.
class Idle : public Behaviour {
    ENGINE_COMPONENT(Idle)
};
}  // namespace

class ComponentLookupTest : public EngineFixture {};

// Lookups by the class itself, by a base class and by an interface, asked twice so that the
// second answer comes from what the first one found.
TEST_F(ComponentLookupTest, FindsByClassByBaseAndByInterface) {
    auto* a = GameObject::Create("a");
    auto* box = a->AddComponent<BoxCollider>();
    auto* leaf = a->AddComponent<Leaf>();
    auto* talker = a->AddComponent<Talker>();
    talker->word = "dorood";
    auto* b = GameObject::Create("b");
    auto* middle = b->AddComponent<Middle>();
    auto* sphere = b->AddComponent<SphereCollider>();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(a->GetComponent<BoxCollider>(), box);
        EXPECT_EQ(a->GetComponent<Collider>(), box);
        EXPECT_EQ(a->GetComponent<SphereCollider>(), nullptr);
        EXPECT_EQ(a->GetComponent<Leaf>(), leaf);
        EXPECT_EQ(a->GetComponent<Middle>(), leaf);
        EXPECT_EQ(a->GetComponent<Behaviour>(), box);  // a collider is a behaviour too
        EXPECT_EQ(a->GetComponent<Component>(), &a->transform());
        EXPECT_EQ(a->GetComponent<Talker>(), talker);
        Speaker* s = a->GetComponent<Speaker>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s, static_cast<Speaker*>(talker));
        EXPECT_EQ(s->Say(), "dorood");
        EXPECT_EQ(a->GetComponents<Behaviour>().size(), 3u);
        EXPECT_EQ(a->GetComponents<Middle>(), std::vector<Middle*>{leaf});

        EXPECT_EQ(b->GetComponent<Middle>(), middle);
        EXPECT_EQ(b->GetComponent<Leaf>(), nullptr);  // a Middle is not a Leaf
        EXPECT_EQ(b->GetComponent<Collider>(), sphere);
        EXPECT_EQ(b->GetComponent<BoxCollider>(), nullptr);
        EXPECT_EQ(b->GetComponent<Speaker>(), nullptr);
        EXPECT_EQ(ComponentType::Cast<Speaker>(static_cast<Component*>(middle)), nullptr);
    }
    // A destroyed component is not found; the next of its kind is.
    auto* second = a->AddComponent<Talker>();
    Object::DestroyImmediate(talker);
    EXPECT_EQ(a->GetComponent<Speaker>(), static_cast<Speaker*>(second));
}

// A class is left out only of the passes it has nothing for: a subclass that overrides one
// pass still gets its base's others, and a class with none changes nothing for the rest.
TEST_F(ComponentLookupTest, PassesReachEveryOverride) {
    auto* go = GameObject::Create("go");
    go->AddComponent<Idle>();
    go->AddComponent<Leaf>();
    go->AddComponent<Idle>();
    g_calls.clear();
    Step(3);
    std::vector<std::string> want;
    for (int i = 0; i < 3; ++i) {
        want.push_back("middle.Update");
        want.push_back("leaf.LateUpdate");
    }
    EXPECT_EQ(g_calls, want);
}
