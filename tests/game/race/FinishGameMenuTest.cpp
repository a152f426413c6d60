/*
 * Checks what the finish menu and the pause menu do to the rest of the game: records, the car's
 * odometer in the database, the play count, the time scale and the scene that comes next. A test
 * adds the menu to a new object, runs a Step so that it gets its first frame, and then presses its
 * buttons through the click handlers or the back key. The menus share static state: the mode and
 * scores in StaticValues, the top menu's name in SharedMenuData, and Time::timeScale. The ports
 * catch uploads, scene changes and messages to the player.
 */
#include "game/race/FinishGameMenu.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneCatalog.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/data/DBAccess.h"
#include "game/race/FinishGameBoard.h"
#include "game/race/IngameMenu.h"
#include "game/race/PauseGameMenuAnim.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceOdometer.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/WindowManager.h"
#include "tests/support/RaceFixture.h"

namespace {

using Mode = StaticValues::GameMode;

class FinishGameMenuTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        StaticValues::gameMode = Mode::endless;
        StaticValues::gameModeDirection = StaticValues::GameModeDirection::oneWay;
        // The odometer starts at 10.5 both in this row and in the list in memory below. The
        // expected readings are built on it: 1 km more gives 11.5.
        db->InsertCar(1, "Pride", "Hatch", "true", "true", "10.5");
        // Car 1 is on show, and the list in memory holds its odometer from the race's start.
        ExecDbQuery::port().selectedCarIdHook = [] { return 1; };
        ExecDbQuery::port().selectedCarOdometerHook = [] { return 10.5f; };
        SetLevel(1, 0);
        engine::GameObject* level = engine::GameObject::Create("LevelController");
        level->tag = "LevelController";
        // The menus are not handed this score, so it has to be in the scene before one is created.
        score = level->AddComponent<PlayerScore>();
    }
    void TearDown() override {
        FinishGameMenu::port().updateRecords = nullptr;
        FinishGameMenu::port().loadSceneSingle = nullptr;
        PauseGameMenuAnim::port().unloadScene = nullptr;
        RaceFixture::TearDown();
    }
    // Only creates the menu. The caller runs the Step that brings it up, which lets a test change
    // ports or state between the two.
    FinishGameMenu* Finish() {
        return engine::GameObject::Create("FinishGameMenu")->AddComponent<FinishGameMenu>();
    }
    // One frame with the back key down, then one with it up.
    void PressBack() {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
    }
    // Reads the stored text of car 1, which is why 13 km is compared as "13".
    std::string Odometer() const { return db->Clear("select v from A where a=1"); }
    PlayerScore* score = nullptr;
};

TEST_F(FinishGameMenuTest, ANewRecordUploadsTheNewBest) {
    StaticValues::endlessScore.oneWay.maxScore = 1000;
    score->score = 2500;
    int sent = -1;
    FinishGameMenu::port().updateRecords = [&] {
        // Reads the best score at the moment of the upload, so 2500 shows that the new record was
        // written before updateRecords was called.
        sent = StaticValues::endlessScore.oneWay.maxScore;
    };
    Finish();
    Step();
    EXPECT_EQ(sent, 2500);
    EXPECT_TRUE(score->gameEnded);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(FinishGameMenuTest, NoRecordNoUpload) {
    StaticValues::endlessScore.oneWay.maxScore = 3000;
    // 2500 stays below the best of 3000, so there is nothing to upload.
    score->score = 2500;
    bool sent = false;
    FinishGameMenu::port().updateRecords = [&] { sent = true; };
    Finish();
    Step();
    EXPECT_FALSE(sent);
}

TEST_F(FinishGameMenuTest, BackgroundSwitchAndFinishStoreTheOdometerOnce) {
    engine::GameObject* display = engine::GameObject::Create("InGameMenu");
    auto* menu = display->AddComponent<IngameMenu>();
    Step();
    score->totalDistance = 1.0f;
    menu->OnApplicationPause(true);
    EXPECT_EQ(Odometer(), "11.5");
    // totalDistance counts from the start of the race and its 1 km is already stored. Adding it
    // again would give 12.5.
    menu->OnApplicationPause(true);  // a second switch with no new distance
    EXPECT_EQ(Odometer(), "11.5");
    score->totalDistance = 2.5f;
    Finish();
    Step();
    // Only the 1.5 km since the last save are added: 11.5 + 1.5 = 13. Adding the full 2.5 km would
    // give 14.
    EXPECT_EQ(Odometer(), "13");
}

TEST_F(FinishGameMenuTest, ADailyRaceLeavesTheOdometerAndProfileAlone) {
    StaticValues::gameMode = Mode::dailyBonus;
    score->totalDistance = 4;
    score->nearMissCount = 9;
    const int before = StaticValues::totalNearMiss;
    Finish();
    Step();
    // The 4 km would have made it 14.5.
    EXPECT_EQ(Odometer(), "10.5");
    EXPECT_EQ(StaticValues::totalNearMiss, before);
}

TEST_F(FinishGameMenuTest, TimeScaleIsHeldAtOne) {
    Finish();
    Step();
    // Changed after the menu is up, so the 1 below must come from a check that keeps running, not
    // from the menu's start.
    engine::Time::timeScale = 0.001;
    Advance(0.2);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

// A full disk at the finish is told to the player once, in the notice window's text, and the
// finish goes on: the time scale back at 1, the board filled to its end, the buttons working.
TEST_F(FinishGameMenuTest, AFullDiskAtTheFinishIsToldAndTheMenuStaysUsable) {
    std::vector<std::string> told;
    FinishGameMenu::port().tellPlayer = [&](const std::string& text) { told.push_back(text); };
    std::vector<std::string> loaded;
    FinishGameMenu::port().loadSceneSingle = [&](const std::string& name) {
        loaded.push_back(name);
        return true;
    };
    score->totalDistance = 2.5f;
    score->score = 5000;
    engine::Time::timeScale = 0.3;
    // Set only now, because the fixture has to store its car and level first. From here on the
    // database writes of the finish fail.
    DBAccess::state().failingWrites = SQLITE_FULL;
    FinishGameMenu* menu = nullptr;
    EXPECT_NO_THROW(menu = Finish());
    std::string topWhenTold;
    // Replaced between Finish() and the first Step to note which menu is on top when the message
    // comes. A message sent already inside Finish() would leave topWhenTold empty.
    FinishGameMenu::port().tellPlayer = [&](const std::string& text) {
        told.push_back(text);
        topWhenTold = SharedMenuData::state().topMenuName;
    };
    Step();
    EXPECT_EQ(topWhenTold, "FinishGameMenu") << "told once the menu is up";
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(StaticValues::isGameRunning);
    EXPECT_EQ(SharedMenuData::state().topMenuName, "FinishGameMenu");
    EXPECT_TRUE(Logged("could not be saved: database: database or disk is full"));
    engine::Time::timeScale = 0.001;
    Advance(0.2);
    EXPECT_EQ(engine::Time::timeScale, 1) << "the guard that holds the time scale runs";
    // The end of the board is checked only if the menu has one.
    if (menu->finishGameBoard) {
        menu->SetSkipAnimation();
        Advance(3);
        EXPECT_TRUE(menu->finishGameBoard->finished);
    }
    EXPECT_EQ(told, std::vector<std::string>{FinishGameMenu::kNotSaved});
    menu->btnGarage_Click();
    EXPECT_EQ(loaded, std::vector<std::string>{"GarageSceneLoading"});
    DBAccess::state().failingWrites = 0;
    EXPECT_EQ(Odometer(), "10.5") << "nothing half-stored";
    // TearDown does not reset this port, and its function refers to local variables of this test.
    FinishGameMenu::port().tellPlayer = nullptr;
}

TEST_F(FinishGameMenuTest, TheBackKeyDoesNothingOverTheFinishMenu) {
    int loads = 0;
    FinishGameMenu::port().loadSceneSingle = [&](const std::string&) {
        ++loads;
        return true;
    };
    // A Ref, so that ASSERT_TRUE(menu) can tell whether the back key destroyed the menu.
    engine::Ref<FinishGameMenu> menu = Finish();
    Step();
    EXPECT_EQ(SharedMenuData::state().topMenuName, "FinishGameMenu");
    PressBack();
    Advance(0.5);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->n, 0);  // the replay and garage buttons are still free
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(SharedMenuData::state().topMenuName, "FinishGameMenu");
    // The button still loads its scene, so the ignored key has not used up the one choice the menu
    // allows.
    menu->btnGarage_Click();
    EXPECT_EQ(loads, 1);
}

TEST_F(FinishGameMenuTest, EveryFifteenthRaceQueuesTheReviewPromptAtTheFinish) {
    engine::GameObject* manager = engine::GameObject::Create("GameManager");
    auto* resources = manager->AddComponent<ResourceManager>();
    auto* windows = manager->AddComponent<WindowManager>();
    // The menu finds the prompt's prefab and the window queue through GameManager, so both must be
    // in place before Finish().
    GameManager::state().resourceManager = resources;
    GameManager::state().windowManager = windows;
    // An empty prefab is enough, as the test only asks whether the window manager holds it.
    engine::Prefabs::Register("AppReviewT", [](engine::GameObject&) {});
    resources->appReviewWindow = engine::Prefabs::Get("AppReviewT");
    StaticValues::appReviewed = false;
    // The first finish makes this 14 and the second 15, so the prompt is checked just before it is
    // due and when it is due.
    StaticValues::endlessScore.oneWay.totalPlay = 13;
    // The finish counts this race before it registers the menu: 14 plays, no prompt.
    FinishGameMenu* first = Finish();
    Step();
    EXPECT_EQ(StaticValues::GetTotalPlayNumber(), 14);
    EXPECT_FALSE(windows->Holds(resources->appReviewWindow.get()));
    engine::Object::Destroy(first->gameObject());
    // Lets the destruction take effect before the second menu is created.
    Step();
    Finish();
    Step();
    EXPECT_EQ(StaticValues::GetTotalPlayNumber(), 15);
    EXPECT_TRUE(windows->Holds(resources->appReviewWindow.get()));
    EXPECT_EQ(SharedMenuData::state().previousMenuName,
              "FinishGameMenu");  // where the prompt returns
}

TEST_F(FinishGameMenuTest, AGarageSceneTheBuildDoesNotHoldIsAnErrorAndFreesTheButtons) {
    // A build without the way back: the catalogue is emptied for this test only.
    struct Catalogue {
        Catalogue() { engine::SceneCatalog::Clear(); }
        // Registers the scenes again however the test is left, so that later tests find the full
        // catalogue.
        ~Catalogue() { GameScenes::RegisterAll(); }
    } emptied;
    // loadSceneSingle is left null here, so the buttons go to the real scene loading, which looks
    // in the emptied catalogue.
    engine::Ref<FinishGameMenu> menu = Finish();
    Step();
    menu->btnGarage_Click();
    // A click takes the buttons by raising n, and the failed load has to set it back to 0, or the
    // player could not leave the menu.
    EXPECT_EQ(menu->n, 0) << "the buttons stay taken though nothing loads";
    EXPECT_TRUE(Logged("scene 'GarageSceneLoading' is not in the build"));
    logs.clear();
    menu->btnReply_Clicked();
    EXPECT_EQ(menu->n, 0);
    EXPECT_TRUE(Logged("scene 'SceneLoading' is not in the build"));
    // The pause menu logs the same text as the finish menu's garage button did, so the old entry
    // would satisfy the check below by itself.
    logs.clear();
    auto* pause = engine::GameObject::Create("PauseGameMenu")->AddComponent<PauseGameMenuAnim>();
    Step();
    pause->btnGarage_Clicked();
    EXPECT_TRUE(Logged("scene 'GarageSceneLoading' is not in the build"));
}

// Uses the finish menu's fixture, since the pause menu needs the same score, car and odometer.
class PauseMenuTest : public FinishGameMenuTest {};

TEST_F(PauseMenuTest, FreezesTheRaceAndContinuesWithTheCountdown) {
    auto* menu = engine::GameObject::Create("InGameMenu")->AddComponent<IngameMenu>();
    StaticValues::isGameRunning = true;
    auto* pause = engine::GameObject::Create("PauseGameMenu")->AddComponent<PauseGameMenuAnim>();
    Step();
    // Nearly zero, but not zero: the race stands still, while scaled time still moves a little.
    EXPECT_EQ(engine::Time::timeScale, 1e-6);
    EXPECT_FALSE(StaticValues::isGameRunning);
    EXPECT_TRUE(IngameMenu::PauseMenuOpen());
    menu->btnPause_Clicked();  // a second pause is refused while one is open
    // index goes from 0 to 1 when the choice to continue is taken.
    pause->CloseMenu();  // the back key continues as the button does
    EXPECT_EQ(pause->index, 1);
    Advance(0.3);
    EXPECT_EQ(engine::Time::timeScale, 1e-6);  // the countdown runs in real time
    // Makes 3.8 s of real time in all, by which the countdown is over. In scaled time that would
    // be only 0.0000038 s.
    Advance(3.5);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(StaticValues::isGameRunning);
}

TEST_F(PauseMenuTest, LeavingSavesTheOdometerExceptInADailyRace) {
    // Both rounds drive 2 km, but only the endless one is stored: 10.5 + 2 = 12.5. A save in the
    // daily round as well would change that reading.
    for (Mode m : {Mode::endless, Mode::dailyBonus}) {
        StaticValues::gameMode = m;
        score->totalDistance = 2;
        auto* pause = engine::GameObject::Create("PauseGameMenu")->AddComponent<PauseGameMenuAnim>();
        Step();
        pause->btnGarage_Clicked();
        engine::Object::Destroy(pause->gameObject());
        Step();
    }
    EXPECT_EQ(Odometer(), "12.5");
}

TEST_F(PauseMenuTest, ReplayIsDisabledInDailyAndClubRaces) {
    for (Mode m : {Mode::dailyBonus, Mode::clubEvent, Mode::clubLocalEvent, Mode::endless}) {
        StaticValues::gameMode = m;
        auto* pause = engine::GameObject::Create("PauseGameMenu")->AddComponent<PauseGameMenuAnim>();
        Step();
        // Of these four modes only the endless one may be replayed.
        EXPECT_EQ(pause->replayInteractable, m == Mode::endless) << static_cast<int>(m);
        engine::Object::Destroy(pause->gameObject());
        Step();
    }
}

TEST_F(PauseMenuTest, TheBackKeyContinuesTheRaceOnlyWhileThePauseMenuIsOnTop) {
    engine::GameObject::Create("InGameMenu")->AddComponent<IngameMenu>();
    int unloads = 0;
    // Counts how often the pause scene is unloaded, as a second continue would unload it again.
    PauseGameMenuAnim::port().unloadScene = [&](const std::string& name) {
        EXPECT_EQ(name, "PauseGameMenu");
        ++unloads;
    };
    StaticValues::isGameRunning = true;
    auto* pause = engine::GameObject::Create("PauseGameMenu")->AddComponent<PauseGameMenuAnim>();
    Step();
    EXPECT_EQ(SharedMenuData::state().topMenuName, "PauseGameMenu");
    SharedMenuData::state().topMenuName = "SettingMenu";  // the settings screen over the pause menu
    PressBack();
    // The key belongs to the settings screen while that is on top, so the pause menu has not
    // continued.
    EXPECT_EQ(pause->index, 0);
    SharedMenuData::state().topMenuName = "PauseGameMenu";
    PressBack();
    EXPECT_EQ(pause->index, 1);
    // The display becomes the top menu and the pause flag is cleared at once, though time stays
    // frozen until the countdown ends.
    EXPECT_EQ(SharedMenuData::state().topMenuName, "InGameMenu");
    EXPECT_FALSE(IngameMenu::state().isGamePaused);
    PressBack();  // over the display the key does nothing more
    Advance(0.3);
    // The scene is unloaded early in the countdown, not at its end, and the third key press has
    // caused no second unload.
    EXPECT_EQ(unloads, 1);
    Advance(3.5);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(StaticValues::isGameRunning);
    EXPECT_EQ(unloads, 1);
}

}  // namespace
