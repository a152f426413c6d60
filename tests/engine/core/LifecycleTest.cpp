/*
 * Pins down when the engine calls a behaviour: the order inside a frame and around activation,
 * creation, cloning, destruction and shutdown. Small behaviours append strings to the shared
 * g_calls, and tests compare that list with the expected sequence after stepping frames. SetUp
 * empties the list, and tests clear it again where a new phase begins. Frame lengths matter, since
 * a physics step falls due for every 0.02 s of accumulated time. Other tests use Refs to see when
 * objects disappear and where a clone's references point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

// Logs each callback under the id it has at that moment, so a callback that runs inside
// AddComponent still carries the default "r".
class Recorder : public Behaviour {
    ENGINE_COMPONENT(Recorder)
    std::string id = "r";
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
    void OnApplicationQuit() override { g_calls.push_back(id + ".OnApplicationQuit"); }
};

// Spawns another recorder from its first Update.
class Spawner : public Behaviour {
    ENGINE_COMPONENT(Spawner)
    bool spawned = false;
    void Update() override {
        g_calls.push_back("spawner.Update");
        // Spawns once only; later frames just log the Update.
        if (spawned) return;
        spawned = true;
        auto* r = GameObject::Create("child")->AddComponent<Recorder>();
        // Awake and OnEnable have already run inside AddComponent and were logged as "r"; from
        // Start on, the entries read "new".
        r->id = "new";
    }
};

class Routiner : public Behaviour {
    ENGINE_COMPONENT(Routiner)
    void Start() override { StartCoroutine(Run()); }
    // Each co_await hands control back to the engine, so the three entries show at which point of
    // which frame the routine is resumed.
    Routine Run() {
        g_calls.push_back("routine.first");
        co_await NextFrame{};
        g_calls.push_back("routine.next");
        co_await WaitForEndOfFrame{};
        g_calls.push_back("routine.endOfFrame");
    }
    void LateUpdate() override { g_calls.push_back("late"); }
    void Update() override { g_calls.push_back("update"); }
};

// Carries one reference into its own tree, one out of it and one to itself, the three kinds a
// clone has to treat correctly.
class Holder : public Behaviour {
    ENGINE_COMPONENT(Holder)
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    Ref<Holder> self;
};

// Switches another object on or off from its own OnEnable, and destroys a sibling.
class Switcher : public Behaviour {
    ENGINE_COMPONENT(Switcher)
    Ref<GameObject> other;
    Ref<GameObject> doomed;
    bool otherOn = true;
    void OnEnable() override {
        g_calls.push_back("switcher.OnEnable");
        // Runs while the parent's activation is still walking its children, so both calls change
        // objects in the middle of that walk.
        if (other) other->SetActive(otherOn);
        if (doomed) Object::DestroyImmediate(doomed.get());
    }
};

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
    }
};
}  // namespace

TEST_F(LifecycleTest, CallbacksFollowTheEngineOrderAcrossFrames) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    Step(1, 0.02);  // exactly one physics step
    const std::vector<std::string> firstFrame = {"r.Start", "r.FixedUpdate", "r.Update",
                                                 "r.LateUpdate"};
    EXPECT_EQ(g_calls, firstFrame);
    g_calls.clear();
    Step(1, 0.01);  // half a step: no FixedUpdate this frame
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Update", "r.LateUpdate"}));
    g_calls.clear();
    Step(1, 0.045);  // 0.075 s in all: steps at 0.04 and 0.06
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.FixedUpdate", "r.Update",
                                                 "r.LateUpdate"}));
    g_calls.clear();
    // Switching off and on again gives OnDisable and OnEnable at once, but no second Awake or
    // Start.
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    // Only marks the object: the list checked next holds no OnDisable from the destruction yet.
    Object::Destroy(r->gameObject());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
    Step(1, 0.001);  // destroyed at the end of this frame, after its last Update
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update",
                                                 "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, RoutinesRunAfterUpdateAndEndOfFrameAfterLateUpdate) {
    GameObject::Create("a")->AddComponent<Routiner>();
    Step();
    Step();
    // In the first frame Start runs the routine up to NextFrame, before Update and LateUpdate. In
    // the second it resumes between Update and LateUpdate, and its last part comes after
    // LateUpdate.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"routine.first", "update", "late", "update",
                                                 "routine.next", "late", "routine.endOfFrame"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Step(1, 0.01);  // short frames: no physics step in this test
    EXPECT_EQ(g_calls, (std::vector<std::string>{"spawner.Update", "r.Awake", "r.OnEnable"}))
        << "created during Update: Awake at once, no Start, Update or LateUpdate this frame";
    g_calls.clear();
    // 0.01 and 0.005 s add up to 0.015, still below the 0.02 of a physics step, so no FixedUpdate
    // shows up in the list.
    Step(1, 0.005);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"new.Start", "spawner.Update", "new.Update",
                                                 "new.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Step(1, 0.005);
    // A component added to an inactive object gets no callback, not even Awake, however many
    // frames pass.
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    Step(1, 0.005);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                 "r.LateUpdate"}));
}

// A parent switched on reaches each of its children in order, also when a child's callback
// switches a whole other tree on or off in between, or destroys a later sibling.
TEST_F(LifecycleTest, SwitchingOnATreeReachesEveryChildWhileCallbacksSwitchOtherTrees) {
    // On an active parent, Awake is logged as "r" before the id is set; on an inactive one it
    // waits for the activation and carries the right id.
    auto recorder = [](const char* id, GameObject* parent) {
        auto* go = GameObject::Create(id, parent);
        go->AddComponent<Recorder>()->id = id;
        return go;
    };
    for (bool otherOn : {true, false}) {
        SCOPED_TRACE(otherOn ? "the other tree goes on" : "the other tree goes off");
        g_calls.clear();
        auto* parent = GameObject::Create("parent");
        parent->SetActive(false);
        auto* other = GameObject::Create("other");
        recorder("q1", recorder("q0", other));
        recorder("q2", other);
        // Put in the opposite state, so that the Switcher's SetActive(otherOn) really changes
        // something and yields callbacks.
        other->SetActive(!otherOn);
        Step(1, 0.005);
        auto* switcher = GameObject::Create("switcher", parent)->AddComponent<Switcher>();
        recorder("b", parent);
        auto* doomed = recorder("doomed", parent);
        recorder("c1", recorder("c", parent));
        // Wired up while the parent is off, because the Switcher acts on these in OnEnable, which
        // runs as soon as the parent is switched on.
        switcher->other = other;
        switcher->otherOn = otherOn;
        switcher->doomed = doomed;
        // Drops what building the two trees logged, so that the list holds only the effects of
        // switching the parent on.
        g_calls.clear();
        parent->SetActive(true);
        // The other tree woke when it was made; the doomed child never woke, so it hears nothing.
        std::vector<std::string> want{"switcher.OnEnable"};
        if (otherOn)
            want.insert(want.end(), {"q0.OnEnable", "q1.OnEnable", "q2.OnEnable"});
        else
            want.insert(want.end(), {"q0.OnDisable", "q1.OnDisable", "q2.OnDisable"});
        // The switcher is the first child, so b, c and c1 are reached after its callback has
        // changed the other tree and destroyed their sibling. c1 follows c because the walk goes
        // into a child's own children before the next sibling.
        want.insert(want.end(), {"b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "c1.Awake", "c1.OnEnable"});
        EXPECT_EQ(g_calls, want);
        // Both trees go before the next round, which makes objects of the same names.
        Object::DestroyImmediate(parent);
        Object::DestroyImmediate(other);
    }
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref = go;
    Ref<Recorder> comp = go->AddComponent<Recorder>();
    Object::Destroy(go);
    EXPECT_TRUE(ref) << "Destroy takes effect at the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    // The component was not destroyed by name; its Ref reads null because its object went.
    EXPECT_FALSE(comp);
    EXPECT_EQ(GameObject::Find("a"), nullptr);

    auto* b = GameObject::Create("b");
    Ref<GameObject> rb = b;
    Object::DestroyImmediate(b);
    // No frame has passed: unlike Destroy, DestroyImmediate takes effect before it returns.
    EXPECT_FALSE(rb);
    Step();

    auto* c = GameObject::Create("c");
    Ref<GameObject> rc = c;
    // The delay is in seconds: after 0.9 s the object must still be there, and after 1.1 s in all
    // it must be gone.
    Object::Destroy(c, 1.0);
    Advance(0.9);
    EXPECT_TRUE(rc);
    Advance(0.2);
    EXPECT_FALSE(rc);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>()->id = "child";
    Ref<GameObject> rc = child;
    Object::Destroy(parent);
    Step();
    EXPECT_FALSE(rc);
    // Only the presence of the callback is checked, not its place among the others.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "child.OnDestroy"), g_calls.end());
}

TEST_F(LifecycleTest, CloneRefsPointInsideTheCopyAndOutsideRefsStay) {
    auto* outside = GameObject::Create("outside");
    auto* root = GameObject::Create("Template");
    auto* inner = GameObject::Create("Inner", root);
    auto* h = root->AddComponent<Holder>();
    h->inside = inner;
    h->outside = outside;
    // A plain member copy would leave the clone pointing at the original Holder; the checks below
    // tell the two apart.
    h->self = h;
    inner->transform().localPosition = {1, 2, 3};

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Template(Clone)");
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_NE(hc, h);
    ASSERT_TRUE(hc->inside);
    EXPECT_NE(hc->inside.get(), inner);
    // Being a different object is not enough: the new Inner must hang under the copy's own root.
    EXPECT_EQ(hc->inside->transform().parent(), &copy->transform());
    EXPECT_EQ(hc->inside->name, "Inner");
    EXPECT_EQ(hc->inside->transform().localPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(hc->outside.get(), outside);
    EXPECT_EQ(hc->self.get(), hc);
    EXPECT_EQ(h->inside.get(), inner) << "the original is untouched";
}

TEST_F(LifecycleTest, TemplatesGetNoCallbacksAndClonesDo) {
    auto* t = GameObject::Create("T");
    t->SetActive(false);  // a template prepared by hand and kept inactive
    t->AddComponent<Recorder>()->id = "t";
    Step();
    EXPECT_TRUE(g_calls.empty());
    GameObject* c = Instantiate(t);
    c->SetActive(true);
    // The list was empty before the copy was made and the template stays inactive, so both entries
    // come from the clone. The prefix "t" shows that the id was copied before Awake ran.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

TEST_F(LifecycleTest, FindAndTagsSeeOnlyActiveObjects) {
    auto* a = GameObject::Create("GameManager");
    a->tag = "GameManager";
    auto* child = GameObject::Create("Child", a);
    EXPECT_EQ(GameObject::FindWithTag("GameManager"), a);
    EXPECT_EQ(GameObject::Find("GameManager/Child"), child);
    // The search begins with the object itself, so its own Transform is found before the child's.
    EXPECT_EQ(a->GetComponentInChildren<Transform>(), &a->transform());
    // The child is never switched off itself; Find misses it because its parent is inactive.
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("GameManager"), nullptr);
}

TEST_F(LifecycleTest, QuitReachesEveryBehaviour) {
    GameObject::Create("a")->AddComponent<Recorder>();
    Step();
    g_calls.clear();
    engine::Engine::Shutdown();
    // Only the first entry is checked, so the quit message must come ahead of any OnDisable or
    // OnDestroy of the shutdown.
    EXPECT_EQ(g_calls.front(), "r.OnApplicationQuit");
    // Leaves a booted engine for the fixture's TearDown, as the other tests do.
    engine::Engine::Boot(clock);
}
