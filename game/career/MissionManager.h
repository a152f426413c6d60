#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class MissionBase;

// Keeps the one live mission pack across scene loads and moves to the next when the three
// goals of the current one are done.
class MissionManager : public engine::Behaviour {
    ENGINE_COMPONENT(MissionManager)
public:
    // The pack templates in order (prefab names).
    std::vector<std::string> missionList;
    engine::Ref<engine::GameObject> mission;
    int loadedMissionNumber = -1;

    void LoadMission();
    std::vector<MissionBase*> GetCurrentMissions() const;
    bool IsMissionPackCompleted() const;
    bool ExistAnotherMissionPack() const;
    void LoadNextMissionPack();
    void ShowMissionPackCompleted();
    void CheckForDisplayMissionPackComplete();
    void ForceSavePatialMissions();
    void ReloadMissions();

private:
    engine::Routine BindNewPack();
};
