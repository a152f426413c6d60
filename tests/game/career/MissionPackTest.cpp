// Mission packs: loading, completing, advancing, and the race counter missions across races.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/career/MissionDistance.h"
#include "game/career/MissionDriveInFixLine.h"
#include "game/career/MissionHighSpeedTime.h"
#include "game/career/MissionSideNearMiss.h"
#include "game/career/MissionManager.h"
#include "game/career/MissionNearMiss.h"
#include "game/career/MissionNearMiss_PartialSave.h"
#include "game/career/MissionScore.h"
#include "game/core/GameManager.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/race/PlayerScore.h"
#include "engine/scene/Prefabs.h"
#include "game/scenes/CareerScenes.h"
#include "tests/support/GameStateFixture.h"

namespace {

// Each line gives a pack name, a mission class, its goal, the coin that pays for a skip and the
// skip's price, split by tabs. Lines with the same pack name form one pack. PackB has four lines,
// but the last names an unknown class and is left out, so both packs hold three missions.
const char* const kPacks =
    "mission\tPackA\tMissionNearMiss\t3\tsilver\t10\n"
    "mission\tPackA\tMissionNearMiss_PartialSave\t10\tsilver\t10\n"
    "mission\tPackA\tMissionDistance\t0.5\tgold\t2\n"
    "mission\tPackB\tMissionScore\t1000\tsilver\t10\n"
    "mission\tPackB\tMissionScore\t2000\tsilver\t10\n"
    "mission\tPackB\tMissionScore\t3000\tsilver\t10\n"
    "mission\tPackB\tMissionUnknown\tx\tsilver\t10\n";

// Leaves the manager with both packs read and PackA current, because missionNumber 0 picks the
// first pack. The score component sits on a switched-off object and the tests write its counters
// by hand. Missions get it in StartRace and lose it in EndRace.
class MissionPackTest : public teststate::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        manager = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
        GameManager::state().missionManager = manager;
        CareerScenes::LoadMissionPacks(*manager, kPacks);
        StaticValues::missionNumber = 0;
        manager->LoadMission();
        Step();  // the missions' start steps
        engine::GameObject* race = engine::GameObject::Create("Race");
        race->SetActive(false);
        score = race->AddComponent<PlayerScore>();
    }
    // Asks the manager anew on each call, because a pack change replaces the missions and pointers
    // kept from before no longer show the current pack.
    std::vector<MissionBase*> Missions() { return manager->GetCurrentMissions(); }
    // The counters are cleared before the missions get the score, so the step at the end cannot
    // count figures left from an earlier race. ReloadMission runs first and brings back the stored
    // or full remainder.
    void StartRace() {
        score->gameEnded = false;
        score->nearMissCount = 0;
        score->totalDistance = 0;
        StaticValues::isGameRunning = true;
        for (MissionBase* m : Missions()) {
            m->ReloadMission();
            m->SetPlayerScore(score);
        }
        Step();
    }
    // The step runs with gameEnded set while the score is still attached and the game still counts
    // as running. That gives the missions one frame to see the end of the race before they are
    // detached.
    void EndRace() {
        score->gameEnded = true;
        Step();
        StaticValues::isGameRunning = false;
        for (MissionBase* m : Missions()) m->SetPlayerScore(nullptr);
    }
    MissionManager* manager = nullptr;
    PlayerScore* score = nullptr;
};

TEST_F(MissionPackTest, PacksAreReadInOrderAndTheDamagedLineLeftOut) {
    EXPECT_EQ(manager->missionList, (std::vector<std::string>{"PackA", "PackB"}));
    ASSERT_EQ(Missions().size(), 3u);
    EXPECT_EQ(Missions()[0]->missionName, "PackA_totalNearMiss");
    EXPECT_EQ(Missions()[2]->skipType, MissionBase::SkipType::goldCoin);
}

// Follows two races. In the first, 2 near misses take the plain mission from 3 to 1 and the
// partial one from 10 to 8. In the second, 3 more finish the plain one and take the partial one
// from 8 to 5.
TEST_F(MissionPackTest, PlainCountsWithinOneRacePartialAcrossRaces) {
    auto* plain = dynamic_cast<RaceCounterMission*>(Missions()[0]);
    auto* partial = dynamic_cast<RaceCounterMission*>(Missions()[1]);
    StartRace();
    score->nearMissCount = 2;
    Step();
    EndRace();
    EXPECT_FLOAT_EQ(plain->remain, 1);
    EXPECT_FLOAT_EQ(partial->remain, 8);
    EXPECT_EQ(ExecDbQuery::GetString("H", "PackA_totalNearMiss_partialSave_remainNearMiss", ""), "8");
    // The next race: the plain one starts from the full goal, the partial one goes on.
    StartRace();
    EXPECT_FLOAT_EQ(plain->remain, 3);
    EXPECT_FLOAT_EQ(partial->remain, 8);
    // The count stays at 3 over both steps, yet the partial remainder ends at 5 and not at 2. The
    // remainder must follow the race's total, not lose the count again in every frame.
    score->nearMissCount = 3;
    Step();
    Step();
    EXPECT_TRUE(plain->completed);
    EXPECT_FLOAT_EQ(partial->remain, 5);
}

// No EndRace here: the save is forced in the middle of a race. The plain mission's key reads back
// as the default passed in, which shows that no row was written for it.
TEST_F(MissionPackTest, APauseExitSavesOnlyThePartialProgress) {
    StartRace();
    score->nearMissCount = 2;
    Step();
    manager->ForceSavePatialMissions();
    EXPECT_EQ(ExecDbQuery::GetString("H", "PackA_totalNearMiss_partialSave_remainNearMiss", "<none>"), "8");
    EXPECT_EQ(ExecDbQuery::GetString("H", "PackA_totalNearMiss_remainNearMiss", "<none>"), "<none>");
}

// Outside a race, completing the last open mission moves the game to the next pack, stores the new
// number and clears the mission table. Even rows of no known mission, such as PackA_stale, go, and
// so does the completed mark of the mission that set off the change.
TEST_F(MissionPackTest, CompletingThePackInTheGarageAdvancesAndEmptiesTheTable) {
    ExecDbQuery::InsertOrUpdateMission("PackA_stale", "1");
    auto missions = Missions();
    // The flags are written directly, which starts no advance. The SetMissionCompleted call that
    // follows then finds the whole pack done.
    for (MissionBase* m : missions) m->completed = true;
    missions[2]->SetMissionCompleted();  // the last one completes outside a race
    EXPECT_EQ(StaticValues::missionNumber, 1);
    EXPECT_EQ(Stored("l"), "1");
    EXPECT_EQ(ExecDbQuery::GetString("H", "PackA_stale", "<none>"), "<none>");
    EXPECT_EQ(ExecDbQuery::GetString("H", "PackA_totalDistance_completed", "<none>"), "<none>");
    Step(2);
    ASSERT_EQ(Missions().size(), 3u);
    // Score missions join the pack name and their own part without an underscore, unlike the PackA
    // names. Stored keys are built from these names, so changing one would lose saved progress.
    EXPECT_EQ(Missions()[0]->missionName, "PackBtotalScore");
    EXPECT_FALSE(manager->ExistAnotherMissionPack());
    // The last pack never advances.
    for (MissionBase* m : Missions()) m->completed = true;
    Missions()[0]->SetMissionCompleted();
    EXPECT_EQ(StaticValues::missionNumber, 1);
}

// With the game running, a finished pack is reported as completed but missionNumber stays at 0, so
// the missions are not swapped in the middle of a race.
TEST_F(MissionPackTest, DuringARaceOnlyTheNoticesFollow) {
    StaticValues::isGameRunning = true;
    for (MissionBase* m : Missions()) m->completed = true;
    Missions()[0]->SetMissionCompleted();
    EXPECT_EQ(StaticValues::missionNumber, 0);
    EXPECT_TRUE(manager->IsMissionPackCompleted());
}

TEST_F(MissionPackTest, DamagedStoredRemainderFallsBackToTheGoal) {
    ExecDbQuery::InsertOrUpdateMission("PackA_totalNearMiss_partialSave_remainNearMiss", "many");
    Missions()[1]->ReloadMission();
    EXPECT_FLOAT_EQ(dynamic_cast<RaceCounterMission*>(Missions()[1])->remain, 10);
}

// Reads the packs shipped with the game, not kPacks. The log is emptied first so that only
// messages of this load are judged, and each pack is then built by its name, which proves that
// loading registered it.
TEST_F(MissionPackTest, ThePackagedPacksAreReadWhole) {
    auto asset = engine::Resources::LoadText("Career/MissionPacks");
    ASSERT_TRUE(asset);
    logs.clear();
    CareerScenes::LoadMissionPacks(*manager, asset->text);
    for (const std::string& l : logs) EXPECT_EQ(l.find("refused"), std::string::npos) << l;
    for (const std::string& l : logs) EXPECT_EQ(l.find("takes no setting"), std::string::npos) << l;
    EXPECT_GE(manager->missionList.size(), 10u);
    for (const std::string& name : manager->missionList) {
        engine::GameObject* pack = engine::Prefabs::Instantiate(name);
        EXPECT_EQ(pack->GetComponents<MissionBase>().size(), 3u) << name;
    }
}

// Goals are kept in kilometres. With the flag false, 0.5 is shown as 500 metres. With it true,
// 1.256 is rounded to two decimals and written with a slash as the decimal sign, giving 1/26.
TEST(MissionTexts, DistancesInMetresOrKilometres) {
    std::string unit;
    EXPECT_EQ(RaceCounterMission::DistanceText(0.5f, false, &unit), "500");
    EXPECT_EQ(unit, "متر");
    EXPECT_EQ(RaceCounterMission::DistanceText(1.256f, true, &unit), "1/26");
    EXPECT_EQ(unit, "کیلومتر");
    MissionDistance d;
    d.goal = 0.5f;
    EXPECT_EQ(d.GetMissionDescription(), "در یک دست 500 متر رانندگی کن");
}

// These missions are built without a manager or a pack, so the sentence must come from the
// mission's own fields alone. The lane goal of 1.5 shows as 1/5 kilometres.
TEST(MissionTexts, KindSettingsInTheGoal) {
    MissionSideNearMiss side;
    side.goal = 4;
    side.nearMissSide = MissionSideNearMiss::SideName::right;
    EXPECT_EQ(side.GetMissionDescription(), "در یک دست از سمت راست 4 ماشین با فاصله کم عبور کن");
    MissionDriveInFixLine lane;
    lane.goal = 1.5f;
    lane.considerLine = MissionDriveInFixLine::LineName::two;
    lane.canChangeLine = false;
    EXPECT_EQ(lane.GetMissionDescription(), "در یک دست 1/5 کیلومتر به صورت ممتد در لاین دوم از سمت چپ رانندگی کن");
    MissionHighSpeedTime fast;
    fast.goal = 20;
    EXPECT_EQ(fast.GetMissionDescription(), "در یک دست در مجموع 20 ثانیه با سرعت غیر مجاز رانندگی کن");
}

}  // namespace

#include "game/career/MissionMenu.h"
#include "tests/support/TestContext.h"

namespace {

// The arguments are the goal, the remainder and whether the mission is completed. A done value of
// 2.3456 gives 2.34, where rounding would give 2.35. A completed mission shows the full goal, 5,
// even with 2 remaining.
TEST(MissionMenuFigures, DoneIsCutToTwoDecimals) {
    EXPECT_FLOAT_EQ(MissionMenu::DoneValue(5, 5 - 2.3456f, false), 2.34f);
    EXPECT_FLOAT_EQ(MissionMenu::DoneValue(5, 2, false), 3);
    EXPECT_FLOAT_EQ(MissionMenu::DoneValue(5, 2, true), 5);
}

// Builds on the pack fixture so that PackA is current before the menu opens.
class MissionMenuTest : public MissionPackTest {
protected:
    // The scene is loaded additively to keep the manager and its missions alive.
    // CareerScenes::Register has to come first. The result is null if the menu's root is not
    // found, so callers assert on it.
    MissionMenu* Open() {
        engine::SceneManager::LoadScene("MissionMenu", engine::LoadSceneMode::Additive);
        Step(2);
        engine::GameObject* root = engine::GameObject::Find("MissionMenu");
        return root ? root->GetComponent<MissionMenu>() : nullptr;
    }
};

// The header counts from 1, so missionNumber 0 shows as 1. The first box shows done over goal,
// 0/3, and the third takes its price of 2 gold coins from PackA's last line.
TEST_F(MissionMenuTest, HeaderFooterAndBoxes) {
    CareerScenes::Register();
    MissionMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->txtHeader->persianText, "مجموعه مأموریت 1/20");
    EXPECT_EQ(menu->txtFooter->persianText, "ضریب امتیاز شما:  1");
    EXPECT_EQ(menu->items[0].txtRemainDescription->persianText, "0/3");
    ASSERT_TRUE(menu->items[2].txtSkipAmount);
    EXPECT_EQ(menu->items[2].txtSkipAmount->persianText, "×2");
    EXPECT_TRUE(menu->items[2].goldCoinImgSkipIcon->activeSelf());
}

// The first mission's skip costs 10 silver coins and the player has 0, so the click must end at
// the window, with the mission still open and its box unchanged.
TEST_F(MissionMenuTest, ASkipWithTooLittleMoneyOpensTheNoCoinsWindowAndChangesNothing) {
    CareerScenes::Register();
    MissionMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    int opened = 0;
    testcontext::FakePort<MissionMenu::Port> garage;
    garage->openNoCoinWindow = [&] { ++opened; };
    StaticValues::silverCoinNo = 0;
    menu->btnSkipMission_Click(0);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Missions()[0]->IsMissionCompleted());
    EXPECT_EQ(menu->items[0].txtRemainDescription->persianText, "0/3");
}

// The menu waits in real time. After 0.5 seconds the old header still stands, and after 1.2 in all
// the new one does. On the scaled clock barely a microsecond would have passed.
TEST_F(MissionMenuTest, APackAdvanceWhileOpenSlidesTheBoxesAfterASecondEvenPaused) {
    CareerScenes::Register();
    MissionMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    for (MissionBase* m : Missions()) m->completed = true;
    manager->LoadNextMissionPack();
    engine::Time::timeScale = 1e-6;
    Advance(0.5);
    EXPECT_EQ(menu->txtHeader->persianText, "مجموعه مأموریت 1/20");
    Advance(0.7);
    EXPECT_EQ(menu->txtHeader->persianText, "مجموعه مأموریت 2/20");
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    engine::Time::timeScale = 1;
}

}  // namespace
