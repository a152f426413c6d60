/*
 * Keeps one mission pack object alive between scenes and advances through missionList.
 * StaticValues::missionNumber says which pack is wanted and loadedMissionNumber which one is live;
 * LoadMission brings the second up to the first. The other methods ask or tell the missions found
 * on the live pack.
 */
#include "game/career/MissionManager.h"

#include "engine/app/Debug.h"
#include "engine/scene/Prefabs.h"
#include "game/career/MissionBase.h"
#include "game/core/GameManager.h"
#include "game/core/StaticValues.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/StoredKeys.h"
#include "game/data/ValueText.h"
#include "game/race/PlayerScore.h"
#include "game/ui/WindowManager.h"

void MissionManager::LoadMission() {
    // Packs only move forward: with pack 2 loaded, a missionNumber of 2 or less does nothing.
    if (loadedMissionNumber >= StaticValues::missionNumber) return;
    const int n = StaticValues::missionNumber;
    // loadedMissionNumber is not changed here, so a later call tries again.
    if (n < 0 || n >= static_cast<int>(missionList.size())) {
        engine::Debug::LogError("missions: there is no pack " + std::to_string(n));
        return;
    }
    if (mission) {
        // The old pack leaves at the end of the frame: a mission of it may still be running
        // the step that completed the pack.
        mission->SetActive(false);
        engine::Object::Destroy(mission.get());
    }
    loadedMissionNumber = n;
    const std::string& name = missionList[static_cast<std::size_t>(n)];
    engine::GameObject* pack =
        engine::Prefabs::Has(name) ? engine::Prefabs::Instantiate(name) : engine::GameObject::Create(name);
    std::string packName = pack->name;
    // An instantiated prefab may carry this 7-character ending; the missions use the object's name
    // as their storage prefix, so it must be the plain pack name.
    if (auto at = packName.find("(Clone)"); at != std::string::npos) packName.erase(at, 7);
    pack->name = packName;
    pack->tag = "Mission";
    engine::Object::DontDestroyOnLoad(pack);
    mission = pack;
}

std::vector<MissionBase*> MissionManager::GetCurrentMissions() const {
    if (!mission || !mission->activeSelf()) return {};
    return mission->GetComponents<MissionBase>();
}

bool MissionManager::IsMissionPackCompleted() const {
    const auto missions = GetCurrentMissions();
    // Without this, a missing, inactive or empty pack would pass the loop and count as completed.
    if (missions.empty()) return false;
    for (MissionBase* m : missions)
        if (!m->IsMissionCompleted()) return false;
    return true;
}

bool MissionManager::ExistAnotherMissionPack() const {
    return StaticValues::missionNumber + 1 < static_cast<int>(missionList.size());
}

void MissionManager::LoadNextMissionPack() {
    if (!ExistAnotherMissionPack()) return;
    // Must rise before LoadMission, which otherwise returns at its first check.
    ++StaticValues::missionNumber;
    StaticValues::UpdateData(StoredKeys::missionNumber, ValueText::FormatInt(StaticValues::missionNumber));
    // The old rows go before the new pack is created; if erasing fails, the move to the next pack
    // still goes on.
    try {
        ExecDbQuery::EraseMissionData();
    } catch (const DbException& e) {
        engine::Debug::LogError(std::string("missions: the old pack's rows cannot be erased: ") + e.what());
    }
    LoadMission();
    StartCoroutine(BindNewPack());
}

engine::Routine MissionManager::BindNewPack() {
    // Two frames let the old pack, destroyed at the end of its frame, be gone before the score is
    // bound to the new one.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (auto& score = PlayerScore::instance()) score->SetMissionPlayerScore();
}

void MissionManager::ShowMissionPackCompleted() {
    // Pack numbers start at 0, so pack 0 is shown as 1. Call this before LoadNextMissionPack,
    // which raises the number.
    if (auto& windows = GameManager::state().windowManager)
        windows->ShowMission("مجموعه مأموریت " + std::to_string(StaticValues::missionNumber + 1) + " انجام شد.",
                             "اتمام مجموعه مأموریت");
}

void MissionManager::CheckForDisplayMissionPackComplete() {
    if (IsMissionPackCompleted()) ShowMissionPackCompleted();
}

void MissionManager::ForceSavePatialMissions() {
    for (MissionBase* m : GetCurrentMissions()) m->ForceSavePartialData();
}

void MissionManager::ReloadMissions() {
    for (MissionBase* m : GetCurrentMissions()) m->ReloadMission();
}
