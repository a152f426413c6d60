// Leaving a race for the garage with a click on the garage button, from the finish board and
// from the pause menu, as a player would: the garage opens as the active scene with the clock
// running again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/economy/CoinManager.h"
#include "engine/ui/EventHandlers.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/FinishGameMenu.h"
#include "game/race/IngameMenu.h"
#include "game/race/PauseGameMenuAnim.h"
#include "tests/support/SimulatedRace.h"

namespace {

class RaceExitTest : public SimulatedRace {
protected:
    void SetUp() override {
        SimulatedRace::SetUp();
        CoinManager::InitDelegates();
        // The pointer's events go through the event system the game keeps across scenes.
        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        engine::Object::DontDestroyOnLoad(events);
    }
    void TearDown() override {
        engine::Input::SetMouseButton(0, false);
        SimulatedRace::TearDown();
    }
    // A click of the mouse at the centre of an element.
    void Click(engine::GameObject* go) {
        ASSERT_TRUE(go);
        const engine::Rect r = engine::RectTransform::Of(go)->worldRect();
        engine::Input::SetMousePosition({r.x + r.width / 2, r.y + r.height / 2});
        Step();
        engine::Input::SetMouseButton(0, true);
        Step();
        engine::Input::SetMouseButton(0, false);
        Step();
    }
    engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
    std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }
    // Frames until the garage is the active scene, at most `seconds` of real time.
    bool WaitForTheGarage(double seconds) {
        for (int i = 0; i < seconds * 60 && Active() != "CarGarage"; ++i) Step();
        return Active() == "CarGarage";
    }
};

TEST_F(RaceExitTest, TheFinishBoardsGarageButtonOpensTheGarage) {
    StartRace(Mode::endless, Direction::oneWay);
    for (int i = 0; i < 120 * 60 && !Find("ContinueGameAfterCrash"); ++i) Run(1.0 / 60, Style::crashInto);
    ASSERT_TRUE(Find("ContinueGameAfterCrash")) << "no crash in two minutes";
    Run(0.5);
    Click(Find("ContinueGameAfterCrash/Panel/btnNoThank"));
    for (int i = 0; i < 10 * 60 && !Find("FinishGameMenu"); ++i) Step();
    engine::GameObject* garage = Find("FinishGameMenu/DownMenu/GaragePanel/btnGarage");
    ASSERT_TRUE(garage && garage->activeInHierarchy());
    // The crash window goes once the crash camera's glide is over; the button bar has come in.
    for (int i = 0; i < 5 * 60 && Find("ContinueGameAfterCrash"); ++i) Step();
    ASSERT_FALSE(Find("ContinueGameAfterCrash"));
    Advance(0.5);
    Click(garage);
    ASSERT_TRUE(WaitForTheGarage(2));
    EXPECT_FALSE(SceneOpen("map1-day-normal"));
    EXPECT_FALSE(SceneOpen("FinishGameMenu"));
    EXPECT_FALSE(SceneOpen("GarageSceneLoading"));
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1);
}

TEST_F(RaceExitTest, ThePauseMenusGarageButtonOpensTheGarage) {
    // The showroom's car, which the race hides, stands in the garage again.
    engine::GameObject* shown = engine::GameObject::Create("Pride Hatch");
    engine::Object::DontDestroyOnLoad(shown);
    SharedMenuData::state().selectedCar = shown;
    StartRace(Mode::endless, Direction::oneWay);
    Run(3, Style::keepLane);
    ASSERT_TRUE(IngameMenu::instance());
    Click(Find("InGameMenu/Stop/btnPause"));
    for (int i = 0; i < 60 && !PauseGameMenuAnim::instance(); ++i) Step();
    ASSERT_TRUE(PauseGameMenuAnim::instance()) << "the pause button did not open the pause menu";
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1e-6);
    Advance(0.5);
    Click(Find("PauseGameMenu/Panel/btnGarage"));
    ASSERT_TRUE(WaitForTheGarage(2));
    EXPECT_FALSE(SceneOpen("map1-day-normal"));
    EXPECT_FALSE(SceneOpen("PauseGameMenu"));
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1);
    Step(2);
    EXPECT_TRUE(shown->activeSelf()) << "the garage stands empty";
}

// The race's windows with the game's resource manager, which opens the menu scenes.
class RaceWindowStackTest : public RaceExitTest {
protected:
    void SetUp() override {
        RaceExitTest::SetUp();
        engine::GameObject* manager = engine::GameObject::Create("GameManager");
        manager->tag = "GameManager";
        engine::Object::DontDestroyOnLoad(manager);
        GameManager::state().resourceManager = manager->AddComponent<ResourceManager>();
    }
    engine::Ref<ContinueGameAfterCrash> Crash() {
        for (int i = 0; i < 120 * 60 && !Find("ContinueGameAfterCrash"); ++i) Run(1.0 / 60, Style::crashInto);
        engine::GameObject* w = Find("ContinueGameAfterCrash");
        return w ? w->GetComponent<ContinueGameAfterCrash>() : nullptr;
    }
    // The button a click at the element's centre goes to.
    static engine::GameObject* ClickTarget(engine::GameObject* go) {
        auto hits = engine::EventSystem::RaycastAll(engine::RectTransform::Of(go)->worldRect().center());
        return hits.empty() ? nullptr : engine::GetEventHandler<engine::IPointerClickHandler>(hits.front());
    }
};

TEST_F(RaceWindowStackTest, TheCoinStoreOpenedOverTheCrashWindowStandsAboveItAndItsCloseButtonWorks) {
    CoinManager::SetGoldCoinNumber(0, false);
    StartRace(Mode::endless, Direction::oneWay);
    engine::Ref<ContinueGameAfterCrash> crash = Crash();
    ASSERT_TRUE(crash) << "no crash in two minutes";
    Run(0.5);
    // Continue without the gold: the no-coins window, and from it the coin store.
    Click(Find("ContinueGameAfterCrash/Panel/btnContinueGame"));
    engine::GameObject* noCoins = Find("NoCoinsWindow(Clone)");
    ASSERT_TRUE(noCoins);
    Advance(0.5);
    Click(Find("NoCoinsWindow(Clone)/Panel/btnBuy"));
    for (int i = 0; i < 120 && !SceneOpen("StoreMenu"); ++i) Step();
    ASSERT_TRUE(SceneOpen("StoreMenu"));
    Advance(0.5);
    engine::GameObject* close = Find("StoreMenu/Panel/btnBack");
    ASSERT_TRUE(close);
    EXPECT_EQ(ClickTarget(close), close) << "the crash window's cover takes the store's clicks";
    Click(close);
    for (int i = 0; i < 120 && SceneOpen("StoreMenu"); ++i) Step();
    EXPECT_FALSE(SceneOpen("StoreMenu"));
    // Back on the crash window: its buttons answer again and its countdown restarts.
    Step(3);
    ASSERT_TRUE(crash);
    EXPECT_EQ(SharedMenuData::state().topMenuName, "ContinueAfterCrash");
    EXPECT_EQ(crash->n, 0);
    EXPECT_TRUE(crash->started);
    engine::GameObject* noThanks = Find("ContinueGameAfterCrash/Panel/btnNoThank");
    EXPECT_EQ(ClickTarget(noThanks), noThanks);
}

}  // namespace
