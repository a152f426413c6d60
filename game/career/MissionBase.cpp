/*
 * Keeps a mission's progress in the stored mission data and handles its completion. The pack's
 * name, taken in SetMissionName, is the prefix of the completion key, so it must be known before
 * that state is loaded or saved. missionSaved holds back a further partial save until
 * ReloadMission clears it. A DbException is logged inside the read and store helpers and does not
 * reach their callers.
 */
#include "game/career/MissionBase.h"

#include "engine/app/Debug.h"
#include "game/career/MissionManager.h"
#include "game/core/GameManager.h"
#include "game/core/StaticValues.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/ValueText.h"
#include "game/economy/PurchaseManager.h"
#include "engine/scene/SceneManager.h"
#include "game/race/IngameMenu.h"
#include "game/race/PlayerScore.h"
#include "game/ui/WindowManager.h"

std::string MissionBase::ReadMission(const std::string& key, const std::string& fallback) {
    try {
        return ExecDbQuery::GetString("H", key, fallback);
    } catch (const DbException& e) {
        engine::Debug::LogError("missions: the stored value of " + key + " cannot be read: " + e.what());
        return fallback;
    }
}

int MissionBase::ReadRemainder(const std::string& key, int goal) const {
    // The goal is the fallback text, so a mission with no stored remainder has everything still to
    // do.
    auto value = ValueText::ParseInt(ReadMission(key, ValueText::FormatInt(goal)));
    if (!value)
        engine::Debug::LogWarning("missions: the stored remainder of " + missionName +
                                  " is not a number; the goal taken");
    return value.value_or(goal);
}

std::string MissionBase::Replace(std::string text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains the sought text
    // is not replaced again.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string MissionBase::CountWord(const std::array<std::string, 5>& words, int count) {
    // Counts 1 to 5 take words[0] to words[4]; others, such as 0 or 6, are written in digits.
    return count >= 1 && count <= 5 ? words[static_cast<std::size_t>(count - 1)]
                                    : ValueText::FormatInt(count);
}

void MissionBase::StoreMission(const std::string& key, const std::string& value) {
    try {
        ExecDbQuery::InsertOrUpdateMission(key, value);
    } catch (const DbException& e) {
        engine::Debug::LogError("missions: " + key + " cannot be stored: " + e.what());
    }
}

void MissionBase::SetMissionName() {
    engine::GameObject* pack = engine::GameObject::FindWithTag("Mission");
    if (!pack) pack = transform().root()->gameObject();
    mission = pack;
    missionName = pack->name;
}

void MissionBase::Start() { SetMissionName(); }

void MissionBase::LoadMissionData() {
    auto done = ValueText::ParseBool(ReadMission(missionName + "_completed", "False"));
    if (!done) engine::Debug::LogWarning("missions: the stored state of " + missionName + " is not a truth value; False taken");
    completed = done.value_or(false);
    // A mission already completed has nothing left for ForceSavePartialData to write.
    if (completed) missionSaved = true;
}

void MissionBase::SaveMissionData() { StoreMission(missionName + "_completed", ValueText::FormatBool(completed)); }

std::string MissionBase::GetMissionPassedDescription() {
    const float needed = GetMissionNeededValue();
    // With 10 needed and 4 remaining, 6 are done; a completed mission shows the full amount
    // whatever the remainder says.
    const float done = completed ? needed : needed - GetMissionRemainValue();
    return ValueText::FormatFloat(done) + "/" + ValueText::FormatFloat(needed);
}

void MissionBase::SetPlayerScore(PlayerScore* ps) {
    playerScoreFounded = true;
    // The flag above is set even in free ride, where the pointer is null, so it does not prove
    // that there is a score to read.
    playerScore = StaticValues::gameMode == StaticValues::GameMode::freeRide ? nullptr : ps;
}

void MissionBase::SetIngameMenuHandler(IngameMenu* menu) { ingameMenu = menu; }

void MissionBase::ReloadMission() {
    // The flags are cleared before loading, because LoadMissionData sets missionSaved again for a
    // completed mission.
    missionSaved = dataSetted = playerScoreFounded = false;
    LoadMissionData();
}

bool MissionBase::SkipMission() {
    const auto buy = skipType == SkipType::goldCoin ? PurchaseManager::BuyType::goldCoin
                                                    : PurchaseManager::BuyType::silverCoin;
    // Payment comes first: a refused purchase leaves the mission as it was.
    if (!PurchaseManager::SkipMission(skipPrice, buy)) return false;
    completed = true;
    SetMissionCompleted();
    return true;
}

void MissionBase::ForceSavePartialData() {
    if (playerScoreFounded && !dataSetted && !missionSaved) {
        SaveMissionData();
        missionSaved = true;
    }
}

// The caller sets completed beforehand, as SkipMission does, since SaveMissionData stores its
// present value.
void MissionBase::SetMissionCompleted() {
    if (auto& windows = GameManager::state().windowManager) windows->ShowMission(GetMissionDescription(), "");
    // The mission's own row is stored before the pack may move on: advancing empties table
    // "H" and replaces the pack this mission lives on.
    SaveMissionData();
    missionSaved = true;
    auto& manager = GameManager::state().missionManager;
    if (manager && manager->IsMissionPackCompleted()) {
        manager->ShowMissionPackCompleted();
        // The next pack is loaded only outside a running game, with no pause menu open, and only
        // if there is one.
        if (!StaticValues::isGameRunning && !engine::SceneManager::GetSceneByName("PauseGameMenu").isLoaded() &&
            manager->ExistAnotherMissionPack())
            manager->LoadNextMissionPack();
    }
}
