#pragma once
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerScore;
class IngameMenu;

// One goal of a mission pack, on the live pack object; its progress is kept in table "H"
// under its name and a suffix per value.
class MissionBase : public engine::Behaviour {
    ENGINE_COMPONENT(MissionBase)
public:
    enum class MissionType {
        score = 0, distance = 1, near_miss = 2, upgrade_car = 3, customize_car = 4, spend_coin = 5,
        time = 6, oppositeLine = 7, driveInFixLine = 8, nitro = 9, doubleNearMiss = 10,
        highSpeed = 11, spend_key = 12, PlayCareer = 13, PlayEndless = 14, PlayTimeTrail = 15,
        PlayFreeRide = 16, PlayDailyBonus = 17
    };
    enum class SkipType { silverCoin = 0, goldCoin = 1 };

    engine::Ref<PlayerScore> playerScore;
    engine::Ref<IngameMenu> ingameMenu;
    engine::Ref<engine::GameObject> mission;
    std::string missionName;
    bool dataSetted = false;
    bool playerScoreFounded = false;
    MissionType missionType = MissionType::score;
    bool completed = false;
    bool missionSaved = false;
    SkipType skipType = SkipType::silverCoin;
    int skipPrice = 0;

    void Start() override;

    virtual void LoadMissionData();
    virtual void SaveMissionData();
    virtual std::string GetMissionDescription() { return ""; }
    virtual std::string GetMissionRemainDescription() { return ""; }
    std::string GetMissionPassedDescription();
    virtual float GetMissionNeededValue() { return 0; }
    virtual float GetMissionRemainValue() { return 0; }
    void SetMissionCompleted();

    void SetPlayerScore(PlayerScore* ps);
    void SetIngameMenuHandler(IngameMenu* menu);
    bool IsMissionCompleted() const { return completed; }
    void ReloadMission();
    bool SkipMission();
    MissionType GetMissionType() const { return missionType; }
    void ForceSavePartialData();

    // Table "H" access for the kinds: a stored text (the default when absent or unreadable).
    static std::string ReadMission(const std::string& key, const std::string& fallback);
    static void StoreMission(const std::string& key, const std::string& value);

protected:
    // The pack object's name as the storage prefix (the base start step).
    void SetMissionName();
    // The whole-number remainder stored under `key`; the goal (logged) when there is none or
    // it is not a number.
    int ReadRemainder(const std::string& key, int goal) const;
    // `text` with every `what` in it replaced by `with`.
    static std::string Replace(std::string text, const std::string& what, const std::string& with);
    // A goal count as the goal texts write it: its word for 1 to 5, digits above.
    static std::string CountWord(const std::array<std::string, 5>& words, int count);
};
