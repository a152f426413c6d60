#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/core/StaticValues.h"
#include "game/data/GameContext.h"

class DriveTrainView;
class IngameMenu;
class PlayerHornController;

// The race's score keeper: score, distance, play time, near misses, combos and double near
// misses, the runs of high speed, opposite-lane driving, braking, nitro and horn, and the
// time-trial clock. It has no per-frame step of its own: the display calls UpdatePlayerScore
// once per frame, and nothing else does. Distances in km unless marked m, times in seconds of
// game time, speeds in km/h.
class PlayerScore : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerScore)

    static engine::Ref<PlayerScore>& instance() {
        return GameContext::Current().Instance<PlayerScore>();
    }

    bool gameEnded = false;
    float score = 0;
    float nearMissScore = 0;
    int nearMissCount = 0;
    int leftNearMissCount = 0;
    int rightNearMissCount = 0;
    int continuousNearMissCount = 0;
    int comboCount = 0;
    int maxContinuousNearMissCount = 0;
    int totalContinuousNearMissCount = 0;
    int doubleNearMissCount = 0;
    int nearMissDirection = 0;
    float lastNearMissTime = 0;
    float lastPlayerPos = 0;  // m
    float totalDistance = 0;
    float totalPlayTime = 0;

    float highSpeedTime = 0, highSpeedDistance = 0;
    float totalHighSpeedTime = 0, maxHighSpeedTime = 0;
    float totalHighSpeedDistance = 0, maxHighSpeedDistance = 0;
    float maxHighSpeedValue = 0;
    float oppositeLineTime = 0, oppositeLineDistance = 0;
    float totalOppositeLineTime = 0, maxOppositeLineTime = 0;
    float totalOppositeLineDistance = 0, maxOppositeLineDistance = 0;
    float maxHighSpeedInOppositeLine = 0;

    bool isBraking = false;
    float brakeTime = 0, brakeDistance = 0;
    int brakeNumber = 0;
    float totalBrakeTime = 0, maxBrakeTime = 0, totalBrakeDistance = 0, maxBrakeDistance = 0;
    bool isNitroing = false;
    float nitroTime = 0, nitroDistance = 0;
    int nitroNumber = 0;
    float totalNitroTime = 0, maxNitroTime = 0, totalNitroDistance = 0, maxNitroDistance = 0;
    bool isHorning = false;
    float hornTime = 0, hornDistance = 0;
    int hornNumber = 0;
    float totalHornTime = 0, maxHornTime = 0, totalHornDistance = 0, maxHornDistance = 0;

    float continuousNMTimeInterval = 4;
    float doubleTimeInterval = 0.2f;
    bool isBiDirectionalRoad = false;
    engine::Ref<engine::Transform> playerPos;
    // The race car's drive model (a component implementing DriveTrainView).
    engine::Ref<engine::Component> driveTrain;
    engine::Ref<PlayerHornController> hornController;
    float timeTrailTime = 10;
    float maxTimeTrailTime = 10;
    engine::Ref<IngameMenu> inGameMenuHandler;
    engine::Ref<engine::Component> powerUp;
    int doubleScore_PowerUp = 1;
    float cashedDistance = 0;  // m

    // What one update reads of the race: speed in m/s, race position in m, the lane
    // coordinate, the frame time and the game time.
    struct Frame {
        float speed = 0;
        float racePosition = 0;
        float lane = 0;
        float dt = 0;
        float now = 0;
        float brakeFactor = 0;
        float nitroFactor = 0;
        bool horn = false;
    };

    void Start() override;
    void OnDestroy() override;

    void SetMissionPlayerScore();
    void SetIngameMenuHandler(IngameMenu* menu);
    // The per-frame update; the display is its only caller.
    void UpdatePlayerScore();
    // The same with what the race reads passed in.
    void UpdateScore(const Frame& f);
    // A near miss: `sideFlag` is true when the player's x is at least the traffic car's.
    void AddNearMissScore(bool sideFlag, float time);
    void AddNearMissScoreAt(bool sideFlag, float time, float speedKmh);
    void ApplyCrashPenalty();
    void CommitUnsavedData();
    void ApplyPowerUp(engine::Component* p, bool isScorePowerUp);
    void DeactivePowerUp(engine::Component* p, bool isScorePowerUp);
    void ExecuteRepositionTask(float distance) { cashedDistance += distance; }
    float GetPlayerPosition() const;
    float GetHighSpeedTime() const { return highSpeedTime; }
    float CalculateOrginalLineNumber() const;
    int CalculateLineNumber() const;
    static int CalculateLineNumber(float laneCoordinate);
    // The distance score's multiplier at a speed (km/h) and lane coordinate.
    static int DistanceMultiplier(bool twoWay, float speedKmh, float laneCoordinate);

    DriveTrainView* drive() const;

private:
    engine::Routine StartRoutine();
    Frame ReadFrame() const;
    void UpdateRuns(const Frame& f, float speedKmh, bool commit);
    void UpdateTimeTrailClock(float dt);
    void SetScoreBoard(float left, float right, float dual, int factor);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks to the stages and events that join the race later ---------------------------
        // Adds the active career stage's (or daily race's) near-miss prize time to its clock and
        // answers that prize time; 0 while no stage is active.
        std::function<float()> addCareerNearMissTime;

        // The same for the active club event.
        std::function<float()> addEventNearMissTime;

        // Plays the near-miss sound at a point; nothing until the sound service connects it.
        std::function<void(const engine::Vector3&)> playNearMiss;

        // Hands the score keeper to the missions on the "Mission" object; nothing until the
        // missions connect it.
        std::function<void(PlayerScore&)> setMissionPlayerScore;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
