/*
 * Opens the daily race menu as a scene and reads what it shows: the strip of five days, the race's
 * map, light, direction, car and prize, and either the start button or a countdown. SetUp hangs
 * the manager and its clock under the persistent GameManager object before the menu opens, because
 * the menu draws its content from them. The tests on the buttons stop the clock's coroutines and
 * set giftState by hand, then let time pass so that the menu picks the state up.
 */
#include <gtest/gtest.h>

#include "game/economy/DailyBonusManager.h"
#include "game/economy/DailyBonusMenu.h"
#include "tests/game/economy/EconomyUiFixture.h"

namespace {

class DailyBonusMenuTest : public EconomyUiFixture {
protected:
    void SetUp() override {
        EconomyUiFixture::SetUp();
        db_->InsertCar(18, "Arash", "Barsam", "false", "false");
        using testdb::Plain;
        db_->Insert("E", {1LL, 18LL, 7LL, Plain("Arash Barsam Tire1"), Plain("-"), Plain("true"),
                          Plain("true")});
        db_->Insert("F", {1LL, 18LL, 0LL, Plain("Arash Barsam Spoiler1"), Plain("-"), Plain("true"),
                          Plain("true")});
        db_->Insert("D", {1LL, 18LL, 3LL, Plain("none"), Plain("-"), Plain("true"), Plain("true"),
                          Plain("False"), Plain("0")});
        engine::GameObject* daily = engine::GameObject::Create("DailyBonusManager", manager);
        dailyManager = daily->AddComponent<DailyBonusManager>();
        time = daily->AddComponent<DailyBonusTimeManager>();
        dailyManager->timeManager = time;
        DailyBonusMissionDef def;
        def.mission = "DailyStage";
        def.careerDescription = "در ۹۰ ثانیه ۲۰٬۰۰۰ امتیاز بگیر";
        def.car.carId = 18;
        def.car.colors = {6};
        // With a single stage the draw has no choice, so the car is 18 in every run and its name
        // can be asserted.
        dailyManager->dailyBonusMissions = {def};
        time->giftData.keyBasePrize = 2;
        time->giftData.coinBase1 = 100;
        time->giftData.coinBase2 = 150;
        time->giftData.dailyIndex = 1;
        time->giftData.dailyMax = 30;
        // These statics must be set before the menu opens; the map, light and direction labels and
        // the map icon are checked against them.
        StaticValues::mapName = SceneLoading::Map::map3;
        StaticValues::light = SceneLoading::Light::night;
        StaticValues::gameModeDirection = StaticValues::GameModeDirection::twoWay;
        Step(1);  // the manager registers itself
    }
    DailyBonusMenu* Menu() {
        // Null means that the scene did not load in time, so callers assert on the result before
        // using it. The extra step gives the new menu a frame to fill its fields.
        if (!Open("DailyBonusMenu")) return nullptr;
        Step(1);
        return engine::GameObject::Find("DailyBonusMenu")->GetComponent<DailyBonusMenu>();
    }
    DailyBonusManager* dailyManager = nullptr;
    DailyBonusTimeManager* time = nullptr;
};

TEST_F(DailyBonusMenuTest, TheStripTodaysRaceAndItsPrize) {
    time->StopAllCoroutines();  // the clock stays where the test puts it
    time->giftState = DailyBonusTimeManager::GiftState::GiftAvailable;
    DailyBonusMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    // Day 1: the first two slots are hidden, today stands in the third.
    EXPECT_FALSE(menu->dailyBonusItems[0]->gameObject()->activeSelf());
    EXPECT_FALSE(menu->dailyBonusItems[1]->gameObject()->activeSelf());
    // With dailyIndex 1 the strip holds days 0, 0, 1, 2, 3. Slot 2 is therefore day 1, paying the
    // first coin base of 100, and slot 4 is day 3, a key day paying 3.
    DailyBonusItem* today = menu->dailyBonusItems[2].get();
    EXPECT_EQ(today->txtHeader->persianText, "روز 1");
    EXPECT_EQ(today->txtCoinPrize->text(), "100");
    EXPECT_EQ(menu->dailyBonusItems[4]->txtHeader->persianText, "روز 3");
    EXPECT_TRUE(menu->dailyBonusItems[4]->keyPrizeObject->activeSelf());
    EXPECT_EQ(menu->dailyBonusItems[4]->txtKeyPrize->text(), "3");
    EXPECT_EQ(menu->txtMapName->persianText, "کوهستانی");
    EXPECT_EQ(menu->txtLightName->persianText, "شب");
    EXPECT_EQ(menu->txtGameModeDirection->persianText, "دو طرفه");
    EXPECT_TRUE(menu->map3Icon->activeSelf());
    EXPECT_FALSE(menu->map1Icon->activeSelf());
    EXPECT_EQ(menu->carName->text(), "Arash Barsam");
    EXPECT_EQ(menu->txtDailyBonusPrize_silver->text(), "×100");
    EXPECT_EQ(menu->txtMissionDetail->persianText, "در ۹۰ ثانیه ۲۰٬۰۰۰ امتیاز بگیر");
    // The buttons are read only after more than a second, once the menu has had time to react to
    // the clock's state.
    Advance(1.2);
    EXPECT_TRUE(menu->btnStartRace->activeSelf());
    EXPECT_FALSE(menu->btnCannotStart->activeSelf());
}

TEST_F(DailyBonusMenuTest, TheCountdownOrTheConnectingText) {
    time->StopAllCoroutines();
    time->giftState = DailyBonusTimeManager::GiftState::TimerOn;
    // 90061 seconds are 25 hours, 1 minute and 1 second. The label drops whole days, so it reads
    // 01:01:01 and not 25:01:01.
    time->giftData.remainTime = std::chrono::seconds(90061);
    DailyBonusMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    Advance(1.2);
    EXPECT_FALSE(menu->btnStartRace->activeSelf());
    EXPECT_TRUE(menu->btnCannotStart->activeSelf());
    EXPECT_EQ(menu->txtLeftTimer->text(), "01:01:01");
    // While the report of a taken race is under way there is no countdown to show, so the same
    // label carries the connecting text.
    time->giftState = DailyBonusTimeManager::GiftState::SendGiftReceived;
    Advance(1.2);
    EXPECT_EQ(menu->txtLeftTimer->text(), DailyBonusMenu::kConnecting);
}

TEST_F(DailyBonusMenuTest, TheBackButtonActsOnceAndReturnsToTheModeMenu) {
    // The back button needs a scene of this name to go to; an empty one is enough to see the
    // change happen.
    engine::SceneCatalog::Register("SelectGameModeMenu", [](engine::Scene&) {});
    DailyBonusMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    menu->btnBack_Click();
    menu->btnStart_Click();  // locked by the first press
    // Scene changes spread over frames, so the test waits first for the new scene to be loaded and
    // then for the old one to be gone.
    ASSERT_TRUE(RunUntil(
        [] { return engine::SceneManager::GetSceneByName("SelectGameModeMenu").isLoaded(); }));
    ASSERT_TRUE(RunUntil(
        [] { return !engine::SceneManager::GetSceneByName("DailyBonusMenu").isLoaded(); }));
}

}  // namespace
