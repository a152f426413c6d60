/*
 * Destroys objects, a component, a scene or the whole engine while a behaviour's own OnDisable or
 * OnDestroy starts another destruction, and checks that no callback is doubled or lost. SetUp
 * builds a parent and a child, each with a Dier, and arms one of the two with the action of the
 * current Case. The test then pulls the trigger and compares the shared g_counts and the Refs with
 * what the case expects. Two further tests cover an object created during its parent's destruction
 * and a child read from OnDisable.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// What a behaviour does from its OnDisable or OnDestroy.
enum class Act { None, DestroyOwnObject, DestroyOwnComponent, DestroyParent, DestroyChild, LaterOwnObject };
// How the destruction starts.
enum class Trigger { DestroyChild, DestroyParent, DestroyChildComponent, UnloadScene, Shutdown };

struct Counts {
    int disable = 0;
    int destroy = 0;
};
// Keyed by Dier::id and kept outside the behaviours, so the counts can be read after they are
// destroyed. Reading an id with no entry inserts zeros, which is how a behaviour that got no
// callback reads as 0.
std::map<std::string, Counts> g_counts;

class Dier : public Behaviour {
    ENGINE_COMPONENT(Dier)
    std::string id;
    Act onDisable = Act::None;
    Act onDestroy = Act::None;
    void OnDisable() override {
        // If the nested destruction below reached this behaviour again, the count would become 2
        // and the test would fail.
        ++g_counts[id].disable;
        Do(onDisable);
    }
    void OnDestroy() override {
        ++g_counts[id].destroy;
        Do(onDestroy);
    }
    void Do(Act a) {
        switch (a) {
            case Act::None: break;
            case Act::DestroyOwnObject: Object::DestroyImmediate(gameObject()); break;
            case Act::DestroyOwnComponent: Object::DestroyImmediate(this); break;
            case Act::DestroyParent:
                // A root object has no parent, so the action does nothing there.
                if (Transform* p = transform().parent()) Object::DestroyImmediate(p->gameObject());
                break;
            case Act::DestroyChild:
                if (Transform* c = transform().GetChild(0)) Object::DestroyImmediate(c->gameObject());
                break;
            case Act::LaterOwnObject: Object::Destroy(gameObject()); break;
        }
    }
};

// One row of the table: what starts the destruction, who reacts from which callback, and who must
// be gone afterwards.
struct Case {
    const char* name;
    Trigger trigger;
    bool childActs;  // else the parent acts
    bool fromDisable;  // else from OnDestroy
    Act act;
    bool parentGoes;  // the parent object ends destroyed
    bool childGoes;   // the child's behaviour ends destroyed
};

class DestroyTest : public EngineFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_counts.clear();
        SceneCatalog::Clear();
        const Case c = GetParam();
        // The builder is stored in the catalogue and outlives SetUp, so it holds its own copy of
        // the case.
        SceneCatalog::Register("Cases", [c](Scene&) {
            auto* parent = GameObject::Create("parent");
            auto* child = GameObject::Create("child", parent);
            auto* p = parent->AddComponent<Dier>();
            auto* k = child->AddComponent<Dier>();
            p->id = "parent";
            k->id = "child";
            // Just one Dier gets an action; the other keeps Act::None for both callbacks and only
            // counts.
            Dier* actor = c.childActs ? k : p;
            (c.fromDisable ? actor->onDisable : actor->onDestroy) = c.act;
        });
        SceneManager::LoadScene("Cases");
        Step();
        // Looked up after a frame has run, and held as Refs, because raw pointers would dangle
        // once the test destroys the objects.
        parent = GameObject::Find("parent");
        child = GameObject::Find("parent/child");
        childDier = child ? child->GetComponent<Dier>() : nullptr;
    }
    void TearDown() override {
        SceneCatalog::Clear();
        EngineFixture::TearDown();
    }
    Ref<GameObject> parent, child;
    // Tracked apart from child, as the component can be destroyed while its object stays.
    Ref<Dier> childDier;
};
}  // namespace

// With ChildDisableDestroysParent, DestroyImmediate(child) calls the child's OnDisable, which
// destroys the parent while the child is still on its way out; both ids must end with disable 1
// and destroy 1. With LoneComponentDestroysItselfAgain only the child's component goes, so the
// parent must stay at 0 and 0.
TEST_P(DestroyTest, EveryBehaviourGetsOneDisableAndOneDestroy) {
    const Case c = GetParam();
    ASSERT_TRUE(parent && child && childDier);
    switch (c.trigger) {
        case Trigger::DestroyChild: Object::DestroyImmediate(child.get()); break;
        case Trigger::DestroyParent: Object::DestroyImmediate(parent.get()); break;
        case Trigger::DestroyChildComponent: Object::DestroyImmediate(childDier.get()); break;
        case Trigger::UnloadScene: SceneManager::UnloadSceneAsync("Cases"); break;
        case Trigger::Shutdown: Engine::Shutdown(); break;
    }
    // Gives the asynchronous unload and a deferred Destroy frames in which to finish. After
    // Shutdown there is no running engine to step.
    if (c.trigger != Trigger::Shutdown) Step(2);
    for (const char* id : {"parent", "child"}) {
        bool goes = std::string(id) == "parent" ? c.parentGoes : c.childGoes;
        EXPECT_EQ(g_counts[id].disable, goes ? 1 : 0) << id << " OnDisable";
        EXPECT_EQ(g_counts[id].destroy, goes ? 1 : 0) << id << " OnDestroy";
    }
    if (c.trigger != Trigger::Shutdown) {
        EXPECT_EQ(static_cast<bool>(parent), !c.parentGoes);
        EXPECT_EQ(static_cast<bool>(childDier), !c.childGoes);
    } else {
        // The trigger shut the engine down; it is booted again so that TearDown finds it running,
        // as after the other triggers.
        Engine::Boot(clock);
    }
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyTest,
    ::testing::Values(
        Case{"ChildDisableDestroysParent", Trigger::DestroyChild, true, true, Act::DestroyParent, true, true},
        Case{"ChildDestroyDestroysParent", Trigger::DestroyChild, true, false, Act::DestroyParent, true, true},
        Case{"DestroyDestroysOwnObject", Trigger::DestroyParent, false, false, Act::DestroyOwnObject, true, true},
        Case{"DisableDestroysOwnObject", Trigger::DestroyParent, false, true, Act::DestroyOwnObject, true, true},
        Case{"DestroyDestroysOwnComponent", Trigger::DestroyParent, false, false, Act::DestroyOwnComponent, true, true},
        Case{"ParentDestroyDestroysChild", Trigger::DestroyParent, false, false, Act::DestroyChild, true, true},
        Case{"ParentDisableDestroysChild", Trigger::DestroyParent, false, true, Act::DestroyChild, true, true},
        Case{"ChildDisableDestroysParentOnParentDestroy", Trigger::DestroyParent, true, true, Act::DestroyParent, true, true},
        Case{"LoneComponentDestroysItselfAgain", Trigger::DestroyChildComponent, true, false, Act::DestroyOwnComponent, false, true},
        Case{"LoneComponentDisableDestroysItself", Trigger::DestroyChildComponent, true, true, Act::DestroyOwnComponent, false, true},
        Case{"LoneComponentDestroysItsObject", Trigger::DestroyChildComponent, true, false, Act::DestroyOwnObject, false, true},
        Case{"LoneComponentDestroysTheParent", Trigger::DestroyChildComponent, true, true, Act::DestroyParent, true, true},
        Case{"DisableDestroysOwnObjectWhileSceneUnloads", Trigger::UnloadScene, true, true, Act::DestroyOwnObject, true, true},
        Case{"DestroyDestroysParentWhileSceneUnloads", Trigger::UnloadScene, true, false, Act::DestroyParent, true, true},
        Case{"DisableAsksForLaterDestroy", Trigger::DestroyParent, false, true, Act::LaterOwnObject, true, true},
        Case{"DisableDestroysOwnObjectAtShutdown", Trigger::Shutdown, true, true, Act::DestroyOwnObject, true, true},
        Case{"DestroyDestroysParentAtShutdown", Trigger::Shutdown, true, false, Act::DestroyParent, true, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

namespace {
class Maker : public Behaviour {
    ENGINE_COMPONENT(Maker)
    void OnDestroy() override {
        // Made under an object on its way out: it goes with it.
        made = GameObject::Create("late", gameObject());
        // The id is set after AddComponent returns, so it labels only callbacks that come later.
        made->AddComponent<Dier>()->id = "late";
    }
    // Static, because the Maker is gone by the time the test reads it.
    static inline Ref<GameObject> made;
};
class DestroyMoreTest : public EngineFixture {};
}  // namespace

TEST_F(DestroyMoreTest, ObjectMadeUnderADyingParentGoesWithIt) {
    g_counts.clear();
    auto* go = GameObject::Create("maker");
    go->AddComponent<Maker>();
    Object::DestroyImmediate(go);
    EXPECT_FALSE(Maker::made) << "read as destroyed with its parent";
    EXPECT_EQ(g_counts["late"].disable + g_counts["late"].destroy, 0)
        << "never woke, so it gets no callbacks";
    Step();
}

TEST_F(DestroyMoreTest, ValuesReadInOnDisableStillReachTheHierarchy) {
    // The settings panel stores its slider's value on the way out: the slider is a child.
    struct Panel : Behaviour {
        ENGINE_COMPONENT(Panel)
        Ref<GameObject> slider;
        // Points at the test's local string, which has to outlive the panel.
        std::string* seen = nullptr;
        // "(gone)" would mean that the child already read as destroyed before its parent's
        // OnDisable ran.
        void OnDisable() override { *seen = slider ? slider->name : "(gone)"; }
    };
    std::string seen;
    auto* root = GameObject::Create("panel");
    auto* p = root->AddComponent<Panel>();
    p->slider = GameObject::Create("sensitivity", root);
    p->seen = &seen;
    Object::DestroyImmediate(root);
    EXPECT_EQ(seen, "sensitivity");
}
