/*
 * Turns comma-separated event records into the fields of a run and counts that run's race clock
 * down. A load resets the run's state, checks the field count and the names, then fills the fields
 * and rebuilds the description. During a race BaseUpdate moves the state from notStarted through
 * inProgress to timeUp and calls the kinds' hooks on the way, while Measuring tells a kind when to
 * sample. Closing times use the wall clock from TrustedNow; the race itself runs on engine time.
 */
#include "game/social/EventBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "engine/core/Time.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/ValueText.h"
#include "game/economy/LockManager.h"
#include "game/race/PlayerScore.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/world/RaceHooks.h"

namespace {

// Gives the value whose number is the name's place in the table, so a table must list its names in
// the order of its enum. The match is exact: "silver" gives 1, "Silver" gives nothing.
template <class E, size_t N>
std::optional<E> Find(const std::array<const char*, N>& names, const std::string& name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<E>(i);
    return std::nullopt;
}
template <class E, size_t N>
std::string Name(const std::array<const char*, N>& names, E v) {
    const auto i = static_cast<size_t>(v);
    return i < N ? names[i] : std::string();
}

const std::array<const char*, 4> kEventTypes = {"NearMiss", "Score", "OppositeLine", "AverageSpeed"};
const std::array<const char*, 3> kCoinTypes = {"gold", "silver", "key"};
const std::array<const char*, 4> kEventStates = {"notStarted", "inProgress", "timeUp", "failed"};
const std::array<const char*, 5> kProgressTypes = {"none", "text", "progressBar", "progressBar_text",
                                                   "text_float"};
const std::array<const char*, 2> kClubEventTypes = {"global", "local"};

// A number of the record, or the default when the field does not read.
float Number(const std::string& text, float fallback) {
    return ValueText::ParseFloat(ValueText::Trim(text)).value_or(fallback);
}
// A number kept whole: cut towards zero and held within the range of a whole number.
int Whole(float value) {
    if (!std::isfinite(value)) return 0;
    const double v = std::trunc(static_cast<double>(value));
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined. 7.9 becomes 7, -7.9 becomes -7 and 3e9 becomes 2147483647.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// The hook in StaticValues supplies the time when it is set; otherwise the device's own clock
// does.
EventBase::TimePoint TrustedNow() {
    return StaticValues::port().trustedClockNow ? StaticValues::port().trustedClockNow()
                                                : std::chrono::system_clock::now();
}

EventBase::TimePoint After(double seconds) {
    // A server's count beyond a century is taken as a century: the clock stays in range.
    seconds = std::clamp(seconds, -3.2e9, 3.2e9);
    return TrustedNow() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                              std::chrono::duration<double>(seconds));
}

}  // namespace

std::string ToString(EventBase::EventType v) { return Name(kEventTypes, v); }
std::string ToString(EventBase::CoinType v) { return Name(kCoinTypes, v); }
std::string ToString(EventBase::EventState v) { return Name(kEventStates, v); }
std::string ToString(EventBase::EventProgressType v) { return Name(kProgressTypes, v); }
std::string ToString(EventBase::ClubEventType v) { return Name(kClubEventTypes, v); }
std::optional<EventBase::EventType> EventBase::ParseEventType(const std::string& n) {
    return Find<EventType>(kEventTypes, n);
}
std::optional<EventBase::CoinType> EventBase::ParseCoinType(const std::string& n) {
    return Find<CoinType>(kCoinTypes, n);
}
std::optional<EventBase::EventState> EventBase::ParseEventState(const std::string& n) {
    return Find<EventState>(kEventStates, n);
}
std::optional<EventBase::EventProgressType> EventBase::ParseProgressType(const std::string& n) {
    return Find<EventProgressType>(kProgressTypes, n);
}
std::optional<EventBase::ClubEventType> EventBase::ParseClubEventType(const std::string& n) {
    return Find<ClubEventType>(kClubEventTypes, n);
}

std::string ToString(SceneLoading::Map v) { return LockManager::MapName(v); }
std::string ToString(SceneLoading::Light v) { return LockManager::LightName(v); }
std::string ToString(StaticValues::GameModeDirection v) { return LockManager::DirectionName(v); }

// ---------------------------------------------------------------------------------------------

bool EventBase::ReadCommon(const std::vector<std::string>& f, bool local) {
    const size_t needed = local ? kLocalEventFields : kEventFields;
    const char* what = local ? "local event" : "club event";
    if (f.size() < needed) {
        engine::Debug::LogError(std::string(what) + ": the record has " + std::to_string(f.size()) +
                                " fields of " + std::to_string(needed) + "; no event");
        return false;
    }
    // The names are all parsed before the first field is written, so a record refused here leaves
    // the old figures in place. An unknown kind refuses only a local record; for a club event
    // eventType is not taken from the record, and a derived class can set it, as EventAverageSpeed
    // does in Start.
    auto coin = ParseCoinType(ValueText::Trim(f[4]));
    auto m = LockManager::ParseMap(ValueText::Trim(f[9]));
    auto l = LockManager::ParseLight(ValueText::Trim(f[10]));
    auto d = LockManager::ParseDirection(ValueText::Trim(f[11]));
    auto kind = ParseEventType(ValueText::Trim(f[2]));
    if (!coin || !m || !l || !d || (local && !kind)) {
        engine::Debug::LogError(std::string(what) + ": the record names a currency, map, light, direction or "
                                "kind that is none; no event");
        return false;
    }
    // Field 0 counts seconds from now to the close, so the result depends on when the record is
    // read. An unreadable count becomes 36000 (10 hours) for a local event and 6000 (100 minutes)
    // for a club event.
    finishTime = After(Number(f[0], local ? 36000 : 6000));
    eventId = Whole(Number(f[1], 0));
    serverEventName = f[3];
    if (local) {
        eventType = *kind;
        entryType = *coin;
        entryPrice = Whole(Number(f[5], 10));
    } else {
        prizeType = *coin;
        prize = Whole(Number(f[5], 10));
    }
    requiredCarName = f[6];
    eventTime = Number(f[7], 30);
    nearMissPrizeTime = Number(f[8], 0.1f);
    map = *m;
    light = *l;
    direction = *d;
    leftSideDensity = Number(f[12], 1);
    rightSideDensity = Number(f[13], 1);
    masevaSpeed = Number(f[14], 1);
    // Here the layouts part: a local record is read up to field 15, a club record from 16 to 19.
    // The size check at the top covers these indexes.
    if (local) {
        userEntered = ValueText::ParseBool(ValueText::Trim(f[15])).value_or(false);
    } else {
        totalAllowedPlay = Whole(Number(f[16], 7));
        extraPlayCoinType = f[17];
        extraPlayCoinNo = Whole(Number(f[18], 1));
        currentPlayNumber = Whole(Number(f[19], 0));
    }
    return true;
}

bool EventBase::LoadEventData(const std::string& record) {
    clubEventType = ClubEventType::global;
    started = false;
    eventState = EventState::notStarted;
    rawEventData = record;
    if (!ReadCommon(engine::SplitText(record, ','), false)) return false;
    SetEventDescription();
    return true;
}

bool EventBase::LoadLocalEventData(const std::string& record) {
    clubEventType = ClubEventType::local;
    started = false;
    eventState = EventState::notStarted;
    rawEventData = record;
    if (!ReadCommon(engine::SplitText(record, ','), true)) return false;
    SetEventDescription();
    return true;
}

// Copies the figures but leaves this run's own eventType, clubEventType, userEntered and
// rawEventData as they are. The description is rebuilt last because it can quote eventTime.
void EventBase::SetEventData(const EventBase& d) {
    eventState = EventState::notStarted;
    started = false;
    finishTime = d.finishTime;
    eventId = d.eventId;
    serverEventName = d.serverEventName;
    entryType = d.entryType;
    entryPrice = d.entryPrice;
    prizeType = d.prizeType;
    prize = d.prize;
    requiredCarName = d.requiredCarName;
    eventTime = d.eventTime;
    nearMissPrizeTime = d.nearMissPrizeTime;
    eventDuration = d.eventDuration;
    map = d.map;
    light = d.light;
    direction = d.direction;
    leftSideDensity = d.leftSideDensity;
    rightSideDensity = d.rightSideDensity;
    masevaSpeed = d.masevaSpeed;
    totalAllowedPlay = d.totalAllowedPlay;
    currentPlayNumber = d.currentPlayNumber;
    extraPlayCoinType = d.extraPlayCoinType;
    extraPlayCoinNo = d.extraPlayCoinNo;
    SetEventDescription();
}

void EventBase::ReloadEventData() {
    const TimePoint firstFinish = finishTime;
    const std::string record = rawEventData;
    // Loading counts the close from now again, hence the restore. A record of 6000 seconds first
    // read at 12:00 closes at 13:40; reloaded at 12:30 it would close at 14:10.
    if (LoadEventData(record)) finishTime = firstFinish;
    remainTime = eventTime;
    // With no score held, BaseUpdate looks it up anew and times the start delay from that moment.
    playerScore = nullptr;
    timeUp = false;
}

// The pointer leads into the shared car list, so the caller does not own it and should not hold it
// across a change to that list. A failed read of the selected car is logged and counts as no car.
const Car* EventBase::GetRequiredCar() const {
    const auto& cars = SharedMenuData::state().cars;
    if (requiredCarName == kAnyCar) {
        int id = -1;
        try {
            id = ExecDbQuery::GetSelectedCarId();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("club event: the selected car cannot be read: ") + e.what());
            return nullptr;
        }
        for (const Car& c : cars)
            if (c.id == id) return &c;
        return nullptr;
    }
    for (const Car& c : cars)
        if (c.GetCarName() == requiredCarName) return &c;
    return nullptr;
}

int EventBase::GetCarId() const {
    const Car* car = GetRequiredCar();
    return car ? car->id : -1;
}

bool EventBase::RequiredCarOwned() const {
    const int id = GetCarId();
    // A negative id means no such car, so the database is not asked. A database error below reads
    // as not owned.
    if (id < 0) return false;
    try {
        return ExecDbQuery::IsCarBought(id);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("club event: the car's ownership cannot be read: ") + e.what());
        return false;
    }
}

EventBase::TimePoint EventBase::Now() { return TrustedNow(); }

void EventBase::FindPlayerScore() { playerScore = PlayerScore::instance(); }

float EventBase::UploadValue() {
    const float v = GetEventValue();
    // A measure of 87.6 goes up as 87.6 for a text_float kind and as 87 for the others.
    return progressType == EventProgressType::text_float ? v : std::trunc(v);
}

double EventBase::SecondsLeft() const {
    return std::chrono::duration<double>(finishTime - TrustedNow()).count();
}

std::string EventBase::Describe(const std::string& text) const {
    std::string out = text;
    const std::string seconds = ValueText::FormatFloat(eventTime);
    // Each search resumes behind the inserted number, so the inserted text is not scanned again.
    // Searching by byte suits the Persian templates: in UTF-8 their letters consist of bytes from
    // 0x80 up, which cannot equal 'X'.
    for (size_t at = out.find('X'); at != std::string::npos; at = out.find('X', at + seconds.size()))
        out.replace(at, 1, seconds);
    return out;
}

void EventBase::Start() { BaseStart(); }

void EventBase::BaseStart() {
    if (StaticValues::isGameRunning) remainTime = eventTime;
}

void EventBase::Update() { BaseUpdate(); }

bool EventBase::Measuring() const { return eventState == EventState::inProgress && playerScore; }

// Works in steps over several frames: find the score, wait out the start delay, then count down.
// The first two steps return early, so time is first taken off on the frame after the state
// becomes inProgress. With a delay of 3 seconds and a score found at time 10, that state begins
// once the time passes 13.
void EventBase::BaseUpdate() {
    if (!StaticValues::isGameRunning || eventState == EventState::timeUp) return;
    if (!playerScore) {
        playerScore = PlayerScore::instance();
        if (!playerScore) return;
        remainTime = eventTime;
        startTime = static_cast<float>(engine::Time::time());
        ExecutePlayerScoreFound();
        return;
    }
    if (!started) {
        if (static_cast<float>(engine::Time::time()) - startTime > RaceHooks::TimeBeforeTimerStart()) {
            eventState = EventState::inProgress;
            started = true;
        }
        return;
    }
    remainTime -= static_cast<float>(engine::Time::deltaTime());
    if (remainTime <= 0) {
        engine::Debug::Log("EvetState: " + ToString(eventState));
        engine::Time::timeScale = 1;
        // Set before the hook runs; the test at the top then ends later calls, so the time-up
        // steps are not repeated until the state is reset.
        eventState = EventState::timeUp;
        ExecuteTimeUpTasks();
        if (auto& s = PlayerStrikeDetection::instance()) s->SetCareerTimeUp();
    }
}
