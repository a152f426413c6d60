#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/SceneLoading.h"
#include "game/core/StaticValues.h"

class PlayerScore;
class Car;

// One career stage (or the daily race's stage): its race settings, clock, prizes and stored
// progress in table "I". The kinds derive from it and decide what the stage measures.
class CareerBase : public engine::Behaviour {
    ENGINE_COMPONENT(CareerBase)
public:
    enum class CareerState { notCompleted = 0, failed = 1, completed = 2, completedWithBonus = 3 };
    enum class CareerType {
        score = 0, distance = 1, near_miss = 2, upgrade_car = 3, customize_car = 4,
        spend_coin = 5, time = 6, oppositeLine = 7, driveInFixLine = 8, nitro = 9,
        doubleNearMiss = 10, highSpeed = 11, playInMode = 12, spend_key = 13
    };
    enum class CareerProgressType { text = 0, progressBar = 1, progressBar_text = 2 };
    enum class CareerDifficulty { easy = 0, hard = 1, super_hard = 2 };

    engine::Ref<PlayerScore> playerScore;
    std::string careerName;
    int careerNumber = 0;
    bool dataSetted = false;
    CareerType careerType = CareerType::score;
    CareerState careerState = CareerState::notCompleted;
    CareerState lastCareerState = CareerState::notCompleted;
    CareerProgressType progressType = CareerProgressType::text;
    bool careerSaved = false;
    float remainTime = 0;
    bool timeUp = false;
    float highScore = 0;
    bool isDailyBonusCareer = false;
    std::string careerDescription;
    bool carNotBuilt = false;
    float lastLeftDensity = 1, lastRightDensity = 1;
    float leftSideDensity = 1, rightSideDensity = 1;
    float masevaSpeed = 1;
    SceneLoading::Map map = SceneLoading::Map::random;
    SceneLoading::Light light = SceneLoading::Light::random;
    StaticValues::GameModeDirection direction = StaticValues::GameModeDirection::oneWay;
    float nearMissPrizeTime = 0.1f;
    int xpPrize = 0, coinPrize = 0, keyPrize = 0, powerRequired = 0;
    float careerTime = 0, bonusTime = 0;
    float maxCareerTime = 0;
    int timeUpNo = 0;
    float startTime = 0;
    bool started = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // ---- the stage's slots -------------------------------------------------------------
    virtual void ExecutePlayerScoreFound() {}
    virtual void ExecuteTimeUpTasks() {}
    virtual void LoadCareerData();
    virtual void SaveCareerData();
    virtual std::string GetPassedDescription();
    virtual void SetCareerCompleted();
    virtual float GetNeededValue() { return 0; }
    virtual float GetRemainValue() { return 0; }
    virtual void ExecuteCheckPointTask() {}
    virtual std::string GetRemainDescription() { return ""; }
    virtual void ReloadData();
    virtual int GetCheckPointNumber() { return 0; }

    std::string bonusDescription() const;

    // ---- what the race, the continue window and the menus call ---------------------------
    void SetCareerContinued();
    void SetCareerFinished();
    void AddNearMissTime();
    int GetCoinPrize() const;
    int GetKeyPrize() const { return keyPrize; }
    bool isBonusGotten() const { return lastCareerState == CareerState::completedWithBonus; }
    void SetCarNotBuilt() { carNotBuilt = true; }
    void SetActiveCareer();
    void DeactiveCareer();
    CareerDifficulty GetMissionDifficulty(Car& car);
    // The power figure of a car (its upgrades loaded) that the career map shows.
    static int CarPower(Car& car);
    // The stage the career map selects: "CareerToPlay", else the one after the highest completed.
    static int StageToPlay();
    // The difficulty of a deficit of power against the hard-to-very-hard threshold.
    static CareerDifficulty DifficultyOf(int powerRequired, int power, int powerUntilHardCareer);

    // The stage name and number from the object's name (the number after the last "_"), with
    // the kind's suffix; taken once, before the first load reads the stage's rows.
    void SetCareerName();
    // The kind's ending of the storage name ("_DriveDistanceWithTime", ...).
    virtual std::string NameSuffix() const { return ""; }
    // The decided state of a met objective: with bonus when the clock still holds bonusTime.
    CareerState MetState() const;

protected:
    // The start step every kind runs first (the raised time, the name, the clock).
    void BaseStart();
    // The per-frame step every kind runs first (binding and the clock).
    void BaseUpdate();
    // The kind's measure of its objective in a frame it measures while the stage is undecided.
    virtual void Measure() {}
    // An objective counted by a growing race measure: met once nothing remains, else the
    // measure's growth since the previous frame is taken off.
    void CountGrowth(float& remain, float& last, float measure);
    // The finish line at `distanceKm` and `extra` check points spread evenly before it.
    static void CreateCheckPoints(float distanceKm, int extra);
    // A check point passed: `seconds` more on the clock, shown in the race.
    void AddCheckPointTime(float seconds);
    // Whether the kind measures this frame (a bound score, the clock not up).
    bool Measuring() const;
    // The completion sequence of a decided state, once.
    void CompleteIfDecided();

private:
    engine::Routine ContinueRoutine();
    bool startDone_ = false;
    bool nameTaken_ = false;
};
