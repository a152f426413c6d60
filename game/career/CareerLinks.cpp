/*
 * Connect fills the function ports of the race, menu, loading and data layers with small lambdas,
 * so those layers can query and drive career stages and missions through their own types. The
 * lambdas capture nothing and look up the active stage or mission manager on each call, so they
 * follow a change of stage without being connected again. When there is no stage or manager they
 * answer with an empty optional, a neutral value or no action. ArmDailyStage builds the stage
 * component that a daily race later makes active.
 */
#include "game/career/CareerLinks.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "game/career/CareerAverageCheckPointSpeed.h"
#include "game/career/CareerBase.h"
#include "game/career/CareerManager.h"
#include "game/career/CareerNearMiss.h"
#include "game/career/CareerOppositeLine.h"
#include "game/career/CareerDistance.h"
#include "game/career/MissionBase.h"
#include "game/career/MissionManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLoading.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/DailyBonusManager.h"
#include "game/economy/DailyBonusMission.h"
#include "game/economy/LockManager.h"
#include "game/race/ContinueGameAfterTimeUp.h"
#include "game/race/FinishGameBoard.h"
#include "game/race/FinishGameMenu.h"
#include "game/race/IngameMenu.h"
#include "game/race/PauseGameMenuAnim.h"
#include "game/race/PlayerScore.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/world/RaceHooks.h"
#include "platform/Analytics.h"

namespace {
// Null when no stage is active, so callers test the result before using it.
CareerBase* Active() { return SharedMenuData::state().activeCareer.get(); }
MissionManager* Missions() { return GameManager::state().missionManager.get(); }
}  // namespace

// Adds one career component to the given object, chosen by goalType, and copies the packaged
// figures into it. The figures must be in place before the stage's Start runs, because
// CareerDistance::Start copies neededDistance into its remainder. The component belongs to the
// stage object; a null object yields null.
CareerBase* CareerLinks::ArmDailyStage(engine::GameObject* stage, const DailyBonusMissionDef& def) {
    if (!stage) return nullptr;
    CareerBase* career = nullptr;
    if (def.goalType == "NearMiss") {
        auto* k = stage->AddComponent<CareerNearMiss>();
        k->neededNearMiss = def.goalValue;
        career = k;
    } else if (def.goalType == "OppositeLine") {
        auto* k = stage->AddComponent<CareerOppositeLine>();
        // A goalValue of 250 becomes 2.5.
        k->neededDistance = def.goalValue / 100.0f;  // packaged in tens of metres
        career = k;
    } else if (def.goalType == "AverageSpeed") {
        auto* k = stage->AddComponent<CareerAverageCheckPointSpeed>();
        k->desiredAverageSpeed = def.goalValue;
        k->neededDistance = 3;
        career = k;
    } else {
        // "Score" and anything else: a stage driven over the distance that score asks for.
        auto* k = stage->AddComponent<CareerDistance>();
        // A goalValue of 25000 asks for 2.5 km, while 4000 would give 0.4 and is raised to the 1
        // km minimum.
        k->neededDistance = std::max(1.0f, def.goalValue / 10000.0f);
        career = k;
    }
    career->isDailyBonusCareer = true;
    career->careerTime = def.careerTime;
    career->nearMissPrizeTime = def.nearMissPrizeTime;
    // A map, light or direction that does not parse leaves the stage's default: random for the
    // first two, one way for the direction.
    if (auto m = LockManager::ParseMap(def.map)) career->map = *m;
    if (auto l = LockManager::ParseLight(def.light)) career->light = *l;
    if (auto d = LockManager::ParseDirection(def.direction))
        career->direction = *d;
    career->careerDescription = def.careerDescription;
    return career;
}

void CareerLinks::Connect() {
    auto& world = RaceHooks::port();
    // The fallback of 2.5 matches CareerManager's own default, so the hold-off is the same when no
    // manager exists.
    world.timeBeforeTimerStart = [] {
        auto& m = CareerManager::instance();
        return m ? m->timeBeforeTimerStart : 2.5f;
    };
    world.repositionCheckPoints = [](float d) {
        if (auto& m = CareerManager::instance()) m->RepositionCheckPoints(d);
    };
    // The empty optional tells the absence of a stage apart from a stage whose densities and speed
    // are all at their default of 1.
    world.activeCareerTraffic = []() -> std::optional<RaceHooks::TrafficSettings> {
        CareerBase* c = Active();
        if (!c) return std::nullopt;
        return RaceHooks::TrafficSettings{c->leftSideDensity, c->rightSideDensity, c->masevaSpeed};
    };

    auto& score = PlayerScore::port();
    // Extends the stage and returns the prize in seconds; 0 means there was no stage to extend.
    score.addCareerNearMissTime = [] {
        CareerBase* c = Active();
        if (!c) return 0.0f;
        c->AddNearMissTime();
        return c->nearMissPrizeTime;
    };
    // Gives each current mission the score of this race; without a mission manager the score goes
    // nowhere.
    score.setMissionPlayerScore = [](PlayerScore& ps) {
        if (MissionManager* m = Missions())
            for (MissionBase* mission : m->GetCurrentMissions()) mission->SetPlayerScore(&ps);
    };

    // The pair is the remaining time first, then the maximum.
    IngameMenu::port().careerTimer = []() -> std::optional<std::pair<float, float>> {
        CareerBase* c = Active();
        if (!c) return std::nullopt;
        return std::make_pair(c->remainTime, c->maxCareerTime);
    };

    IngameMenu::port().stageGoal = []() -> std::optional<IngameMenu::EventGoal> {
        CareerBase* c = Active();
        if (!c) return std::nullopt;
        // The progress type crosses as its enum number, so progressBar_text arrives as 2.
        return IngameMenu::EventGoal{c->careerDescription, static_cast<int>(c->progressType), c->GetRemainDescription()};
    };
    IngameMenu::port().stageRemainValue = []() -> std::optional<float> {
        CareerBase* c = Active();
        if (!c) return std::nullopt;
        return c->GetRemainValue();
    };

    auto& strikes = PlayerStrikeDetection::port();
    strikes.careerTimeNearlyUp = [] {
        CareerBase* c = Active();
        // One second or less already counts as nearly up: 0.8 gives true, 1.5 gives false unless
        // timeUp is set.
        return c && (c->timeUp || c->remainTime <= 1);
    };
    strikes.careerSetCarNotBuilt = [] {
        if (CareerBase* c = Active()) c->SetCarNotBuilt();
    };
    // Reads the mark and clears it in one step, so a mark set by careerSetCarNotBuilt is reported
    // true once and then false until it is set again.
    strikes.careerTakeCarNotBuilt = [] {
        CareerBase* c = Active();
        if (!c || !c->carNotBuilt) return false;
        c->carNotBuilt = false;
        return true;
    };

    auto& timeUp = ContinueGameAfterTimeUp::port();
    timeUp.activeCareerTimeUpNo = []() -> std::optional<int> {
        CareerBase* c = Active();
        if (!c) return std::nullopt;
        return c->timeUpNo;
    };
    timeUp.setCareerContinued = [] {
        if (CareerBase* c = Active()) c->SetCareerContinued();
    };
    timeUp.setCareerFinished = [] {
        if (CareerBase* c = Active()) c->SetCareerFinished();
    };

    FinishGameBoard::port().activeStage = []() -> std::optional<FinishGameBoard::StageResult> {
        CareerBase* c = Active();
        if (!c) return std::nullopt;
        FinishGameBoard::StageResult r;
        // Both states cross as their enum numbers, so completedWithBonus arrives as 3; renumbering
        // CareerState changes what the receiver gets.
        r.careerState = static_cast<int>(c->careerState);
        r.lastCareerState = static_cast<int>(c->lastCareerState);
        r.highScore = c->highScore;
        r.coinPrize = c->GetCoinPrize();
        r.keyPrize = c->GetKeyPrize();
        r.xpPrize = c->xpPrize;
        // The bonus flag looks at lastCareerState, not at the state decided in this race.
        r.bonusGotten = c->isBonusGotten();
        return r;
    };

    auto& finish = FinishGameMenu::port();
    finish.loadMission = [] {
        if (MissionManager* m = Missions()) m->LoadMission();
    };
    // True only when the current pack is complete and another one exists to move to.
    finish.missionPackCompletedWithAnother = [] {
        MissionManager* m = Missions();
        return m && m->IsMissionPackCompleted() && m->ExistAnotherMissionPack();
    };
    // Loads the next pack without testing completion, unlike advanceMissionPack below.
    finish.forceLoadNextMissionPack = [] {
        if (MissionManager* m = Missions()) m->LoadNextMissionPack();
    };

    PauseGameMenuAnim::port().forceSavePatialMissions = [] {
        if (MissionManager* m = Missions()) m->ForceSavePatialMissions();
    };

    FinishGameBoard::port().progressionEvent = [](const std::string& status, const std::string& stage) {
        using S = platform::Analytics::ProgressionStatus;
        // Only the exact text "fail" maps to Fail; any other status is sent as Complete.
        platform::Analytics::NewProgressionEvent(status == "fail" ? S::Fail : S::Complete, stage);
    };

    auto& loading = SceneLoading::port();
    loading.careerStartEvent = [](const std::string& stage) {
        platform::Analytics::NewProgressionEvent(platform::Analytics::ProgressionStatus::Start, stage);
    };
    loading.reloadCareer = [] {
        if (CareerBase* c = Active()) c->ReloadData();
    };
    // Makes the daily stage the active one. If the manager, the active mission or its stage is
    // absent, it warns and leaves the previous active stage in place.
    loading.armDailyBonus = [] {
        DailyBonusManager* daily = GameManager::state().dailyBonusManager.get();
        DailyBonusMission* run = daily ? daily->GetActiveDailyBonusMission() : nullptr;
        if (!run || !run->career) {
            engine::Debug::LogWarning("daily race: there is no daily stage to race");
            return;
        }
        // Set before the object is switched on, so code that runs on enabling already finds this
        // stage as the active one.
        SharedMenuData::state().activeCareer = run->career;
        if (run->careerObject) {
            // The whole hierarchy is kept from its root, so the stage survives the scene change
            // together with its parents.
            engine::Object::DontDestroyOnLoad(run->careerObject->transform().root()->gameObject());
            run->careerObject->SetActive(true);
        }
    };
    loading.advanceMissionPack = [] {
        MissionManager* m = Missions();
        // A finished pack stays current when there is no other to follow it.
        if (m && m->IsMissionPackCompleted() && m->ExistAnotherMissionPack()) m->LoadNextMissionPack();
    };
    loading.reloadCurrentMissions = [] {
        std::vector<SceneLoading::MissionRow> rows;
        if (MissionManager* m = Missions())
            for (MissionBase* mission : m->GetCurrentMissions()) {
                // The reload comes first, so that the row below shows the mission's state and
                // description after it. Without a manager the list is empty.
                mission->ReloadMission();
                rows.push_back({mission->IsMissionCompleted(), mission->GetMissionDescription()});
            }
        return rows;
    };

    SharedMenuData::port().activeCareerState = []() -> std::optional<SharedMenuData::CareerStageState> {
        CareerBase* c = Active();
        if (!c) return std::nullopt;
        return SharedMenuData::CareerStageState{static_cast<int>(c->careerState),
                                                static_cast<int>(c->lastCareerState), c->highScore};
    };

    // Wraps the raw pointer in a Ref for the daily bonus layer; a null stage gives an empty one.
    DailyBonusManager::port().armCareerStage = [](engine::GameObject* stage, const DailyBonusMissionDef& def) {
        return engine::Ref<CareerBase>(ArmDailyStage(stage, def));
    };

    GameManager::port().bindMissionManager = [](engine::GameObject* root) {
        // Searches the root and its children; a null root clears the binding, and the mission
        // hooks above then do nothing or return their neutral values.
        GameManager::state().missionManager = root ? root->GetComponentInChildren<MissionManager>() : nullptr;
    };
}
