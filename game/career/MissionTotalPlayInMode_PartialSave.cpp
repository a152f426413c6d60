/*
 * Counts down finished races in one game mode and stores both the mode and the remainder. Start
 * completes missionName before loading, because the storage keys are built from it. Loading
 * settles the mode first, then the mission type that follows from it, then the remainder. Update
 * takes off one race when the score reports the game ended, and a later Update announces the
 * completion.
 */
#include "game/career/MissionTotalPlayInMode_PartialSave.h"

#include "engine/app/Debug.h"
#include "engine/core/Random.h"
#include "game/career/MissionManager.h"
#include "game/core/GameManager.h"
#include "game/data/ValueText.h"
#include "game/race/PlayerScore.h"
#include "game/ui/WindowManager.h"

StaticValues::GameMode MissionTotalPlayInMode_PartialSave::DrawGameMode() {
    using M = StaticValues::GameMode;
    const M modes[] = {M::career, M::endless, M::timeTrail, M::dailyBonus};
    // The range must stay in step with the number of modes listed above.
    return modes[engine::Random::Range(0, 4)];
}

void MissionTotalPlayInMode_PartialSave::SetMissionType() {
    const int mode = static_cast<int>(gameMode);
    // Modes 1 to 5 become types 13 to 17, so mode 3 gives 15; other modes leave the type
    // unchanged.
    if (mode >= 1 && mode <= 5) missionType = static_cast<MissionType>(mode + 12);
}

void MissionTotalPlayInMode_PartialSave::Start() {
    SetMissionName();
    missionName += "_totalPlayNumberInMode";
    SetMissionType();
    LoadMissionData();
}

void MissionTotalPlayInMode_PartialSave::LoadMissionData() {
    MissionBase::LoadMissionData();
    // The draw only supplies the fallback for the read below: a stored mode replaces it, so the
    // first saved draw holds on later loads.
    if (gameMode == StaticValues::GameMode::random) gameMode = DrawGameMode();
    const std::string storedMode =
        ReadMission(missionName + "_gameMode", ValueText::FormatInt(static_cast<int>(gameMode)));
    // Text that is no number, or one outside 1 to 8, leaves gameMode as it was, and SaveOwnData
    // then stores that mode instead.
    auto mode = ValueText::ParseInt(storedMode);
    if (mode && *mode >= 1 && *mode <= 8)
        gameMode = static_cast<StaticValues::GameMode>(*mode);
    else
        engine::Debug::LogWarning("missions: the stored mode of " + missionName +
                                  " is unknown: " + storedMode);
    // The kind and icon are those of the mode it ended up with.
    SetMissionType();
    remainPlayNumber = ReadRemainder(missionName + "_remainPlayNumber", neededPlayNumber);
    messageShowed = false;
    SaveOwnData();
    if (remainPlayNumber <= 0) {
        // Already finished when loaded, so the message counts as shown and Update does not
        // announce it again.
        messageShowed = true;
        completed = true;
    }
}

void MissionTotalPlayInMode_PartialSave::SaveOwnData() {
    MissionBase::SaveMissionData();
    StoreMission(missionName + "_gameMode", ValueText::FormatInt(static_cast<int>(gameMode)));
    StoreMission(missionName + "_remainPlayNumber", ValueText::FormatInt(remainPlayNumber));
}

void MissionTotalPlayInMode_PartialSave::Update() {
    PlayerScore* score = playerScore.get();
    if (score == nullptr) return;
    if (completed && !messageShowed) {
        messageShowed = true;
        SetMissionCompleted();
        return;
    }
    // gameEnded can stay true over many frames; missionSaved makes the race count once.
    if (completed || !score->gameEnded || missionSaved || StaticValues::gameMode != gameMode)
        return;
    remainPlayNumber -= 1;
    // With 1 left, this race brings it to 0 and is saved at once; the next Update takes the branch
    // above and calls SetMissionCompleted.
    if (remainPlayNumber <= 0) completed = true;
    SaveOwnData();
    missionSaved = true;
}

void MissionTotalPlayInMode_PartialSave::ShowMissionBox() {
    if (WindowManager* windows = GameManager::state().windowManager.get())
        windows->ShowMission(GetMissionDescription(), "");
    if (MissionManager* manager = GameManager::state().missionManager.get())
        manager->CheckForDisplayMissionPackComplete();
}

std::string MissionTotalPlayInMode_PartialSave::GetMissionDescription() {
    return Replace(Replace(description, "X", ValueText::FormatInt(neededPlayNumber)), "Y",
                   StaticValues::GetGameModeName(static_cast<int>(gameMode)));
}

std::string MissionTotalPlayInMode_PartialSave::GetMissionRemainDescription() {
    return Replace(remainDescription, "X", ValueText::FormatInt(remainPlayNumber));
}
