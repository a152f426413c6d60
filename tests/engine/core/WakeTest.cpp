/*
 * Pins down when a behaviour wakes: one made in a scene's builder gets Awake and OnEnable only
 * after the whole builder has run, while a copy made outside a builder wakes before Instantiate
 * returns. Probe writes what it finds on waking into the global g_seen, and the tests compare that
 * record with the values they expect. The parameterised test registers a builder in the catalog,
 * loads it and steps a frame before it looks. SetUp empties g_seen and the catalog, so one test's
 * record cannot leak into the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// What a behaviour saw when it woke.
struct Seen {
    // -1 means Awake never ran, which keeps that apart from 0, the value Probe shows if it wakes
    // before the builder sets the field.
    int awakeValue = -1;
    int enableValue = -1;
    bool foundTagged = false;
    Vector3 position;
    std::string parent;
    int awakes = 0;
};
Seen g_seen;

class Probe : public Behaviour {
    ENGINE_COMPONENT(Probe)
    int value = 0;
    void Awake() override {
        ++g_seen.awakes;
        g_seen.awakeValue = value;
        // True only if the tagged object already exists, so a builder that makes it after the
        // probe shows whether Awake waited for the builder's end.
        g_seen.foundTagged = GameObject::FindWithTag("Finish") != nullptr;
        g_seen.position = transform().position();
        g_seen.parent = transform().parent() ? transform().parent()->name() : "";
    }
    void OnEnable() override { g_seen.enableValue = value; }
};

struct Case {
    // Becomes the suffix of the test's name, so GoogleTest needs it unique and made of letters,
    // digits and underscores.
    const char* name;
    std::function<void(Scene&)> build;  // the scene's builder
    Seen expected;
};

class WakeTest : public EngineFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_seen = Seen{};
        SceneCatalog::Clear();
        // The prefab has a place and value of its own, so a copy that wakes before its set-up
        // shows value 0, and one that ignores the requested pose shows {1, 2, 3}.
        Prefabs::Register("Probe", [](GameObject& root) {
            root.transform().localPosition = {1, 2, 3};
            root.AddComponent<Probe>()->value = 5;
        });
    }
    void TearDown() override {
        SceneCatalog::Clear();
        Prefabs::Clear();
        EngineFixture::TearDown();
    }
};

Seen Expect(int awake, int enable, bool tagged, Vector3 at, std::string parent) {
    Seen s;
    s.awakeValue = awake;
    s.enableValue = enable;
    s.foundTagged = tagged;
    s.position = at;
    s.parent = std::move(parent);
    s.awakes = 1;
    return s;
}
}  // namespace

TEST_P(WakeTest, BehavioursWakeOnceTheirSetUpIsDone) {
    const Case c = GetParam();
    SceneCatalog::Register("Built", c.build);
    SceneManager::LoadScene("Built");
    Step();
    EXPECT_EQ(g_seen.awakes, c.expected.awakes);
    EXPECT_EQ(g_seen.awakeValue, c.expected.awakeValue) << "field set by the builder, seen in Awake";
    EXPECT_EQ(g_seen.enableValue, c.expected.enableValue);
    EXPECT_EQ(g_seen.foundTagged, c.expected.foundTagged) << "objects made later in the builder";
    EXPECT_NEAR(g_seen.position.x, c.expected.position.x, 1e-4);
    EXPECT_NEAR(g_seen.position.y, c.expected.position.y, 1e-4);
    EXPECT_NEAR(g_seen.position.z, c.expected.position.z, 1e-4);
    EXPECT_EQ(g_seen.parent, c.expected.parent);
}

INSTANTIATE_TEST_SUITE_P(
    Builders, WakeTest,
    ::testing::Values(
        Case{"FieldsSetAfterAddComponent",
             [](Scene&) {
                 // The field, the place and the tagged object all come after AddComponent; waking
                 // inside that call would record 0, the origin and no tag.
                 auto* p = GameObject::Create("a")->AddComponent<Probe>();
                 p->value = 9;
                 p->transform().localPosition = {4, 0, 0};
                 GameObject::Create("flag")->tag = "Finish";
             },
             Expect(9, 9, true, {4, 0, 0}, "")},
        Case{"ParentSetAfterAddComponent",
             [](Scene&) {
                 auto* holder = GameObject::Create("holder");
                 auto* p = GameObject::Create("a")->AddComponent<Probe>();
                 p->value = 2;
                 p->transform().SetParent(&holder->transform(), false);
             },
             Expect(2, 2, false, {0, 0, 0}, "holder")},
        Case{"TurnedOffByTheBuilder",
             [](Scene&) {
                 auto* p = GameObject::Create("a")->AddComponent<Probe>();
                 // An object that is inactive at the builder's end gets neither call, so the whole
                 // record keeps its defaults.
                 p->gameObject()->SetActive(false);
             },
             Seen{}},
        Case{"InstantiatedAtAPose",
             [](Scene&) {
                 Instantiate(Prefabs::Get("Probe"), Vector3{7, 8, 9}, Quaternion::identity());
             },
             Expect(5, 5, false, {7, 8, 9}, "")},
        Case{"InstantiatedUnderAParent",
             [](Scene&) {
                 auto* holder = GameObject::Create("holder");
                 holder->transform().localPosition = {10, 0, 0};
                 // The prefab's place is kept as a local one, so x in the world is 10 + 1 = 11.
                 Instantiate(Prefabs::Get("Probe"), &holder->transform());
             },
             Expect(5, 5, false, {11, 2, 3}, "holder")},
        Case{"InstantiatedUnderAParentInWorldSpace",
             [](Scene&) {
                 auto* holder = GameObject::Create("holder");
                 holder->transform().localPosition = {10, 0, 0};
                 // With true the world place stays {1, 2, 3}, so under a holder at x = 10 the
                 // local x has to be -9.
                 Instantiate(Prefabs::Get("Probe"), &holder->transform(), true);
             },
             Expect(5, 5, false, {1, 2, 3}, "holder")}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(WakeTest, InstantiateOutsideABuilderWakesAtTheFinalPose) {
    // No frame is stepped here, so the record can only come from inside Instantiate, and the pose
    // must be set before Awake runs.
    Instantiate(Prefabs::Get("Probe"), Vector3{-1, 0, 2}, Quaternion::identity());
    EXPECT_EQ(g_seen.awakes, 1) << "before Instantiate returns";
    EXPECT_NEAR(g_seen.position.x, -1, 1e-4);
    EXPECT_NEAR(g_seen.position.z, 2, 1e-4);
}

TEST_F(WakeTest, InWorldSpaceTheCopyKeepsTheOriginalsRotationAndScale) {
    auto* original = GameObject::Create("original");
    original->transform().localPosition = {1, 0, 0};
    original->transform().localRotation = Quaternion::Euler(0, 90, 0);
    original->transform().localScale = {2, 2, 2};
    auto* holder = GameObject::Create("holder");
    holder->transform().localPosition = {0, 5, 0};
    holder->transform().localRotation = Quaternion::Euler(0, -30, 0);
    holder->transform().localScale = {4, 4, 4};
    // Under a holder turned by -30 degrees and scaled by 4, the copy needs a local turn of 90 -
    // (-30) = 120 degrees and a local scale of 2 / 4 = 0.5 to match the original in the world.
    GameObject* copy = Instantiate(original, &holder->transform(), true);
    Vector3 p = copy->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    Vector3 f = copy->transform().forward(), want = original->transform().forward();
    EXPECT_NEAR(f.x, want.x, 1e-4);
    EXPECT_NEAR(f.z, want.z, 1e-4);
    EXPECT_NEAR(copy->transform().lossyScale().x, 2, 1e-4);
}

TEST_F(WakeTest, ABehaviourTurnedOffByTheBuilderWakesWhenTurnedOn) {
    SceneCatalog::Register("Built", [](Scene&) {
        GameObject::Create("a")->AddComponent<Probe>()->gameObject()->SetActive(false);
    });
    SceneManager::LoadScene("Built");
    Step();
    EXPECT_EQ(g_seen.awakes, 0);
    auto objects = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(objects.size(), 1u);
    // Awake runs inside SetActive, with no frame stepped in between.
    objects[0]->SetActive(true);
    EXPECT_EQ(g_seen.awakes, 1);
}
