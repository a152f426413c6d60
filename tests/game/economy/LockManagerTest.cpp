/*
 * Checks how career stages unlock cars, maps and game modes, and how each unlock is announced. The
 * fixture fills a LockManager with small lists of names and levels, and a test then moves the
 * career stage and looks at the lock overlays or at the announcement window. Announcements come
 * one window at a time, and the stage last announced is stored separately for cars (m6), modes
 * (m7) and maps (m8), so a repeated stage stays quiet.
 */
#include <gtest/gtest.h>

#include "engine/scene/Prefabs.h"
#include "game/economy/GameModeLockController.h"
#include "game/economy/ItemUnlockedWindow.h"
#include "game/economy/LockManager.h"
#include "game/economy/MapLockController.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using LT = LockManager::LockType;

class LockManagerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The window is built in code with only the objects and texts the tests read, so no prefab
        // file is needed. It has to be registered before an announcement asks for it by name.
        engine::Prefabs::Register("TestUnlockWindow", [](engine::GameObject& root) {
            auto* w = root.AddComponent<ItemUnlockedWindow>();
            auto* car = engine::GameObject::Create("Car", &root);
            w->carUnlocked = car;
            w->txtCarName = engine::GameObject::Create("Name", car)->AddComponent<PersianText>();
            auto* item = engine::GameObject::Create("Item", &root);
            w->itemUnlocked = item;
            w->txtItemDescription =
                engine::GameObject::Create("Text", item)->AddComponent<PersianText>();
        });
        locks = engine::GameObject::Create("LockManager")->AddComponent<LockManager>();
        locks->itemUnlockedWindow = "TestUnlockWindow";
        // The X is replaced by the unlock level when the text is shown, so a map of level 7 ends
        // in 7.
        locks->carLockText = "مرحله X";
        locks->mapLockText = "نقشه در مرحله X";
        // Maker Five is listed twice on purpose, to show which entry counts, and Maker Old belongs
        // to a car that is already unlocked.
        locks->carsUnlockData = {
            {"Maker Four", 4}, {"Maker Five", 5}, {"Maker Five", 9}, {"Maker Old", 6}};
        locks->gameModesUnlockData = {
            {"endless twoWay", 3}, {"dailyBonus", 6}, {"timeTrail oneWay", 7}};
        locks->mapsUnlockData = {{"map2 night", 5}, {"map3 day", 7}};
        GameManager::state().lockManager = locks;
        // Company and name joined by a space must match the names in the unlock list exactly, as
        // in "Maker Four".
        for (const char* n : {"Four", "Five", "Old"}) {
            Car c;
            c.company = "Maker";
            c.name = n;
            c.unlocked = std::string(n) == "Old";
            SharedMenuData::state().cars.push_back(c);
        }
    }
    void TearDown() override {
        // Registered prefabs outlive a test, so they are cleared here before the base fixture goes
        // down.
        engine::Prefabs::Clear();
        EconomyFixture::TearDown();
    }
    void ReachStage(int stage) {
        StaticValues::careerNumber = stage;
        locks->ShowUnlockedItems();
    }
    // Gives null when no announcement is open, which is how the tests see that nothing was
    // announced.
    ItemUnlockedWindow* Window() const {
        return locks->openUnlockWindow ? locks->openUnlockWindow->GetComponent<ItemUnlockedWindow>()
                                       : nullptr;
    }
    LockManager* locks = nullptr;
};

TEST_F(LockManagerTest, LevelsOfListedAbsentAndOddItems) {
    EXPECT_EQ(locks->GetUnlockLevel(LT::car, "Maker Five"), 5);  // the first entry wins
    EXPECT_EQ(locks->GetUnlockLevel(LT::car, "maker five"), 0);  // names are exact
    EXPECT_EQ(locks->GetUnlockLevel(LT::map, "map9 day"), 0);
    // An unknown lock type gives -1, which keeps it apart from the 0 of an item that is not listed
    // and so is free.
    EXPECT_EQ(locks->GetUnlockLevel(7, "Maker Five"), -1);
    EXPECT_EQ(locks->GetUnlockedItemName(LT::gameMode, 6),
              std::optional<std::string>("dailyBonus"));
    EXPECT_EQ(locks->GetUnlockedItemName(LT::gameMode, 5), std::nullopt);
}

TEST_F(LockManagerTest, TileOverlaysShowTheLevelWhileLocked) {
    StaticValues::careerNumber = 5;
    auto* overlay = engine::GameObject::Create("Lock");
    auto* map = overlay->AddComponent<MapLockController>();
    map->light = SceneLoading::Light::day;
    map->txtLockDesc = engine::GameObject::Create("Text", overlay)->AddComponent<PersianText>();
    map->button = engine::GameObject::Create("Tile")->AddComponent<engine::Button>();
    // The name looked up joins map and light, here "map3 day" with level 7, which is above stage 5
    // and so locked.
    map->CheckMapLockState(SceneLoading::Map::map3);
    EXPECT_TRUE(map->isLocked);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(map->txtLockDesc->persianText, "نقشه در مرحله 7");
    EXPECT_FALSE(map->button->interactable());
    map->CheckMapLockState(SceneLoading::Map::map2);  // "map2 day" is not listed: free
    EXPECT_FALSE(map->isLocked);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(map->button->interactable());

    // The daily race tile looks up "dailyBonus oneWay", which the list does not hold.
    auto* tile = engine::GameObject::Create("DailyLock")->AddComponent<GameModeLockController>();
    tile->CheckGameModeLockState(StaticValues::GameMode::dailyBonus);
    EXPECT_FALSE(tile->isLocked);
    // Time trail is looked up as "timeTrail oneWay", level 7, and is still locked at stage 5.
    tile->CheckGameModeLockState(StaticValues::GameMode::timeTrail);
    EXPECT_TRUE(tile->isLocked);
}

TEST_F(LockManagerTest, AStageAnnouncesOnlyItsOwnItemsOneWindowAtATime) {
    StaticValues::lastCarUnlockNotif = 3;
    StaticValues::lastGameModeUnlockNotif = 3;
    StaticValues::lastMapUnlockNotif = 3;
    ReachStage(5);  // from 3 to 5: the car of level 4 is skipped
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->carUnlocked->activeSelf());
    EXPECT_EQ(Window()->txtCarName->persianText, "Maker Five");
    EXPECT_EQ(Stored("m6"), "5");
    EXPECT_EQ(Stored("m8"), "<none>");  // the map waits for the car window
    // Further frames must not replace the open window: the map announcement keeps waiting until
    // the player closes this one.
    Step(5);
    EXPECT_EQ(Window()->txtCarName->persianText, "Maker Five");
    EXPECT_EQ(Stored("m7"), "<none>");  // nothing of level 5 among the modes, not recorded

    Window()->CloseWindow();
    // Closing takes a moment, and the waiting map announcement opens only in the frames after it.
    Advance(0.3);
    Step(2);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->itemUnlocked->activeSelf());
    // "The city road by night is open": the map's name as the loading screen gives it.
    EXPECT_EQ(Window()->txtItemDescription->persianText, "جاده شهری شب آزاد شد");
    EXPECT_EQ(Stored("m8"), "5");
    EXPECT_EQ(StaticValues::lastMapUnlockNotif, 5);
    EXPECT_FALSE(locks->gameModeUnlocked);
}

TEST_F(LockManagerTest, AnUnlockedCarIsNotAnnouncedButItsStageIsRecorded) {
    // Maker Old is the car of level 6 but is already unlocked. Its stage is still recorded, or it
    // would be looked at again later.
    ReachStage(6);
    EXPECT_EQ(Stored("m6"), "6");
    // No car window: the daily race announcement comes at once.
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->txtItemDescription->persianText, "حالت بازی روزانه آزاد شد");
    EXPECT_TRUE(locks->gameModeUnlocked);
    EXPECT_EQ(locks->gameMode, StaticValues::GameMode::dailyBonus);
    EXPECT_EQ(Stored("m7"), "6");
}

TEST_F(LockManagerTest, ATwoWayModeIsAnnouncedWithoutOpeningTheMode) {
    ReachStage(3);
    ASSERT_NE(Window(), nullptr);
    // Stage 3 matches "endless twoWay". The window and the direction are set, but gameModeUnlocked
    // stays false, unlike for the daily race at stage 6.
    EXPECT_EQ(Window()->txtItemDescription->persianText, "حالت بازی بی پایان دو طرفه آزاد شد");
    EXPECT_FALSE(locks->gameModeUnlocked);
    EXPECT_EQ(locks->gameModeDirection, StaticValues::GameModeDirection::twoWay);
    // The same stage again announces nothing more.
    engine::Object::Destroy(locks->openUnlockWindow.get());
    Step(1);
    ReachStage(3);
    EXPECT_EQ(Window(), nullptr);
    ReachStage(0);
    EXPECT_EQ(Window(), nullptr);
}

}  // namespace
