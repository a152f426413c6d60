// The garage's menus: where a return from a race lands, the balances bar and the tab bar, the
// main menu's panel for the car on show and browsing, and the lock fallbacks of the mode and
// map menus with the choices they store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/GarageSceneLoading.h"
#include "game/garage/GraffitiMenu.h"
#include "game/garage/SelectGameModeEnum.h"
#include "game/garage/SelectMapEnum.h"
#include "game/garage/MainMenu.h"
#include "game/garage/SelectGameMode.h"
#include "game/garage/SelectMap.h"
#include "game/garage/TopMenu.h"
#include "game/garage/TopMenu_Buttons.h"
#include "game/ui/SettingMenu.h"
#include "platform/ShareSheet.h"
#include "tests/support/GarageFixture.h"

namespace {

using Mode = StaticValues::GameMode;
using Landing = GarageSceneLoading::Landing;

// Career goes back to its map only from stage 2 on, when the player did not leave from the pause
// menu and no mode was newly unlocked; an empty menu name still counts as a finished race. The
// club modes ignore the other three inputs: the clubLocalEvent row has both the pause menu and an
// unlock and still lands on the hub. The endless, dailyBonus and freeRide rows carry stage 9,
// which in career would open the map, so the mode alone decides there.
TEST(GarageLanding, FollowsModeStageTopMenuAndUnlocks) {
    struct Case {
        Mode mode;
        int careerNumber;
        const char* topMenu;
        bool modeUnlocked;
        Landing landing;
    } cases[] = {
        {Mode::career, 2, "FinishGameMenu", false, Landing::careerMap},
        {Mode::career, 7, "", false, Landing::careerMap},
        {Mode::career, 1, "FinishGameMenu", false, Landing::mainMenu},  // the first stage
        {Mode::career, 5, "PauseGameMenu", false, Landing::mainMenu},   // left from the pause menu
        {Mode::career, 5, "FinishGameMenu", true, Landing::mainMenu},   // a mode newly unlocked
        {Mode::clubEvent, 0, "FinishGameMenu", false, Landing::clubHub},
        {Mode::clubLocalEvent, 9, "PauseGameMenu", true, Landing::clubHub},
        {Mode::endless, 9, "FinishGameMenu", false, Landing::mainMenu},
        {Mode::dailyBonus, 9, "FinishGameMenu", false, Landing::mainMenu},
        {Mode::freeRide, 9, "FinishGameMenu", false, Landing::mainMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " stage " + std::to_string(c.careerNumber) + " " +
                     c.topMenu);
        EXPECT_EQ(GarageSceneLoading::GetLanding(c.mode, c.careerNumber, c.topMenu, c.modeUnlocked), c.landing);
    }
}

// The rows fit a bar that starts at 35 and reaches the full background at 1000 xp times the level.
// For 500 xp at level 1 on a width of 300, half of the remaining 265 is added to 35, giving 167.5;
// for 1500 xp at level 3 on 435, half of 400 gives 235.
TEST(TopMenuBar, ExperienceBarWidth) {
    struct Case {
        int xp, level;
        float background, width;
    } cases[] = {{0, 1, 300, 35}, {1000, 1, 300, 300}, {500, 1, 300, 167.5f}, {3000, 3, 435, 435}, {1500, 3, 435, 235}};
    for (const Case& c : cases)
        EXPECT_NEAR(TopMenu::LevelBarWidth(c.xp, c.level, c.background), c.width, 1e-3) << c.xp << "/" << c.level;
}

// The tests edit the shared garage state in place and then ask the menu to redraw, so most cases
// need no clicking through the showroom.
class GarageMenusTest : public GarageFixture {
protected:
    MainMenu* Menu() { return MainMenu::instance().get(); }
    // Hands out the live list entry, not a copy, so what a test writes to it is what the menu
    // reads at its next refresh.
    Car& CarAt(int i) { return SharedMenuData::state().cars[static_cast<std::size_t>(i)]; }
    // Registers the level at which an item opens, which locks it for a player below that level; it
    // does not open anything itself. A type other than car or gameMode goes to the map list. Mode
    // and map names carry their variant, as in "endless oneWay" or "map1 day", so one variant can
    // be locked while its sibling stays open.
    void Unlock(LockManager::LockType type, const std::string& name, int level) {
        auto& list = type == LockManager::LockType::car        ? lockManager->carsUnlockData
                     : type == LockManager::LockType::gameMode ? lockManager->gameModesUnlockData
                                                               : lockManager->mapsUnlockData;
        list.push_back({name, level});
    }
};

TEST_F(GarageMenusTest, TheGarageOpensItsBarsAndTheMainMenu) {
    // The mode left over from the last race decides where the garage lands; endless leads to the
    // main menu whatever the stage.
    StaticValues::gameMode = Mode::endless;
    SetLevel(3, 1500);
    OpenGarage();
    EXPECT_EQ(Active(), "CarGarage");
    for (const char* scene : {"TopMenu", "TopMenu_Buttons", "MainMenu"}) EXPECT_TRUE(SceneOpen(scene)) << scene;
    ASSERT_TRUE(SharedMenuData::state().topMenu);
    TopMenu* top = SharedMenuData::state().topMenu.get();
    EXPECT_EQ(top->txtSilverCoinNumber->text(), CoinManager::GetSilverCoin());
    EXPECT_NE(top->txtLevelNumber->text().find("3"), std::string::npos);
    // The expected width is worked out from the live background's own size, so a layout change
    // does not break this check; the formula itself is pinned by the width table above.
    EXPECT_NEAR(top->levelBar->sizeDelta.x, TopMenu::LevelBarWidth(1500, 3, top->levelBarBG->sizeDelta.x), 1e-3);
    // Before the wallet is bound the bar keeps its balance texts and still shows the level.
    TopMenu::port().getSilverCoin = nullptr;
    // A marker text: if SetMenu wrote a balance without the wallet's getter, the marker would be
    // gone.
    top->txtSilverCoinNumber->setText("keep");
    SetLevel(4, 0);
    top->SetMenu();
    EXPECT_EQ(top->txtSilverCoinNumber->text(), "keep");
    EXPECT_NE(top->txtLevelNumber->text().find("4"), std::string::npos);
    // With no xp the bar stands at its minimum of 35, whatever the background's width.
    EXPECT_NEAR(top->levelBar->sizeDelta.x, 35, 1e-3);
    // The banner names the car on show.
    ASSERT_TRUE(SharedMenuData::state().graffitiMenu);
    EXPECT_EQ(SharedMenuData::state().graffitiMenu->carName->text(), "Pride Hatch");
}

// Ownership is decided first, then whether the car is open, by its own unlocked flag or by the
// level; an open car gets the panel for the currencies in its price, and a closed one gets the
// unlock panel.
TEST_F(GarageMenusTest, TheCentrePanelFollowsOwnershipUnlockAndLevel) {
    OpenGarage();
    ASSERT_TRUE(Menu());
    // Stage 4 lies between the two levels registered below, so Rio at 3 is reached and Saloon at 6
    // is not.
    StaticValues::careerNumber = 4;
    Unlock(LockManager::LockType::car, "Rio", 3);
    Unlock(LockManager::LockType::car, "Saloon", 6);
    // The price is given as silver, then gold; a zero means that currency is not asked for, which
    // is how the three buying panels are told apart.
    struct Case {
        const char* what;
        bool owned, unlocked;
        const char* car;
        ItemPrice price;
        const char* panel;
    } cases[] = {
        {"owned", true, false, "Rio", ItemPrice(100, 0), "DownMenu"},
        {"level reached, silver", false, false, "Rio", ItemPrice(12000, 0), "OnlySilver"},
        {"level reached, gold", false, false, "Rio", ItemPrice(0, 40), "OnlyGold"},
        {"level reached, both", false, false, "Rio", ItemPrice(9000, 30), "Silver_GoldPanel"},
        {"locked", false, false, "Saloon", ItemPrice(9000, 0), "UnlockPanel"},
        {"unlocked early", false, true, "Saloon", ItemPrice(9000, 0), "OnlySilver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The car is looked up by name so that the table does not depend on the order of the list.
        int index = 0;
        for (int i = 0; i < static_cast<int>(SharedMenuData::state().cars.size()); ++i)
            if (CarAt(i).name == c.car) index = i;
        Car& car = CarAt(index);
        car.owned = c.owned;
        car.unlocked = c.unlocked;
        car.cost = c.price;
        // Setting the index directly skips what browsing does on arrival, so SetCenterMenu has to
        // be called by hand, after the car's fields are in place.
        SharedMenuData::state().selectedCarIndex = index;
        Menu()->SetCenterMenu();
        Advance(0.6);  // the bottom buttons grow in or shrink away
        // Checks the four panels that must be hidden as well as the one that must show, so two
        // panels open at once would fail.
        for (const char* panel : {"DownMenu", "OnlySilver", "OnlyGold", "Silver_GoldPanel", "UnlockPanel"})
            EXPECT_EQ(Shown(std::string("MainMenu/Panels/") + panel), std::string(panel) == c.panel) << panel;
    }
    // The locked car's panel: its level, its key price and the key balance.
    EXPECT_EQ(Menu()->txtSilverBuyCost->text(), "\u00D79,000");
    // The last row left Saloon selected but unlocked early; clearing that flag closes it again,
    // since its level 6 is still above 4.
    Car& saloon = CarAt(SharedMenuData::state().selectedCarIndex);
    saloon.unlocked = false;
    saloon.unlockKeyNumber = 7;
    StaticValues::keyNumber = 3;
    Menu()->SetCenterMenu();
    // The key price carries a multiplication sign and the balance beside it does not.
    EXPECT_EQ(Menu()->txtUnlockKeyNumber->text(), "\u00D77");
    EXPECT_EQ(Menu()->txtCurrentKeyNumber->text(), "3");
}

// The bottom buttons grow in for an owned car and shrink away for another, as the car on show
// changes; the arrow back the way the player came fades in.
TEST_F(GarageMenusTest, TheBottomButtonsGrowAndShrinkAndTheArrowsFade) {
    OpenGarage();
    ASSERT_TRUE(Menu());
    Advance(0.6);
    engine::GameObject* down = Menu()->downMenu.get();
    ASSERT_TRUE(down);
    auto scale = [&] { return down->transform().localScale.x; };
    // Starts from an owned car with the buttons settled at full size, so the first change below is
    // a real shrink and not a panel that was hidden already.
    CarAt(SharedMenuData::state().selectedCarIndex).owned = true;
    Menu()->SetCenterMenu();
    Advance(0.6);
    ASSERT_TRUE(down->activeInHierarchy());
    EXPECT_FLOAT_EQ(scale(), 1);
    // The order matters: each row starts from the settled end of the one before, giving a shrink,
    // a growth and a second shrink.
    struct Change {
        bool owned, shownAtEnd;
    } changes[] = {{false, false}, {true, true}, {false, false}};
    for (const Change& st : changes) {
        SCOPED_TRACE(st.owned ? "owned" : "not owned");
        CarAt(SharedMenuData::state().selectedCarIndex).owned = st.owned;
        Menu()->SetCenterMenu();
        Advance(0.15);
        // Midway 0.15 s after the change, not at once.
        ASSERT_TRUE(down->activeInHierarchy()) << "changes at once instead of growing or shrinking";
        // The wide bounds ask only that the animation is under way, without tying the test to its
        // easing curve.
        EXPECT_GT(scale(), 0.05f);
        EXPECT_LT(scale(), 0.95f);
        Advance(0.6);
        // A shrink ends with the object switched off, not merely scaled down, so the final scale
        // is compared only when the buttons stay.
        EXPECT_EQ(down->activeInHierarchy(), st.shownAtEnd);
        if (st.shownAtEnd) EXPECT_FLOAT_EQ(scale(), 1);
    }
    // Browsing forward from the first car: the previous arrow comes back, fading in.
    ASSERT_EQ(SharedMenuData::state().selectedCarIndex, 0);
    EXPECT_FALSE(Shown("MainMenu/Panels/btnPreviousCar"));
    Click("MainMenu/Panels/btnNextCar");
    auto* fade = Menu()->previousCarBtn->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(fade);
    // The arrow already counts as shown while it is still almost transparent, so its opacity has
    // to be read from the canvas group.
    EXPECT_TRUE(Shown("MainMenu/Panels/btnPreviousCar"));
    Step();
    EXPECT_LT(fade->alpha, 0.5f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(fade->alpha, 1);
}

TEST_F(GarageMenusTest, BrowsingOntoAnOwnedCarEquipsItAndTheEndsHideTheArrows) {
    OpenGarage();
    ASSERT_TRUE(Menu());
    const int count = static_cast<int>(SharedMenuData::state().cars.size());
    ASSERT_EQ(count, 4);
    EXPECT_FALSE(Shown("MainMenu/Panels/btnPreviousCar"));
    EXPECT_TRUE(Shown("MainMenu/Panels/btnNextCar"));
    // Through the unowned cars to the owned Niva at the end of the list.
    for (int i = 1; i < count; ++i) {
        Click("MainMenu/Panels/btnNextCar");
        EXPECT_EQ(SharedMenuData::state().selectedCarIndex, i);
    }
    EXPECT_FALSE(Shown("MainMenu/Panels/btnNextCar"));
    EXPECT_TRUE(Shown("MainMenu/Panels/btnPreviousCar"));
    EXPECT_EQ(SharedMenuData::GetSelectedCar()->name, "Niva");
    // This is the stored car id, 4, and not the list index, which is 3 here.
    EXPECT_EQ(ExecDbQuery::GetSelectedCarId(), 4) << "stepping onto an owned car makes it the player's";
    // Past the end nothing moves.
    Menu()->NextBtn_Clicked();
    // The arrow is hidden at this point and cannot be clicked, so the handler was called directly;
    // the index must stay at 3.
    EXPECT_EQ(SharedMenuData::state().selectedCarIndex, count - 1);
}

TEST_F(GarageMenusTest, TheFreeCameraTurnsTheCarAndTheBackKeyReturnsToTheMenu) {
    OpenGarage();
    ASSERT_TRUE(Menu());
    Advance(0.5);
    Click("MainMenu/Panels/btnFreeCamera");
    // The menu name changes with the click itself, while the camera's state is read only after it
    // has had time to move.
    EXPECT_EQ(SharedMenuData::state().menuName, "FreeCameraMenu");
    EXPECT_FALSE(Shown("MainMenu/Panels"));
    EXPECT_TRUE(Shown("MainMenu/FreeCameraMenu/btnBack"));
    CameraRotate* orbit = SharedMenuData::state().camRotate.get();
    ASSERT_TRUE(orbit);
    Advance(1.5);
    EXPECT_EQ(orbit->cameraState, CameraRotate::CameraState::Free);
    // A drag over the showroom turns the camera; the wheel brings it nearer.
    const float yaw = orbit->xDeg, wanted = orbit->desiredDistance;
    // The pointer is put in place and a frame passes before the button goes down, so the jump from
    // its earlier position is not part of the drag.
    engine::Input::SetMousePosition({100, 200});
    Step();
    engine::Input::SetMouseButton(0, true);
    // Ten frames of 8 pixels make a drag of 80 to the right; the height stays the same, so only
    // the sideways turn is tested.
    for (int i = 1; i <= 10; ++i) {
        engine::Input::SetMousePosition({100.0f + i * 8, 200});
        Step();
    }
    engine::Input::SetMouseButton(0, false);
    Step();
    EXPECT_GT(orbit->xDeg, yaw + 5);
    engine::Input::AddScroll({0, 2});
    Step();
    // The wanted distance is compared, not the camera's actual one, so a single frame is enough
    // even if the camera glides there.
    EXPECT_LT(orbit->desiredDistance, wanted);
    // The back key leaves the free camera instead of asking to quit.
    Advance(1.5);
    // Held for one frame and then released, so the menu sees a single press.
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Step(2);
    EXPECT_EQ(SharedMenuData::state().menuName, "MainMenu");
    EXPECT_TRUE(Shown("MainMenu/Panels/DownMenu/btnStart"));
    EXPECT_EQ(orbit->cameraState, CameraRotate::CameraState::Locked);
}

// The free camera's picture: the controls give way to the game's logo while it is taken, the
// share (picture and text) lands in a folder of the data folder, and the player is told which.
TEST_F(GarageMenusTest, TheFreeCameraSharesAPictureAndSaysWhereItWent) {
    namespace fs = std::filesystem;
    OpenGarage();
    ASSERT_TRUE(Menu());
    Advance(0.5);
    Click("MainMenu/Panels/btnFreeCamera");
    Advance(1.5);
    Click("MainMenu/FreeCameraMenu/btnCaptureScreen");
    // The capture runs over several frames: right after the click it is still unfinished, and the
    // controls return once the flag is set.
    EXPECT_FALSE(Menu()->captureScreenCompleted);
    EXPECT_FALSE(Shown("MainMenu/FreeCameraMenu"));
    EXPECT_TRUE(Shown("MainMenu/FreeCameraLogo"));
    Advance(0.5);
    EXPECT_TRUE(Menu()->captureScreenCompleted);
    EXPECT_TRUE(Shown("MainMenu/FreeCameraMenu/btnBack"));
    EXPECT_FALSE(Shown("MainMenu/FreeCameraLogo"));

    std::vector<fs::path> shares;
    for (const auto& e : fs::directory_iterator(platform::ShareSheet::OutboxFolder())) shares.push_back(e.path());
    // Holds only if the outbox was empty when the test began; it is an assertion because the first
    // entry is used below.
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_GT(fs::file_size(shares[0] / "KorvandTraffic.png"), 0u);
    std::ostringstream text;
    // Reads the whole file in one go. A missing or empty file leaves the text empty, and the
    // search below then fails.
    text << std::ifstream(shares[0] / "text.txt").rdbuf();
    EXPECT_NE(text.str().find("?ad=ShareGarage"), std::string::npos) << text.str();
    engine::GameObject* note = engine::GameObject::Find("SharedNote/Panel/txtFolder");
    ASSERT_TRUE(note) << "the player is not told where the share went";
    const std::string shown = note->GetComponent<engine::Text>()->text();
    const std::string name = shares[0].filename().string();
    // Only the end of the message is compared, so the wording and the path before the folder's
    // name may change freely.
    EXPECT_EQ(shown.substr(shown.size() - name.size()), name);
    // The note goes by itself.
    Advance(6);
    EXPECT_FALSE(engine::GameObject::Find("SharedNote"));
}

TEST_F(GarageMenusTest, AOneCarListShowsNoArrows) {
    // The rows are removed before the garage opens, because the car list is built then. The one
    // car left is both first and last, so both arrows have to go.
    db->Exec("DELETE FROM A WHERE a <> 1");
    OpenGarage();
    ASSERT_TRUE(Menu());
    ASSERT_EQ(SharedMenuData::state().cars.size(), 1u);
    EXPECT_FALSE(Shown("MainMenu/Panels/btnPreviousCar"));
    EXPECT_FALSE(Shown("MainMenu/Panels/btnNextCar"));
}

TEST_F(GarageMenusTest, TheTabsShareOneDebounceAndOpenOneMenuAtATime) {
    OpenGarage();
    TopMenu_Buttons* tabs = SharedMenuData::state().topMenu_Buttons.get();
    ASSERT_TRUE(tabs);
    Advance(0.5);
    Click("TopMenu_Buttons/Tabs/btnSetting");
    EXPECT_TRUE(tabs->isSettingMenuOpen);
    // The wait is capped at 0.25 s so that the next click still falls inside the 0.3 s window.
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("SettingMenu"); }, 0.25));
    // Another tab within 0.3 s of the accepted click is ignored.
    tabs->btnProfile_Click(false);
    EXPECT_FALSE(tabs->isProfileMenuOpen);
    // Later it opens, releasing the settings tab and closing its menu.
    Advance(0.4);
    // At least 0.4 s have passed since the settings click by now, so the window is over however
    // long the wait above took.
    tabs->btnProfile_Click(false);
    EXPECT_TRUE(tabs->isProfileMenuOpen);
    EXPECT_FALSE(tabs->isSettingMenuOpen);
    // Closing takes a while: the flags change with the click, but the old menu's scene goes later.
    Advance(1);
    EXPECT_FALSE(SceneOpen("SettingMenu"));
    // A forced click runs whatever the time since the last one.
    Step(2);
    tabs->btnProfile_Click(true);
    // The profile tab was open, so a click on it toggles it shut.
    EXPECT_FALSE(tabs->isProfileMenuOpen);
    // The settings panel knows the tab bar is there.
    EXPECT_TRUE(Setting::TabBarRegistered());
}

TEST_F(GarageMenusTest, AFreshCareerShowsOnlyTheCareerTile) {
    StaticValues::careerNumber = 0;
    OpenGarage();
    // Loads the menu straight over the garage instead of clicking through to it; the frames that
    // follow let it set itself up.
    engine::SceneManager::LoadScene("SelectGameModeMenu", engine::LoadSceneMode::Additive);
    Step(3);
    for (const char* tile : {"EndlessParent", "TimeTrailParent", "FreeRideParent", "DailyBonusParent"})
        EXPECT_FALSE(Shown(std::string("SelectGameModeMenu/") + tile)) << tile;
    EXPECT_TRUE(Shown("SelectGameModeMenu/CareerParent"));
    // No tile was pressed: opening the menu is enough to settle on career when nothing else is
    // offered.
    EXPECT_EQ(StaticValues::gameMode, Mode::career);
}

TEST_F(GarageMenusTest, ALockedDirectionFallsBackToTheOpenOneAndIsStored) {
    StaticValues::careerNumber = 3;
    Unlock(LockManager::LockType::gameMode, "endless oneWay", 5);
    Unlock(LockManager::LockType::gameMode, "timeTrail oneWay", 5);
    Unlock(LockManager::LockType::gameMode, "timeTrail twoWay", 5);
    // 0 stands for oneWay and 1 for twoWay. Storing the locked direction before the menu loads
    // makes it the remembered choice that has to be replaced.
    engine::PlayerPrefs::SetInt("LastGameModeDirection", 0);
    OpenGarage();
    engine::SceneManager::LoadScene("SelectGameModeMenu", engine::LoadSceneMode::Additive);
    Step(3);
    SelectGameMode* menu = SelectGameMode::instance().get();
    ASSERT_TRUE(menu);
    SelectGameModeEnum endless;
    endless.gameMode = Mode::endless;
    menu->btnGameMode_Click(endless);
    EXPECT_EQ(menu->lastGameModeDirection, StaticValues::GameModeDirection::twoWay);
    // The default 0 is the locked direction's own value, so a fallback that was never stored would
    // fail here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastGameModeDirection", 0), 1);
    EXPECT_TRUE(menu->btnNextStep->activeSelf());
    // Both directions locked: the disabled next step, no direction, no best score.
    SelectGameModeEnum timeTrail;
    timeTrail.gameMode = Mode::timeTrail;
    menu->btnGameMode_Click(timeTrail);
    EXPECT_FALSE(menu->btnNextStep->activeSelf());
    EXPECT_TRUE(menu->btnNextStepDiactive->activeSelf());
    EXPECT_FALSE(menu->highScoreObject->activeSelf());
    EXPECT_FALSE(menu->txtGameModeDirection->enabled());
    // The mode is remembered even though it cannot be started in either direction.
    EXPECT_EQ(SelectGameMode::lastStoredGameMode(), static_cast<int>(Mode::timeTrail));
}

TEST_F(GarageMenusTest, ALockedDayFallsBackToNightAndARandomLightCannotStart) {
    StaticValues::careerNumber = 2;
    StaticValues::gameMode = Mode::endless;
    // Only the day variant is given a level, 4 against stage 2, so night on the same map remains
    // as the way out.
    Unlock(LockManager::LockType::map, "map1 day", 4);
    OpenGarage();
    engine::SceneManager::LoadScene("SelectMapMenu", engine::LoadSceneMode::Additive);
    Step(3);
    auto* menu = engine::GameObject::FindObjectOfType<SelectMap>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->lastMap, SceneLoading::Map::map1);
    EXPECT_EQ(menu->lastLight, SceneLoading::Light::night);
    // The fallback is kept in two places, the stored preference and the running game's light, and
    // both must agree with the menu.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastLight", 0), 2);
    EXPECT_EQ(StaticValues::light, SceneLoading::Light::night);
    EXPECT_TRUE(menu->btnStart->activeSelf());
    // The menu takes up the stored light when it opens, so it has to be unloaded and loaded again,
    // with the new value written in between.
    engine::SceneManager::UnloadScene("SelectMapMenu");
    engine::PlayerPrefs::SetInt("LastLight", 0);
    engine::SceneManager::LoadScene("SelectMapMenu", engine::LoadSceneMode::Additive);
    Step(3);
    // The earlier pointer belonged to the unloaded scene and must not be used again.
    menu = engine::GameObject::FindObjectOfType<SelectMap>();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->btnStart->activeSelf());
    EXPECT_TRUE(menu->btnCannotStart->activeSelf());
    // After back, map presses are ignored.
    menu->btnBack_Click();
    // A map other than the chosen map1 is pressed, so that a press getting through would show.
    SelectMapEnum map3;
    map3.mapName = SceneLoading::Map::map3;
    menu->btMap_Click(map3);
    EXPECT_EQ(menu->lastMap, SceneLoading::Map::map1);
}

}  // namespace
