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
#include "game/economy/CoinManager.h"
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
    StartRace(Mode::endless, Direction::oneWay);
    Run(3, Style::keepLane);
    ASSERT_TRUE(IngameMenu::instance);
    Click(Find("InGameMenu/Stop/btnPause"));
    for (int i = 0; i < 60 && !PauseGameMenuAnim::instance; ++i) Step();
    ASSERT_TRUE(PauseGameMenuAnim::instance) << "the pause button did not open the pause menu";
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1e-6);
    Advance(0.5);
    Click(Find("PauseGameMenu/Panel/btnGarage"));
    ASSERT_TRUE(WaitForTheGarage(2));
    EXPECT_FALSE(SceneOpen("map1-day-normal"));
    EXPECT_FALSE(SceneOpen("PauseGameMenu"));
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1);
}

}  // namespace
