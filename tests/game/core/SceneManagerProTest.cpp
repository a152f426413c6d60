/*
 * Runs menu loading, unloading and aspect-ratio lookup against three small scenes whose builders
 * leave findable objects and a build counter as evidence. Requests made through SceneManagerPro
 * take effect over later frames, so a test issues them, steps the engine and only then asks which
 * scenes are open. The ratio name in StaticValues::aspectRatio is shared state: a chooser
 * component sets it from the screen, and name lookup and the canvas scaler then act on it. The
 * fixture registers the scenes before it refills the static name list.
 */
#include "game/core/SceneManagerPro.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/AcpectRatioManager.h"
#include "game/core/AspectRatioCorrection.h"
#include "game/core/CanvasScalerSetter.h"
#include "tests/support/InterfaceFixture.h"

namespace {
// Counts how often the builder of the plain "TestMenuB" ran, not how often the scene was
// requested. The wide variant leaves it alone.
int g_builds = 0;

// A menu whose handler asks for the next menu and the unload of its own scene.
struct LeavingMenu : engine::Behaviour {
    ENGINE_COMPONENT(LeavingMenu)
    std::string own, next;
    // Both requests are made while a handler of the scene being closed is still running, so that
    // scene has to survive until the handler has returned.
    void Leave() {
        SceneManagerPro::LoadSceneAsync(next, engine::LoadSceneMode::Additive);
        SceneManagerPro::UnloadScene(own);
    }
};

void RegisterScenes() {
    using engine::SceneCatalog;
    SceneCatalog::Register("TestMenuA", [](engine::Scene&) {
        auto* m = engine::GameObject::Create("MenuA")->AddComponent<LeavingMenu>();
        m->own = "TestMenuA";
        m->next = "TestMenuB";
    });
    SceneCatalog::Register("TestMenuB", [](engine::Scene&) {
        ++g_builds;
        engine::GameObject::Create("MenuB");
    });
    // The part after the underscore is a ratio name: with "18.5-9" chosen, "TestMenuB" resolves to
    // this scene. "TestMenuA" has no such twin and so covers the fallback to the plain name.
    SceneCatalog::Register("TestMenuB_18.5-9", [](engine::Scene&) {
        engine::GameObject::Create("MenuB wide");
    });
}
}  // namespace

class SceneManagerProTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        RegisterScenes();
        // The list is static and outlives a test, so it is emptied first; the refill comes after
        // the registration so that the test scenes are there to be found.
        SceneManagerPro::state().sceneNames.clear();
        SceneManagerPro::FindSceneNames();
        g_builds = 0;
    }
    void TearDown() override {
        // The time scale is static too, and one test ends with it at 1e-6.
        engine::Time::timeScale = 1;
        InterfaceFixture::TearDown();
    }
    // Opens the scene through the engine's own manager, so the starting point does not depend on
    // the loading code under test.
    void OpenA() {
        engine::SceneManager::LoadScene("TestMenuA", engine::LoadSceneMode::Additive);
        Step();
        ASSERT_TRUE(SceneManagerPro::isSceneOpen("TestMenuA"));
    }
};

TEST_F(SceneManagerProTest, AHandlerThatOpensTheNextMenuAndClosesItsOwnWorksAtAnyTimeScale) {
    // At 1e-6 four frames add next to nothing to the scaled clock, so a load or unload that waited
    // on scaled time would not be finished at the checks below.
    for (double scale : {1.0, 1e-6}) {
        SCOPED_TRACE(scale);
        engine::Time::timeScale = scale;
        OpenA();
        engine::GameObject::Find("MenuA")->GetComponent<LeavingMenu>()->Leave();
        EXPECT_TRUE(SceneManagerPro::isSceneOpen("TestMenuA"));  // still there after the handler
        Step(4);
        EXPECT_FALSE(SceneManagerPro::isSceneOpen("TestMenuA"));
        EXPECT_TRUE(SceneManagerPro::isSceneOpen("TestMenuB"));
        EXPECT_NE(engine::GameObject::Find("MenuB"), nullptr);
        // Closed again so that the second pass starts without the scene.
        SceneManagerPro::UnloadScene("TestMenuB");
        Step(3);
        EXPECT_FALSE(SceneManagerPro::isSceneOpen("TestMenuB"));
    }
}

TEST_F(SceneManagerProTest, TwoRequestsBeforeTheLoadBeginsLoadTheSceneOnce) {
    SceneManagerPro::LoadSceneAsync("TestMenuB", engine::LoadSceneMode::Additive);
    SceneManagerPro::LoadSceneAsync("TestMenuB", engine::LoadSceneMode::Additive);
    Step();
    SceneManagerPro::LoadSceneAsync("TestMenuB", engine::LoadSceneMode::Additive);  // loading
    Step(5);
    EXPECT_EQ(g_builds, 1);
    // isSceneOpen answers only yes or no and could not tell two open copies from one, so the
    // scenes are counted by name.
    int open = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        open += engine::SceneManager::GetSceneAt(i).name() == "TestMenuB";
    EXPECT_EQ(open, 1);
    SceneManagerPro::LoadSceneAsync("TestMenuB", engine::LoadSceneMode::Additive);  // open
    Step(5);
    EXPECT_EQ(g_builds, 1);
    // Unloading a scene that is not open does nothing.
    SceneManagerPro::UnloadScene("TestMenuA");
    Step(3);
    EXPECT_TRUE(SceneManagerPro::isSceneOpen("TestMenuB"));
}

TEST_F(SceneManagerProTest, TheAspectRatioPicksTheVariant) {
    EXPECT_EQ(SceneManagerPro::GetValidSceneName("TestMenuB"), "TestMenuB");  // none chosen
    engine::Screen::width = 2220;
    engine::Screen::height = 1080;  // 2.055
    auto* chooser = manager->AddComponent<AcpectRatioManager>();
    // 2220/1080 and 18.5/9 are both about 2.056, while "2-1" is 0.056 away and "16-9" about 0.278.
    // The match is the middle entry, so taking simply the first or last one would fail.
    chooser->aspectRatio = {{"16-9", 16.0f / 9}, {"18.5-9", 18.5f / 9}, {"2-1", 2.0f}};
    Step();
    EXPECT_EQ(StaticValues::aspectRatio, "18.5-9");
    EXPECT_EQ(SceneManagerPro::GetValidSceneName("TestMenuB"), "TestMenuB_18.5-9");
    EXPECT_EQ(SceneManagerPro::GetValidSceneName("TestMenuA"), "TestMenuA");
    SceneManagerPro::LoadScene("TestMenuB", engine::LoadSceneMode::Additive);
    Step(3);
    EXPECT_TRUE(SceneManagerPro::isSceneOpen("TestMenuB_18.5-9"));
    EXPECT_FALSE(SceneManagerPro::isSceneOpen("TestMenuB"));
    // Unloading takes the plain name as well and has to resolve it to the variant that is open.
    SceneManagerPro::UnloadScene("TestMenuB");
    Step(3);
    EXPECT_FALSE(SceneManagerPro::isSceneOpen("TestMenuB_18.5-9"));

    // Halfway between two entries the earlier one wins.
    chooser->screenAspectRatio = 1.5f;
    // 1.5 lies 0.1 from both entries, so the result depends only on how a tie is settled. The
    // ratio is set by hand above, which keeps the screen size out of it.
    chooser->aspectRatio = {{"a", 1.4f}, {"b", 1.6f}};
    chooser->FindAspectRatio();
    EXPECT_EQ(chooser->deviceAspectRatioName, "a");
}

TEST_F(SceneManagerProTest, CorrectionsAndScalerFollowTheScreen) {
    struct Case {
        int w, h;
        float y;
    };
    // The ratios are 1.778, 1.55, 1.5 and 2.0. The second is not exactly 16:10 (1.6) yet still
    // gets that value; the last fits none of the three, so y keeps its initial -1.
    for (Case c : {Case{1920, 1080, 9}, Case{1550, 1000, 10}, Case{1500, 1000, 32},
                   Case{2000, 1000, -1}}) {
        engine::Screen::width = c.w;
        engine::Screen::height = c.h;
        auto* go = engine::GameObject::Create("e");
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = {7, -1};
        // The object is switched off while the component is added, so that its activation finds
        // the three y values already filled in.
        go->SetActive(false);
        auto* fix = go->AddComponent<AspectRatioCorrection>();
        fix->y16_9 = 9;
        fix->y16_10 = 10;
        fix->y3_2 = 32;
        go->SetActive(true);
        EXPECT_FLOAT_EQ(rt->anchoredPosition.y, c.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 7);
    }
    auto* scalerObject = engine::GameObject::Create("canvas");
    auto* scaler = scalerObject->AddComponent<engine::CanvasScaler>();
    // Neither ratio below gives 0.5, so an empty ratio name that leaves the scaler alone can be
    // told from one that sets it. The loop restores 0.5 after each case.
    scaler->matchWidthOrHeight = 0.5f;
    for (auto [ratio, match] : {std::pair<std::string, float>{"", 0.5f}, {"18.5-9", 1.0f},
                                {"16-9", 0.0f}}) {
        StaticValues::aspectRatio = ratio;
        auto* holder = engine::GameObject::Create("h");
        holder->SetActive(false);
        holder->AddComponent<CanvasScalerSetter>()->canvasScaler = scaler;
        holder->SetActive(true);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, match) << ratio;
        scaler->matchWidthOrHeight = 0.5f;
    }
}
