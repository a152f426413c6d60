// The missions counted outside a race: customisation purchases, fully upgraded cars, silver
// coins and keys spent, and races finished in one game mode.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Prefabs.h"
#include "game/career/MissionCustomizeCar.h"
#include "game/career/MissionManager.h"
#include "game/career/MissionSpendCoin.h"
#include "game/career/MissionSpendKey_PartialSave.h"
#include "game/career/MissionTotalPlayInMode_PartialSave.h"
#include "game/career/MissionUpgradeCar.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/race/PlayerScore.h"
#include "game/scenes/CareerScenes.h"
#include "game/ui/WindowManager.h"
#include "tests/support/GameStateFixture.h"

namespace {

using Type = MissionCustomizeCar::CustomizeType;
using Mode = StaticValues::GameMode;

// Runs missions outside a race by feeding them what they watch: purchase counts and upgrade times
// through ports backed by the fixture's fields, spending totals through StaticValues, and race
// ends through a score keeper. Pack loads three missions from text and makes them current, Step
// lets them notice changes, and the results are read from the mission, from its stored value and
// from the queue of notices. Remainders are stored under names built from the pack's prefix, so a
// test that loads a pack repeatedly erases them first.
class GarageMissionTest : public teststate::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        manager = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
        GameManager::state().missionManager = manager;
        // Held still, so the notices stay in its queue to be read.
        engine::GameObject* w = engine::GameObject::Create("WindowManager");
        w->SetActive(false);
        windows = w->AddComponent<WindowManager>();
        GameManager::state().windowManager = windows;
        rm = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
        GameManager::state().resourceManager = rm;
        // The customisation screens as the mission hears them: a count per screen.
        MissionCustomizeCar::port().boughtItemNumber = [this](Type t) { return bought[t]; };
        // Clearing writes to the same map the count is read from, so a test can see that a
        // purchase was consumed. A screen not bought from yet reads as 0.
        MissionCustomizeCar::port().resetBoughtItemNumber = [this](Type t) { bought[t] = 0; };
        MissionUpgradeCar::port().fullUpgradeTime = [this]() -> std::optional<float> {
            return menuFullUpgradeTime;
        };
        // Writes to the same field that is read above, which lets a test see the notice being
        // cleared.
        MissionUpgradeCar::port().setFullUpgradeTime = [this](float t) { menuFullUpgradeTime = t; };
        engine::GameObject* race = engine::GameObject::Create("Race");
        race->SetActive(false);
        score = race->AddComponent<PlayerScore>();
    }
    // Makes the one pack live and runs the missions' start steps.
    void Pack(const std::string& lines) {
        // The fields are separated by tabs: the pack's prefix comes second, then the mission class
        // and its goal, with the kind or mode last where the class takes one.
        CareerScenes::LoadMissionPacks(*manager, lines);
        StaticValues::missionNumber = 0;
        // No pack has this number, so loading pack 0 again within one test does not look already
        // done.
        manager->loadedMissionNumber = -1;
        manager->LoadMission();
        Step();
    }
    template <class T>
    T* Mission(int i) {
        // Gives null when the mission is of another class, and throws when the index is beyond the
        // pack.
        return dynamic_cast<T*>(manager->GetCurrentMissions().at(static_cast<std::size_t>(i)));
    }
    void Menus(const std::string& top, const std::string& menu) {
        SharedMenuData::state().topMenuName = top;
        SharedMenuData::state().menuName = menu;
    }
    // The flag is lowered before the missions are reloaded and bound, so they first see a running
    // race. It then stays up for three frames, which would show a race being counted more than
    // once. Unbinding at the end keeps later steps from meeting the ended race again.
    void FinishRace(Mode mode) {
        StaticValues::gameMode = mode;
        score->gameEnded = false;
        for (MissionBase* m : manager->GetCurrentMissions()) {
            m->ReloadMission();
            m->SetPlayerScore(score);
        }
        Step(3);
        score->gameEnded = true;
        Step(3);
        for (MissionBase* m : manager->GetCurrentMissions()) m->SetPlayerScore(nullptr);
    }

    MissionManager* manager = nullptr;
    WindowManager* windows = nullptr;
    ResourceManager* rm = nullptr;
    PlayerScore* score = nullptr;
    // Purchases per screen that a mission has not yet taken up.
    std::map<Type, int> bought;
    // Empty while there is no upgrade menu to ask; otherwise the time of its notice, with 0 once
    // it has been taken.
    std::optional<float> menuFullUpgradeTime;
};

TEST_F(GarageMissionTest, ACustomiseMissionCountsItsOwnScreenOrAllOfThemAndEachPurchaseOnce) {
    // Each mission starts at 9. A decal lowers only the mission for any screen, to 8; a rim then
    // lowers both that one, to 7, and the rim mission, to 8. The last two rows change nothing.
    struct Case {
        const char* top;
        const char* menu;
        Type screen;
        int rimLeft, anyLeft, heightLeft;
    };
    // Each row buys one item on its screen; the remainders after it, for a mission of the rim
    // screen, of any screen and of the suspension.
    const Case cases[] = {
        {"CustomizeTopMenu", "CustomizeDecalMenu", Type::decal, 9, 8, 9},
        {"CustomizeTopMenu", "CustomizeRimMenu", Type::rim, 8, 7, 9},
        {"CustomizeTopMenu", "CustomizePlateMenu", Type::plate, 8, 6, 9},
        {"CustomizeTopMenu", "CustomizeSpoilerMenu", Type::spoiler, 8, 5, 9},
        {"CustomizeTopMenu", "CustomizeSuspentionMenu", Type::suspention, 8, 4, 8},
        {"MainMenu", "CustomizeRimMenu", Type::rim, 8, 4, 8},  // not in the customisation menus
        {"CustomizeTopMenu", "", Type::rim, 8, 4, 8},          // no sub-menu open
    };
    for (const char* kind : {"rim", "anything", "suspention"}) {
        SCOPED_TRACE(kind);
        // The three kinds store their remainder under the same name, so without this the second
        // kind would start from what the first one left.
        ExecDbQuery::EraseMissionData();
        Pack(std::string("mission\tP\tMissionCustomizeCar\t9\tsilver\t1\t") + kind +
             "\nmission\tP\tMissionSpendCoin\t100\tsilver\t1\n"
             "mission\tP\tMissionSpendKey_PartialSave\t1\tsilver\t1\n");
        auto* m = Mission<MissionCustomizeCar>(0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.menu);
            Menus(c.top, c.menu);
            bought[c.screen] = 1;
            Step();
            const int left = std::string(kind) == "rim"        ? c.rimLeft
                             : std::string(kind) == "anything" ? c.anyLeft
                                                               : c.heightLeft;
            EXPECT_EQ(m->remainChange, left);
            // The last two rows leave their purchase uncounted, and it must not be picked up by a
            // later row.
            bought[c.screen] = 0;
        }
    }
    // Two purchases before the next frame: both count, and the screen's count is cleared.
    auto* m = Mission<MissionCustomizeCar>(0);
    Menus("CustomizeTopMenu", "CustomizeSuspentionMenu");
    bought[Type::suspention] = 2;
    Step();
    EXPECT_EQ(m->remainChange, 6);
    EXPECT_EQ(bought[Type::suspention], 0);
    // The frames that follow find a cleared count and take nothing more.
    Step(5);
    EXPECT_EQ(m->remainChange, 6);
}

TEST_F(GarageMissionTest, ACustomiseMissionCompletesOnceWithItsNotice) {
    Pack(
        "mission\tP\tMissionCustomizeCar\t2\tsilver\t1\tdecal\n"
        "mission\tP\tMissionSpendCoin\t100\tsilver\t1\n"
        "mission\tP\tMissionSpendCoin\t100\tsilver\t1\n");
    auto* decal = Mission<MissionCustomizeCar>(0);
    EXPECT_EQ(decal->GetMissionDescription(), "از بخش شخصی سازی دو برچسب جدید برای ماشین بخر");
    Menus("CustomizeTopMenu", "CustomizeDecalMenu");
    bought[Type::decal] = 2;
    // The count reaches zero and the completion is announced within these frames, by one notice
    // only.
    Step(3);
    EXPECT_TRUE(decal->completed);
    ASSERT_EQ(windows->missionQueue.size(), 1u);
    EXPECT_EQ(windows->missionQueue.front().description, decal->GetMissionDescription());
    // Buying again after completion must not queue a second notice.
    bought[Type::decal] = 1;
    Step(3);
    EXPECT_EQ(windows->missionQueue.size(), 1u);
    // Completion has to survive a reload, so it cannot rest on the live object alone.
    decal->ReloadMission();
    EXPECT_TRUE(decal->completed);
}

TEST_F(GarageMissionTest, ARandomCustomiseMissionDrawsItsScreenOnceAndKeepsIt) {
    // A fixed seed makes the draws the same in every run.
    engine::Random::InitState(7);
    for (int i = 0; i < 3; ++i) {
        // Without the erase, the second and third passes would find the screen stored by the first
        // and draw nothing.
        ExecDbQuery::EraseMissionData();
        Pack(
            "mission\tP\tMissionCustomizeCar\t1\tsilver\t1\trandom\n"
            "mission\tP\tMissionSpendCoin\t100\tsilver\t1\n"
            "mission\tP\tMissionSpendKey_PartialSave\t1\tsilver\t1\n");
        auto* m = Mission<MissionCustomizeCar>(0);
        EXPECT_NE(m->customizeType, Type::random);
        const Type drawn = m->customizeType;
        // Spoiling the field first means that the reload can only get the screen back from the
        // store.
        m->customizeType = Type::random;
        m->ReloadMission();
        EXPECT_EQ(m->customizeType, drawn);  // stored at once
    }
}

TEST_F(GarageMissionTest, AFullyUpgradedCarCountsOnceInWhicheverMenuNoticesItFirst) {
    Pack(
        "mission\tP\tMissionUpgradeCar\t2\tsilver\t1\n"
        "mission\tP\tMissionSpendCoin\t100\tsilver\t1\n"
        "mission\tP\tMissionSpendCoin\t100\tsilver\t1\n");
    auto* m = Mission<MissionUpgradeCar>(0);
    EXPECT_EQ(m->remainValue, 2);
    EXPECT_EQ(m->GetMissionDescription(), "دو ماشین را به طور کامل ارتقا بده");
    // The upgrade menu's notice; the wait of the car on show ended with the menu open, so the
    // resource manager heard of the same car: it counts once.
    SharedMenuData::state().cars = {Car(1), Car(2)};
    SharedMenuData::state().cars[0].company = "Pride";
    SharedMenuData::state().cars[0].name = "Hatch";
    // The name is the first car's company and name joined by a space, which ties the car on show
    // to number 1, the one reported to the resource manager below.
    SharedMenuData::state().selectedCar = engine::GameObject::Create("Pride Hatch");
    Menus("UpgradeMenu", "");
    menuFullUpgradeTime = 12.5f;
    // The same car and the same time as the menu's notice, so there are two reports of one
    // upgrade.
    rm->SetFullUpgradedCarData(1, 12.5f);
    Step(3);
    EXPECT_EQ(m->remainValue, 1);
    // The menu's time is set to 0 once it has been counted.
    EXPECT_EQ(*menuFullUpgradeTime, 0);
    Menus("MainMenu", "MainMenu");
    // The second report could be noticed here, but car 1 has been counted already.
    Step(3);
    EXPECT_EQ(m->remainValue, 1);
    // Another car's wait ended while the player was elsewhere: noticed in the main menu.
    rm->SetFullUpgradedCarData(2, 30.0f);
    Step(3);
    EXPECT_EQ(m->remainValue, 0);
    // The resource manager's notice is cleared in the same way when it is taken.
    EXPECT_EQ(rm->fullUpgradeCarTime, 0);
    Step(2);
    EXPECT_TRUE(m->completed);
    EXPECT_EQ(windows->missionQueue.size(), 1u);
    // Stored: a reload keeps the remainder.
    EXPECT_EQ(MissionBase::ReadMission(m->missionName + "_fullUpgradeCar", "?"), "0");
    EXPECT_EQ(m->missionName, "P_fullUpgradeCar");
}

TEST_F(GarageMissionTest, SpendingMissionsCountOnlyWhatIsSpentAfterTheyAreLoaded) {
    // Earlier spending: these totals are the starting point at loading and must not lower either
    // remainder.
    StaticValues::totalSpendedSilverCoin = 500;
    StaticValues::totalSpendedKey = 4;
    Pack(
        "mission\tP\tMissionSpendCoin\t300\tsilver\t1\n"
        "mission\tP\tMissionSpendKey_PartialSave\t3\tsilver\t1\n"
        "mission\tP\tMissionUpgradeCar\t1\tsilver\t1\n");
    auto* coins = Mission<MissionSpendCoin>(0);
    auto* keys = Mission<MissionSpendKey_PartialSave>(1);
    Step(3);
    EXPECT_EQ(coins->remainCoin, 300);
    EXPECT_EQ(keys->remainKey, 3);
    StaticValues::totalSpendedSilverCoin += 120;
    StaticValues::totalSpendedKey += 1;
    Step();
    // 300 less the 120 spent since loading; the first 500 do not count.
    EXPECT_EQ(coins->remainCoin, 180);
    EXPECT_EQ(keys->remainKey, 2);
    EXPECT_EQ(MissionBase::ReadMission("P_spendCoin_spendCoin", "?"), "180");
    EXPECT_EQ(MissionBase::ReadMission("P_spendKey_PartialSave_spendedKey", "?"), "2");
    // A reload (the next race) starts from the stored remainder and today's totals.
    coins->ReloadMission();
    StaticValues::totalSpendedSilverCoin += 200;
    StaticValues::totalSpendedKey += 2;
    // 200 coins overshoot the 180 left and 2 keys hit the remainder exactly; both complete.
    Step(3);
    EXPECT_TRUE(coins->completed);
    EXPECT_TRUE(keys->completed);
    EXPECT_EQ(windows->missionQueue.size(), 2u);
    // The description names the goal of the mission, not what is left of it.
    EXPECT_EQ(coins->GetMissionDescription(), "در مجموع 300 سکه خرج کن");
    EXPECT_EQ(keys->GetMissionDescription(), "در مجموع 3 کلید خرج کن");
}

TEST_F(GarageMissionTest, APlayCountMissionCountsFinishedRacesOfItsModeOnly) {
    Pack(
        "mission\tP\tMissionTotalPlayInMode_PartialSave\t2\tsilver\t1\tendless\n"
        "mission\tP\tMissionSpendCoin\t100\tsilver\t1\n"
        "mission\tP\tMissionSpendKey_PartialSave\t1\tsilver\t1\n");
    auto* endless = Mission<MissionTotalPlayInMode_PartialSave>(0);
    EXPECT_EQ(endless->missionType, MissionBase::MissionType::PlayEndless);
    FinishRace(Mode::timeTrail);
    // A race in another mode leaves the remainder alone.
    EXPECT_EQ(endless->remainPlayNumber, 2);
    FinishRace(Mode::endless);
    EXPECT_EQ(endless->remainPlayNumber, 1);  // once per race, however many frames it ends
    EXPECT_EQ(endless->GetMissionRemainDescription(), "هنوز 1 بار دیگر باقی مانده است");
    FinishRace(Mode::endless);
    EXPECT_TRUE(endless->completed);
    EXPECT_EQ(windows->missionQueue.size(), 1u);
    EXPECT_EQ(MissionBase::ReadMission("P_totalPlayNumberInMode_remainPlayNumber", "?"), "0");
}

TEST_F(GarageMissionTest, ARandomPlayCountMissionDrawsARaceableModeAndTakesItsKind) {
    std::map<Mode, int> seen;
    // Forty fixed seeds give the same draws in every run, and enough of them for each allowed mode
    // to turn up.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        // A stored mode from the previous seed would be kept instead of a new draw.
        ExecDbQuery::EraseMissionData();
        Pack(
            "mission\tP\tMissionTotalPlayInMode_PartialSave\t1\tsilver\t1\trandom\n"
            "mission\tP\tMissionSpendCoin\t100\tsilver\t1\n"
            "mission\tP\tMissionSpendCoin\t100\tsilver\t1\n");
        auto* m = Mission<MissionTotalPlayInMode_PartialSave>(0);
        ++seen[m->gameMode];
        // The two enums run in parallel at a distance of 12, so reordering either one breaks the
        // mission's kind.
        EXPECT_EQ(static_cast<int>(m->missionType), static_cast<int>(m->gameMode) + 12);
        EXPECT_NE(m->GetMissionDescription().find(
                      StaticValues::GetGameModeName(static_cast<int>(m->gameMode))),
                  std::string::npos);
    }
    for (const auto& [mode, n] : seen)
        EXPECT_TRUE(mode == Mode::career || mode == Mode::endless || mode == Mode::timeTrail ||
                    mode == Mode::dailyBonus)
            << static_cast<int>(mode);
    // Together with the loop above this means that exactly those four modes are drawn, with none
    // left out.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(GarageMissionTexts, GoalsOneToFiveInWordsAndAboveInDigits) {
    const char* words[] = {"یک", "دو", "سه", "چهار", "پنج"};
    for (int goal = 1; goal <= 7; ++goal) {
        // The description depends only on the goal and the kind, so bare objects without a pack or
        // a scene are enough.
        MissionUpgradeCar up;
        up.neededValue = goal;
        MissionCustomizeCar any;
        any.neededChange = goal;
        any.customizeType = Type::anything;
        // Goal 5 takes the fifth word, and 6 is the first goal written in digits.
        const std::string x = goal <= 5 ? words[goal - 1] : std::to_string(goal);
        EXPECT_EQ(up.GetMissionDescription(), x + " ماشین را به طور کامل ارتقا بده");
        EXPECT_EQ(any.GetMissionDescription(),
                  "از بخش شخصی سازی " + x + " آیتم جدید به دلخواه بخر");
    }
    MissionCustomizeCar height;
    height.neededChange = 6;
    height.customizeType = Type::suspention;
    EXPECT_EQ(height.GetMissionDescription(), "از بخش شخصی سازی 6 بار ارتفاع ماشین را تغییر بده");
    MissionCustomizeCar spoiler;
    // The goal is left at its default, which the expected text gives as one.
    spoiler.customizeType = Type::spoiler;
    EXPECT_EQ(spoiler.GetMissionDescription(), "از بخش شخصی سازی یک باله ی جدید برای ماشین بخر");
}

}  // namespace
