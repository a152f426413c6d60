#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SceneLoading.h"
#include "game/core/StaticValues.h"

class PlayerScore;
class Car;

// One run of a club event (for every club) or a club's local event: the event's record as the
// server sent it (or as the creation form built it), the race clock counted down from the
// event's seconds, and the player's result in the event's measure. The kinds derive from it
// and say what is measured.
class EventBase : public engine::Behaviour {
    ENGINE_COMPONENT(EventBase)
public:
    enum class EventType { NearMiss = 0, Score = 1, OppositeLine = 2, AverageSpeed = 3 };
    enum class CoinType { gold = 0, silver = 1, key = 2 };
    enum class EventState { notStarted = 0, inProgress = 1, timeUp = 2, failed = 3 };
    enum class EventProgressType { none = 0, text = 1, progressBar = 2, progressBar_text = 3, text_float = 4 };
    enum class ClubEventType { global = 0, local = 1 };

    // The names the records and the server know them by: the one writer and the one reader of
    // each. A name that is no value reads as nothing.
    friend std::string ToString(EventType v);
    friend std::string ToString(CoinType v);
    friend std::string ToString(EventState v);
    friend std::string ToString(EventProgressType v);
    friend std::string ToString(ClubEventType v);
    static std::optional<EventType> ParseEventType(const std::string& name);
    static std::optional<CoinType> ParseCoinType(const std::string& name);
    static std::optional<EventState> ParseEventState(const std::string& name);
    static std::optional<EventProgressType> ParseProgressType(const std::string& name);
    static std::optional<ClubEventType> ParseClubEventType(const std::string& name);

    using TimePoint = std::chrono::system_clock::time_point;

    int eventId = 0;
    std::string serverEventName;
    std::string eventName;
    EventType eventType = EventType::NearMiss;
    ClubEventType clubEventType = ClubEventType::global;
    float leftSideDensity = 1, rightSideDensity = 1;
    float lastLeftDensity = 1, lastRightDensity = 1;
    float masevaSpeed = 1;
    SceneLoading::Map map = SceneLoading::Map::map1;
    SceneLoading::Light light = SceneLoading::Light::day;
    StaticValues::GameModeDirection direction = StaticValues::GameModeDirection::oneWay;
    CoinType entryType = CoinType::gold;
    int entryPrice = 10;
    bool userEntered = false;
    CoinType prizeType = CoinType::gold;
    int prize = 10;
    std::string requiredCarName = "Unlimite";
    int totalAllowedPlay = 7;
    int currentPlayNumber = 0;
    std::string extraPlayCoinType;
    int extraPlayCoinNo = 1;
    float eventTime = 30;
    float nearMissPrizeTime = 0.1f;
    std::string description, passedDescription;
    EventProgressType progressType = EventProgressType::none;
    engine::Ref<PlayerScore> playerScore;
    TimePoint finishTime{};
    int eventDuration = 0;  // hours; the creation form's
    EventState eventState = EventState::notStarted;
    float remainTime = 0;
    bool timeUp = false;
    std::string rawEventData;
    float startTime = 0;
    bool started = false;

    // The "any car" name of the required car.
    static constexpr const char* kAnyCar = "Unlimite";
    // "Any car" as the screens show it, already in right-to-left presentation form.
    static constexpr const char* kAnyCarText = "\uFE96\uFEF3\u062F\uFEED\uFEAA\uFEA4\uFEE3 \u0646\uFEED\uFEAA\uFE91";
    static constexpr size_t kEventFields = 20;
    static constexpr size_t kLocalEventFields = 16;

    void Start() override;
    void Update() override;

    // ---- the run's slots ---------------------------------------------------------------
    // Reads a club-event record; false (logged) when it has too few fields or names a value
    // that is none, and the run is then no event.
    virtual bool LoadEventData(const std::string& record);
    virtual void SetEventDescription() {}
    // Starts the run again from the stored record before a club-event race. The close time
    // stays the one of the first receipt: the stored record's seconds were counted from then.
    virtual void ReloadEventData();
    virtual void ExecutePlayerScoreFound() {}
    virtual void ExecuteTimeUpTasks() {}
    virtual void UploadEventData() {}
    virtual std::string GetRemainDescription() { return passedDescription; }
    virtual float GetEventValue() { return 0; }

    // The same for a local-event record.
    bool LoadLocalEventData(const std::string& record);
    // Copies the figures of a run the creation form built.
    void SetEventData(const EventBase& data);

    // The car the event is raced with: the selected car for "any car", else the first car of
    // that name; none when the player's list has no such car.
    const Car* GetRequiredCar() const;
    int GetCarId() const;
    // Whether the player owns the car the event is raced with.
    bool RequiredCarOwned() const;
    // The trusted clock's now.
    static TimePoint Now();
    void AddNearMissTime() { remainTime += nearMissPrizeTime; }
    void FindPlayerScore();

    // The value the finish menu uploads: the measure, whole unless the kind shows decimals.
    float UploadValue();
    // Seconds until the event closes (negative once closed) on the trusted clock.
    double SecondsLeft() const;

protected:
    // The kinds' start step: the base's, then their own names.
    void BaseStart();
    void BaseUpdate();
    bool Measuring() const;
    // The description template with "X" replaced by the race seconds.
    std::string Describe(const std::string& text) const;

private:
    bool ReadCommon(const std::vector<std::string>& f, bool local);
};

// The names of the race choice that travel in event records (the map, light and direction
// menus' own names), for the server commands' writer.
std::string ToString(SceneLoading::Map v);
std::string ToString(SceneLoading::Light v);
std::string ToString(StaticValues::GameModeDirection v);
