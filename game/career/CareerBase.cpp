/*
 * Carries a career stage from loading to its saved result. OnEnable takes the name and reads the
 * stored rows, BaseStart sets the clock, and Update waits for the PlayerScore before counting
 * down. A derived stage's Measure sets careerState; the next Update saves the result and reports
 * it. When time runs out, timeUp stops the measuring until the stage is continued, reloaded or
 * finished as failed. States are compared by their enum order, so that order matters here and in
 * the stored rows.
 */
#include "game/career/CareerBase.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/career/CareerManager.h"
#include "game/career/CareerPinManager.h"
#include "game/core/Car.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/StoredKeys.h"
#include "game/data/ValueText.h"
#include "game/race/ContinueGameAfterTimeUp.h"
#include "game/race/IngameMenu.h"
#include "game/race/PlayerScore.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/RaceText.h"
#include "game/race/SceneLoader.h"

namespace {
const char* const kCareerToPlay = "CareerToPlay";

// A stored cell of table "I", or the default when the row is missing, cannot be read or does
// not parse (logged; the stage goes on from the default).
std::string ReadCareer(const std::string& key, const std::string& fallback) {
    try {
        return ExecDbQuery::GetString("I", key, fallback);
    } catch (const DbException& e) {
        engine::Debug::LogError("career: the stored value of " + key + " cannot be read: " + e.what());
        return fallback;
    }
}
// A failed write is logged and goes no further, so the race carries on.
void StoreCareer(const std::string& key, const std::string& value) {
    try {
        ExecDbQuery::InsertOrUpdateCareer(key, value);
    } catch (const DbException& e) {
        engine::Debug::LogError("career: " + key + " cannot be stored: " + e.what());
    }
}
}  // namespace

void CareerBase::SetCareerName() {
    if (nameTaken_) return;
    nameTaken_ = true;
    const std::string& name = gameObject()->name;
    careerName = name + NameSuffix();
    // The number is what follows the last underscore of the object's own name, before the suffix
    // is added: "Stage_12" gives 12. Without a number the stage becomes 0.
    const auto cut = name.rfind('_');
    const auto number = cut == std::string::npos ? std::nullopt : ValueText::ParseInt(name.substr(cut + 1));
    if (!number) engine::Debug::LogError("career: a stage's name does not end in its number: " + name);
    careerNumber = number.value_or(0);
}

void CareerBase::OnEnable() {
    // The stage's rows are kept under its final name, so the name is taken before any load.
    if (!isDailyBonusCareer) SetCareerName();
    LoadCareerData();
}

void CareerBase::Start() { BaseStart(); }

void CareerBase::BaseStart() {
    // Derived stages call this from their own Start; the guard keeps the ten seconds below from
    // being added twice. A careerTime of 60 becomes 70 once.
    if (startDone_) return;
    startDone_ = true;
    careerTime += 10;
    if (auto& m = CareerManager::instance()) m->RealeseCheckPoints();
    maxCareerTime = remainTime = careerTime;
    if (!isDailyBonusCareer) SetCareerName();
}

void CareerBase::LoadCareerData() {
    // A daily bonus stage draws its light and map without reading or storing any row.
    if (isDailyBonusCareer) {
        if (light == SceneLoading::Light::random)
            light = static_cast<SceneLoading::Light>(SceneLoading::GetRandomLight());
        if (map == SceneLoading::Map::random)
            map = static_cast<SceneLoading::Map>(SceneLoading::GetRandomMap());
        return;
    }
    if (light == SceneLoading::Light::random) {
        // The drawn light doubles as the default for a missing row. Storing the result below keeps
        // the stage's light the same on later loads.
        const std::string drawn = ValueText::FormatInt(SceneLoading::GetRandomLight());
        auto stored = ValueText::ParseInt(ReadCareer(careerName + "_light", drawn));
        if (!stored || *stored < 1 || *stored > 2) {
            engine::Debug::LogWarning("career: the stored light of " + careerName + " is not a light; drawn again");
            stored = ValueText::ParseInt(drawn);
        }
        light = static_cast<SceneLoading::Light>(*stored);
        StoreCareer(careerName + "_light", ValueText::FormatInt(*stored));
    }
    auto state = ValueText::ParseInt(ReadCareer(careerName + "_careerState", "0"));
    // The range is checked before the cast, so a damaged row cannot become a state outside the
    // enum.
    if (!state || *state < 0 || *state > 3) {
        engine::Debug::LogWarning("career: the stored state of " + careerName + " is not a state; 0 taken");
        state = 0;
    }
    lastCareerState = static_cast<CareerState>(*state);
    auto best = ValueText::ParseFloat(ReadCareer(careerName + "_highScore", "0"));
    if (!best) {
        engine::Debug::LogWarning("career: the stored record of " + careerName + " is not a number; 0 taken");
        best = 0.0f;
    }
    highScore = *best;
}

int CareerBase::StageToPlay() {
    // A remembered stage wins; otherwise it is the one after the last stage finished in order, so
    // 4 finished gives 5.
    return engine::PlayerPrefs::HasKey(kCareerToPlay) ? engine::PlayerPrefs::GetInt(kCareerToPlay)
                                                      : StaticValues::careerNumber + 1;
}

void CareerBase::ReloadData() {
    if (auto& m = CareerManager::instance()) m->RealeseCheckPoints();
    maxCareerTime = remainTime = careerTime;
    // The best state so far must be taken over before careerState is reset below.
    if (careerState > lastCareerState) lastCareerState = careerState;
    careerSaved = timeUp = started = false;
    careerState = CareerState::notCompleted;
    timeUpNo = 0;
}

bool CareerBase::Measuring() const { return playerScore && !timeUp; }

void CareerBase::Update() {
    // Runs first, so if time runs out in this frame, Measure can no longer decide the stage.
    BaseUpdate();
    if (!Measuring()) return;
    if (careerState == CareerState::notCompleted) {
        Measure();
        return;
    }
    CompleteIfDecided();
}

// Counts a growing measure down: with 5 remaining and last at 10, a measure of 12 leaves 3.
// Reaching zero is noticed on the next call.
void CareerBase::CountGrowth(float& remain, float& last, float measure) {
    if (remain <= 0) {
        careerState = MetState();
    } else {
        remain -= measure - last;
        last = measure;
    }
}

void CareerBase::CreateCheckPoints(float distanceKm, int extra) {
    auto& manager = CareerManager::instance();
    if (!manager) return;
    // The main checkpoint stands at the full distance and the extra ones divide it evenly: 3 km
    // with 2 extra gives 3000, then 1000 and 2000 metres.
    manager->CreateCheckPoint(true, distanceKm * 1000);
    for (int i = 1; i <= extra; ++i) manager->CreateCheckPoint(false, distanceKm / (extra + 1) * i * 1000);
}

void CareerBase::AddCheckPointTime(float seconds) {
    remainTime += seconds;
    // The maximum never falls below the remaining time: 50 left of 70, plus 30, makes both 80.
    if (maxCareerTime < remainTime) maxCareerTime = remainTime;
    if (auto& menu = IngameMenu::instance()) menu->ShowCheckPointAddedTime(seconds);
}

void CareerBase::BaseUpdate() {
    // The clock also stops once the stage is decided, so remainTime keeps its value at the finish
    // for the bonus and the description.
    if (timeUp || careerState != CareerState::notCompleted) return;
    // Setup happens on the first frame that has a PlayerScore; until then no time is counted.
    if (!playerScore) {
        playerScore = PlayerScore::instance();
        if (!playerScore) return;
        remainTime = careerTime;
        startTime = static_cast<float>(engine::Time::time());
        ExecutePlayerScoreFound();
        if (!isDailyBonusCareer) engine::PlayerPrefs::SetInt(kCareerToPlay, careerNumber);
        return;
    }
    if (started) {
        remainTime -= static_cast<float>(engine::Time::deltaTime());
        if (remainTime <= 0) {
            // Set so that this branch runs once and measuring stops while the player is asked to
            // continue.
            timeUp = true;
            engine::Time::timeScale = 1e-5;
            ContinueGameAfterTimeUp::Create();
        }
        return;
    }
    // The countdown starts only after this many seconds from startTime, 2.5 when there is no
    // manager.
    const float holdOff = CareerManager::instance() ? CareerManager::instance()->timeBeforeTimerStart : 2.5f;
    if (static_cast<float>(engine::Time::time()) - startTime > holdOff) started = true;
}

CareerBase::CareerState CareerBase::MetState() const {
    // The bonus is for time left over: with a bonusTime of 20, finishing with 20 or more seconds
    // left earns it.
    return remainTime >= bonusTime ? CareerState::completedWithBonus : CareerState::completed;
}

void CareerBase::CompleteIfDecided() {
    if (careerState != CareerState::notCompleted && !careerSaved) SetCareerCompleted();
}

void CareerBase::SetCareerCompleted() {
    // Keeps a result from being saved and announced twice.
    if (careerSaved) return;
    SaveCareerData();
    careerSaved = true;
    if (careerState > CareerState::notCompleted)
        if (auto& s = PlayerStrikeDetection::instance()) s->SetCareerFinished();
}

void CareerBase::SaveCareerData() {
    if (isDailyBonusCareer) return;
    // Only a better state replaces the stored one. lastCareerState itself is left alone, so
    // GetCoinPrize still sees the state from before this run.
    if (careerState > lastCareerState)
        StoreCareer(careerName + "_careerState", ValueText::FormatInt(static_cast<int>(careerState)));
    if (careerState != CareerState::completed && careerState != CareerState::completedWithBonus) return;
    // Progress moves only when the next stage in order is completed: after 4, completing 5
    // advances it, while replaying 3 does not.
    if (StaticValues::careerNumber + 1 == careerNumber) {
        ++StaticValues::careerNumber;
        StaticValues::UpdateData(StoredKeys::careerNumber, ValueText::FormatInt(StaticValues::careerNumber));
    }
    // Set after replays too, so completing 3 again offers 4 next.
    engine::PlayerPrefs::SetInt(kCareerToPlay, careerNumber + 1);
    if (playerScore && playerScore->score > highScore) {
        highScore = playerScore->score;
        StoreCareer(careerName + "_highScore", ValueText::FormatFloat(highScore));
    }
}

std::string CareerBase::GetPassedDescription() {
    // A plain completion shows the full time. Otherwise it is the time used: 25 left of 70 shows
    // 45.
    const float passed = careerState == CareerState::completed ? careerTime : careerTime - remainTime;
    return ValueText::FormatFloat(passed) + "/" + ValueText::FormatFloat(careerTime);
}

std::string CareerBase::bonusDescription() const {
    return RaceText::Fixed(bonusTime, 0) + " ثانیه مرحله رو زودتر انجام بده";
}

void CareerBase::SetCareerContinued() { StartCoroutine(ContinueRoutine()); }

engine::Routine CareerBase::ContinueRoutine() {
    if (auto& menu = IngameMenu::instance()) {
        menu->ShowCounter();
        menu->ShowContinueGameAfterCareerTimeUp();
    }
    // Real time is awaited because the time scale was set close to zero when time ran out; a
    // scaled wait would hardly advance.
    co_await engine::WaitForSecondsRealtime{2};
    if (carNotBuilt)
        if (auto& loader = SceneLoader::instance()) loader->ReBuildPlayerCar(true);
    co_await engine::WaitForSecondsRealtime{1.5};
    ++timeUpNo;
    remainTime += 10;
    // Cleared last, since it lets Update go on. The added seconds must be there first, or the next
    // countdown step would end the time again.
    timeUp = false;
}

void CareerBase::SetCareerFinished() {
    engine::Time::timeScale = 1;
    // timeUp stays set here, so Update does not measure the stage further.
    careerState = CareerState::failed;
    ExecuteTimeUpTasks();
    if (auto& s = PlayerStrikeDetection::instance()) s->SetCareerTimeUp();
}

void CareerBase::AddNearMissTime() {
    remainTime += nearMissPrizeTime;
    if (remainTime > maxCareerTime) maxCareerTime = remainTime;
}

int CareerBase::GetCoinPrize() const {
    // Once a stage has been completed, a replay pays a twentieth in whole coins: 1010 gives 50.
    return lastCareerState <= CareerState::failed ? coinPrize : coinPrize / 20;
}

void CareerBase::SetActiveCareer() {
    if (!isDailyBonusCareer) transform().SetParent(nullptr);
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void CareerBase::DeactiveCareer() { engine::GameObject::Destroy(gameObject()); }

int CareerBase::CarPower(Car& car) {
    // The car's values are loaded before the formula reads them.
    car.LoadCar(true);
    // 36.111 * 3.6 is about 130, the speed worth the base of 90. At that speed, level 2 adds 10
    // and an acceleration time of 13.8 adds trunc(4.4) * 5 = 20, giving 120.
    const double power = (car.maxSpeed - 36.111) * 3.6 * 1.66 + 90 +
                         (car.accelerationUpLevel * 5 + std::trunc((16 - car.minAccelerationTime) * 2) * 5);
    return static_cast<int>(std::nearbyint(power));  // halves to even
}

CareerBase::CareerDifficulty CareerBase::DifficultyOf(int required, int power, int untilHard) {
    const int deficit = required - power;
    if (deficit <= 0) return CareerDifficulty::easy;
    // With 300 required and a limit of 30, a power of 280 is hard and 260 super_hard. A deficit
    // equal to the limit is still hard.
    return deficit > untilHard ? CareerDifficulty::super_hard : CareerDifficulty::hard;
}

CareerBase::CareerDifficulty CareerBase::GetMissionDifficulty(Car& car) {
    // Without a pin manager the limit is 0, so a car short of power by any amount gets super_hard.
    const int untilHard = CareerPinManager::instance() ? CareerPinManager::instance()->powerUntilHardCareer : 0;
    return DifficultyOf(powerRequired, CarPower(car), untilHard);
}
