// The upgrade menu played by mouse: buying levels with silver, a timed level's window and
// countdown, finishing it with gold, the full panel, and the finished-upgrade windows.
#include <gtest/gtest.h>

#include <regex>

#include "engine/scene/Prefabs.h"
#include "game/core/StaticValues.h"
#include "game/economy/CoinManager.h"
#include "game/garage/DelayUpgradeWindow.h"
#include "game/garage/TimeToUpgradeCalculate.h"
#include "game/garage/Upgrade.h"
#include "game/garage/UpgradeCompleteManager.h"
#include "game/garage/UpgradeCompletedWindow.h"
#include "game/garage/UpgradeItem.h"
#include "game/garage/UpgradeMenu.h"
#include "game/garage/UpgradeMenuPanel.h"
#include "game/race/SceneLoader.h"
#include "game/ui/WindowManager.h"
#include "platform/TrustedClock.h"
#include "tests/support/GarageFixture.h"

namespace {

// Each test starts from a garage with the upgrade menu open, 100000 silver, 50 gold and four
// statistic rows of car 1 at level 0. The tests press the menu's buttons, let game time pass, then
// compare three things that must agree: the labels on screen, the selected car in memory and the
// stored row.
class UpgradeMenuTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // The trusted clock starts at a whole second because finish times are stored without
        // fractions. It then runs on the fixture's clock, so Advance moves an upgrade's wait
        // without any real waiting. The lambda holds its own copy of clock and does not depend on
        // the test object.
        platform::TrustedClock::Use(
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()),
            [c = clock] { return c->Now(); });
        // Car 1 (class "C"): speed +9 km/h a level, the other three as they come.
        struct R {
            long long id, type;
            const char *amount, *display;
            int cost;
        };
        // Columns in order: row id, car id, statistic type, level, amount per level, price,
        // highest level, finish time, done flag, displayed amount. The rows must be in before
        // OpenGarage, since the menu's first figures are read from them.
        for (R r : {R{1, 0, "9", "0", 500}, R{2, 1, "0.5", "-0.2", 600}, R{3, 2, "30", "0", 700},
                    R{4, 3, "1.1", "-0.5", 800}})
            db->Insert(
                "B", {r.id, 1LL, std::to_string(r.type), std::string("0"), std::string(r.amount),
                      std::to_string(r.cost), std::string("5"), std::string("2000-01-01 00:00:00"),
                      std::string("True"), std::string(r.display)});
        Upgrade::ConnectResourceManager();
        // The window manager is kept in state that outlives a single test, so it is created only
        // when none is there. DontDestroyOnLoad lets it survive the scene changes that some tests
        // make.
        if (!GameManager::state().windowManager) {
            engine::GameObject* w = engine::GameObject::Create("WindowManager");
            engine::Object::DontDestroyOnLoad(w);
            GameManager::state().windowManager = w->AddComponent<WindowManager>();
        }
        // The tests count from these two balances: 100000 - 1500 silver after two speed levels, 50
        // - 5 gold after finishing level 3.
        CoinManager::SetSilverCoinNumber(100000, false);
        CoinManager::SetGoldCoinNumber(50, false);
        OpenGarage();
        Click("MainMenu/Panels/DownMenu/btnUpgradeMenu");
        // A failed ASSERT here leaves SetUp early, and GoogleTest then skips the test body, so no
        // test runs against a missing menu.
        ASSERT_TRUE(WaitFor([] { return UpgradeMenu::instance().get() != nullptr; }, 2));
        Step(3);
    }
    // The clock is reset before the fixture is torn down, because the installed reader still uses
    // the fixture's clock.
    void TearDown() override {
        platform::TrustedClock::Reset();
        GarageFixture::TearDown();
    }
    static std::string Item(const std::string& part) { return "UpgradeMenu/SpeedItem/" + part; }
    static UpgradeItem* Speed() {
        return engine::GameObject::Find("UpgradeMenu/SpeedItem")->GetComponent<UpgradeItem>();
    }
    // Reads the row into a fresh Upgrade, so a test sees what was saved and not what the menu's
    // component holds. A failed load is reported but does not stop the test; the default values
    // come back.
    static Upgrade Stored(int id) {
        Upgrade u;
        EXPECT_TRUE(u.LoadUpgradeById(id));
        return u;
    }
    // Presses the speed item's button once and lets 0.6 s of game time pass, so the effects of one
    // purchase are there before the next press or check.
    void Buy() {
        Click(Item("btnUpgrade"));
        Advance(0.6);
    }
    // In metres per second, while the labels show km/h: a level of 9 km/h adds 9 / 3.6 = 2.5 here.
    static float TopSpeed() { return SharedMenuData::GetSelectedCar()->maxSpeed; }
};

TEST_F(UpgradeMenuTest, LevelsOneAndTwoActAtOnceAndTheThirdWaitsWithItsWindow) {
    EXPECT_EQ(UpgradeMenu::instance()->txtCarName->text(), "Pride Hatch");
    EXPECT_EQ(Speed()->txtUpgradeCost->text(), "500");
    EXPECT_EQ(Speed()->txtCurrentValue->text(), "180 K m h");
    EXPECT_EQ(Speed()->txtUpgradedValue->text(), "189 K m h");
    // Starting values are taken before the first purchase, so the checks below measure only what
    // the purchases change.
    const float speed0 = TopSpeed();
    const int xp0 = StaticValues::xp;
    const std::string power0 = UpgradeMenu::instance()->txtPower->text();
    Buy();
    Buy();
    EXPECT_NEAR(TopSpeed(), speed0 + 2 * 9 / 3.6f, 1e-3);
    EXPECT_NE(UpgradeMenu::instance()->txtPower->text(), power0);
    // The price doubles with each level: 500 and then 1000 are paid, and the next one on the label
    // is 2000.
    EXPECT_EQ(StaticValues::silverCoinNo, 100000 - 500 - 1000);
    EXPECT_EQ(StaticValues::xp, xp0 + 200);
    EXPECT_EQ(Stored(1).upgradeLevel, 2);
    EXPECT_EQ(Speed()->txtUpgradeCost->text(), "2000");
    // The stars are counted from zero: at level 2, star 1 is the last filled one and star 2 the
    // first empty one.
    EXPECT_EQ(Speed()->stars[1]->color, Speed()->filledStarColor);
    EXPECT_NE(Speed()->stars[2]->color, Speed()->filledStarColor);
    // The third level waits 75 minutes: the figures stay, the window and countdown come.
    const std::string power2 = UpgradeMenu::instance()->txtPower->text();
    Buy();
    EXPECT_NEAR(TopSpeed(), speed0 + 2 * 9 / 3.6f, 1e-3);
    EXPECT_EQ(UpgradeMenu::instance()->txtPower->text(), power2);
    EXPECT_EQ(Stored(1).upgradeLevel, 2);
    // A cleared done flag together with the old level is how a waiting upgrade is stored.
    EXPECT_FALSE(Stored(1).isUpgraded);
    EXPECT_TRUE(Shown("UpgradeMenu/SpeedItem/DelayPanel"));
    EXPECT_FALSE(Speed()->itemButton->interactable());
    EXPECT_EQ(Speed()->txtUpgradeCost->text(), UpgradeItem::kWaitingText);
    EXPECT_EQ(Speed()->txtUpNowCost->text(), "\u00D75");  // 75 minutes: five quarter hours
    ASSERT_TRUE(WaitFor(
        [] { return engine::GameObject::FindObjectOfType<DelayUpgradeWindow>() != nullptr; }, 1));
    DelayUpgradeWindow* w = engine::GameObject::FindObjectOfType<DelayUpgradeWindow>();
    // A little time has passed since the purchase, so slightly less than 75 minutes remain, and
    // the whole minutes are cut down to 74, not rounded.
    EXPECT_EQ(w->timeToUpTXT->persianText, "74  دقیقه صبر کن");
    // The window writes a plain letter X before the price, while the item's label uses the
    // multiplication sign.
    EXPECT_EQ(w->cost->text(), "X5");
    // A minute later the countdown has moved on.
    Advance(61);
    // The countdown puts seconds before minutes, so 73 is the minutes part. The seconds are left
    // open because the time spent waiting for the window varies.
    EXPECT_TRUE(std::regex_match(Speed()->timeToUpgradeCalc->pt->persianText,
                                 std::regex("\\d\\d:73  ثانیه")))
        << Speed()->timeToUpgradeCalc->pt->persianText;
}

TEST_F(UpgradeMenuTest, FinishingNowCostsGoldAndAFailedPaymentChangesNothing) {
    // The fields are row id, level, price, finish time and done flag. This changes only the table;
    // without the LoadUpgrade that follows, the item would still hold level 0 and the next Buy
    // would be for level 1.
    ExecDbQuery::UpdateUpgrade({1, 2, 2000, "2000-01-01T00:00:00", true});
    Speed()->upgradeScript->LoadUpgrade();
    Buy();  // level 3 waits 75 minutes
    ASSERT_TRUE(WaitFor(
        [] { return engine::GameObject::FindObjectOfType<DelayUpgradeWindow>() != nullptr; }, 1));
    // Not enough gold: the no-coins window, and the wait goes on.
    CoinManager::SetGoldCoinNumber(4, false);
    Click(engine::GameObject::FindObjectOfType<DelayUpgradeWindow>()
              ->gameObject()
              ->transform()
              .Find("Panel/btnUpgradeNow")
              ->gameObject());
    Advance(0.5);
    EXPECT_EQ(StaticValues::goldCoinNo, 4);
    EXPECT_FALSE(Stored(1).isUpgraded);
    EXPECT_EQ(Stored(1).upgradeLevel, 2);
    // With the gold it is done at once and the figures follow.
    CoinManager::SetGoldCoinNumber(50, false);
    // Taken after the refused payment, so the later check expects exactly one level more, 2.5 m/s.
    const float before = TopSpeed();
    // This goes through the item's own handler, where the refused attempt went through the
    // window's button. Only seconds have passed, so the price is still five coins: 50 - 5 = 45.
    Speed()->UpgradeNowBtn_Cliced();
    Advance(0.5);
    EXPECT_EQ(StaticValues::goldCoinNo, 45);
    EXPECT_TRUE(Stored(1).isUpgraded);
    EXPECT_EQ(Stored(1).upgradeLevel, 3);
    EXPECT_NEAR(TopSpeed(), before + 9 / 3.6f, 1e-3);
    EXPECT_FALSE(Shown("UpgradeMenu/SpeedItem/DelayPanel"));
    EXPECT_TRUE(Speed()->itemButton->interactable());
    // A second press after the wait is over charges nothing.
    Speed()->UpgradeNowBtn_Cliced();
    EXPECT_EQ(StaticValues::goldCoinNo, 45);
    EXPECT_EQ(Stored(1).upgradeLevel, 3);
}

TEST_F(UpgradeMenuTest, TheDelayedWindowOutlivingTheMenuTouchesNothing) {
    Buy();
    Buy();
    Buy();  // the third level waits; its window is queued
    ASSERT_TRUE(WaitFor(
        [] { return engine::GameObject::FindObjectOfType<DelayUpgradeWindow>() != nullptr; }, 1));
    DelayUpgradeWindow* w = engine::GameObject::FindObjectOfType<DelayUpgradeWindow>();
    // Keeps the window alive when its scene goes, which sets up the case under test: a window
    // whose menu and item no longer exist.
    engine::Object::DontDestroyOnLoad(w->gameObject());
    engine::SceneManager::UnloadSceneAsync("UpgradeMenu");
    // Unloading is asynchronous, so the test waits until the menu's instance is gone before it
    // presses anything.
    ASSERT_TRUE(WaitFor([] { return UpgradeMenu::instance().get() == nullptr; }, 1));
    EXPECT_FALSE(GameManager::state().resourceManager->selectedUpgradeItem);
    // The 50 coins would cover the price of 5, so an unchanged balance shows that the call stopped
    // for want of an item and not for want of gold.
    const int gold = StaticValues::goldCoinNo;
    w->UpgradeNow();
    Advance(0.5);
    EXPECT_EQ(StaticValues::goldCoinNo, gold);
    EXPECT_FALSE(Stored(1).isUpgraded);
}

TEST_F(UpgradeMenuTest, TheMaximumLevelShowsTheFullPanelAndAFullyUpgradedCarIsNoticed) {
    for (int id = 1; id <= 4; ++id)
        ExecDbQuery::UpdateUpgrade({id, 4, 8000, "2000-01-01T00:00:00", true});
    // The items loaded their rows when the menu opened, so each must read its row again to see
    // level 4.
    for (const char* item : {"SpeedItem", "AccelarationItem", "SteeringItem", "BrakeItem"})
        engine::GameObject::Find(std::string("UpgradeMenu/") + item)
            ->GetComponent<UpgradeItem>()
            ->upgradeScript->LoadUpgrade();
    Buy();
    EXPECT_EQ(Stored(1).upgradeLevel, 4);  // level 5 waits
    // For this class C car, level 5 waits 75 * (5 - 2) = 225 minutes, fifteen quarter hours, so
    // finishing now takes 15 of the 50 gold coins.
    Speed()->UpgradeNowBtn_Cliced();
    Advance(0.6);
    EXPECT_EQ(Stored(1).upgradeLevel, 5);
    EXPECT_TRUE(Shown("UpgradeMenu/SpeedItem/FullUpPanel"));
    EXPECT_FALSE(Speed()->itemButton->interactable());
    EXPECT_EQ(Speed()->txtUpgradedValue->text(), UpgradeItem::kFullText);
    // With no further level to preview, the bar for the next value has the same width as the
    // current one.
    EXPECT_FLOAT_EQ(Speed()->increaseAmountBar->sizeDelta.x,
                    Speed()->currentAmountBar->sizeDelta.x);
    EXPECT_LT(UpgradeMenu::instance()->fullUpgradeTime, 0);  // three statistics are still short
    for (const char* item : {"AccelarationItem", "SteeringItem", "BrakeItem"}) {
        UpgradeItem* it = engine::GameObject::Find(std::string("UpgradeMenu/") + item)
                              ->GetComponent<UpgradeItem>();
        ExecDbQuery::UpdateUpgrade({it->upgradeScript->id, 5, 8000, "2000-01-01T00:00:00", true});
        it->upgradeScript->LoadUpgrade();
    }
    // The three rows were written straight to the table, so the speed item is applied once more to
    // make the menu look at the whole car again.
    Speed()->ApplyUprade();
    EXPECT_GT(UpgradeMenu::instance()->fullUpgradeTime, 0);
    // Back to the main menu.
    Click("UpgradeMenu/btnBack");
    Advance(0.5);
    EXPECT_TRUE(SceneOpen("MainMenu"));
    EXPECT_FALSE(SceneOpen("UpgradeMenu"));
}

TEST_F(UpgradeMenuTest, TheRaceCarGoesAsFastAsItsUpgrades) {
    const float stock = TopSpeed();
    Buy();
    Buy();
    Click("UpgradeMenu/btnBack");
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("MainMenu") && !SceneOpen("UpgradeMenu"); }, 2));
    StartRace(Mode::endless, Direction::oneWay);
    ASSERT_TRUE(
        WaitFor([] { return SceneLoader::instance() && SceneLoader::instance()->player; }, 10));
    // Two levels are worth 5 m/s over the stock speed. Counting them a second time on the way into
    // the race would give 10 and fail here.
    EXPECT_NEAR(SharedMenuData::state().ingameCar.maxSpeed, stock + 2 * 9 / 3.6f, 1e-3);
    EXPECT_EQ(SharedMenuData::state().ingameCar.speedUpgradeLevel, 2);
}

TEST_F(UpgradeMenuTest, FromTheCareerMapTheMenuClosesBackToTheMap) {
    // SetUp always enters through the main menu, so that visit is closed first and the menu is
    // opened again from the map.
    Click("UpgradeMenu/btnBack");
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("MainMenu") && !SceneOpen("UpgradeMenu"); }, 2));
    engine::SceneManager::LoadScene("CareerMenu", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("CareerMenu"); }, 2));
    Step(3);
    Click("CareerMenu/btnUpgradeCar");
    ASSERT_TRUE(WaitFor([] { return UpgradeMenu::instance().get() != nullptr; }, 2));
    Step(3);
    EXPECT_TRUE(UpgradeMenu::instance()->comeFromCareer);
    // The map is closed while the upgrade menu is open, so the back button has to load it again
    // and not merely uncover it.
    EXPECT_FALSE(SceneOpen("CareerMenu"));
    EXPECT_EQ(SharedMenuData::state().topMenuName, "UpgradeMenu");
    Click("UpgradeMenu/btnBack");
    ASSERT_TRUE(
        WaitFor([this] { return SceneOpen("CareerMenu") && !SceneOpen("UpgradeMenu"); }, 2));
}

TEST_F(UpgradeMenuTest, TwoFinishedUpgradesAreAnnouncedNewestFirstAndSurplusCopiesCloseUnseen) {
    ResourceManager* rm = GameManager::state().resourceManager.get();
    // Rows 2 and 4 are acceleration and brake. The later entry counts as the newer one, so brake
    // must be announced first.
    rm->completedUpgrades = {UpgradeDelay{true, "", 2}, UpgradeDelay{true, "", 4}};
    auto* watcher = engine::GameObject::FindObjectOfType<UpgradeCompleteManager>();
    ASSERT_TRUE(watcher);
    std::vector<std::string> shown;
    // Runs for up to 480 steps and stops early only at a third announcement. Looking on after the
    // second is what would reveal a surplus window.
    for (int i = 0; i < 8 * 60 && shown.size() < 3; ++i) {
        Step();
        // A window that is already closing, or one with row id 0 and so no upgrade to announce, is
        // not counted.
        if (auto* w = engine::GameObject::FindObjectOfType<UpgradeCompletedWindow>();
            w && !w->IsBeingDestroyed() && w->upgradeDelay.upId != 0) {
            // The same window is found again on later steps, so a text is recorded only when it
            // differs from the last one.
            if (shown.empty() || shown.back() != w->description->persianText) {
                shown.push_back(w->description->persianText);
                EXPECT_EQ(w->txtCarName->text(), "Pride Hatch");
                w->CloseWindow();
            }
        }
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "ارتقا ترمز تمام شد");
    EXPECT_EQ(shown[1], "ارتقا شتاب تمام شد");
    EXPECT_TRUE(rm->completedUpgrades.empty());
}

}  // namespace
