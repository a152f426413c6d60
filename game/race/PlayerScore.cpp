/*
 * Keeps the statistics and score of one race. ReadFrame collects position, speed and controls into
 * a Frame; UpdateScore turns it into distance, ends stale combos, and passes it to UpdateRuns and
 * the time-trial clock. Near misses arrive separately through AddNearMissScore and share the combo
 * fields with UpdateScore. lastPlayerPos links one frame to the next, and CommitUnsavedData closes
 * open runs. Speeds are multiplied by 3.6 before they meet the thresholds, so those are in km/h.
 */
#include "game/race/PlayerScore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/race/IngameMenu.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/SceneLoader.h"
#include "game/world/DriveTrainView.h"
#include "game/world/PlayerHornController.h"

namespace {

using Mode = StaticValues::GameMode;

// A closed run: its current values go into the total and the maximum and start again.
void CloseRun(float& current, float& total, float& max) {
    // Closing an empty run adds 0, so UpdateRuns can call this on every slow frame without
    // checking.
    total += current;
    max = std::max(max, current);
    current = 0;
}

// References to one group of PlayerScore's fields, which lets StepRun serve braking, nitro and
// horn alike. It is built for a single call and must not outlive the object.
struct Run {
    bool& active;
    float& time;
    float& distance;
    int& number;
    float& totalTime;
    float& maxTime;
    float& totalDistance;
    float& maxDistance;
};

void StepRun(Run r, bool on, float deltaKm, float dt) {
    if (on) {
        r.active = true;
        r.distance += deltaKm;
        r.time += dt;
        return;
    }
    // A run is counted when it ends, not when it begins, and only on the first frame after it; an
    // open run is not yet in the totals or the number.
    if (!r.active) return;
    CloseRun(r.time, r.totalTime, r.maxTime);
    CloseRun(r.distance, r.totalDistance, r.maxDistance);
    r.active = false;
    r.number += 1;
}

}  // namespace

DriveTrainView* PlayerScore::drive() const {
    return engine::ComponentType::Cast<DriveTrainView>(driveTrain.get());
}

void PlayerScore::Start() { StartCoroutine(StartRoutine()); }

void PlayerScore::OnDestroy() {
    if (instance().get() == this) instance() = nullptr;
}

engine::Routine PlayerScore::StartRoutine() {
    instance() = this;
    // Keeps the full time before UpdateTimeTrailClock starts to count timeTrailTime down.
    maxTimeTrailTime = timeTrailTime;
    if (auto* pos = engine::GameObject::FindWithTag("PlayerPosition"))
        playerPos = &pos->transform();
    isBiDirectionalRoad =
        StaticValues::gameModeDirection == StaticValues::GameModeDirection::twoWay;
    // The car may arrive later than this object, so the routine checks once a frame until the
    // loader has a drive train.
    while (!SceneLoader::instance() || !SceneLoader::instance()->driveTrain())
        co_await engine::NextFrame{};
    driveTrain = SceneLoader::instance()->playerDriveTrain.get();
    if (playerPos)
        hornController = playerPos->root()->gameObject()->GetComponent<PlayerHornController>();
    SetMissionPlayerScore();
}

void PlayerScore::SetMissionPlayerScore() {
    if (port().setMissionPlayerScore) port().setMissionPlayerScore(*this);
}

void PlayerScore::SetIngameMenuHandler(IngameMenu* menu) { inGameMenuHandler = menu; }

float PlayerScore::GetPlayerPosition() const {
    return (playerPos ? playerPos->position().z : 0.0f) + cashedDistance;
}

float PlayerScore::CalculateOrginalLineNumber() const {
    // Lanes are 3 units apart with the first centred on x = 2.3, so x = 5.3 gives 1 and x = 3.8
    // gives 0.5, halfway between two lanes.
    return ((playerPos ? playerPos->position().x : 0.0f) - 2.3f) / 3.0f;
}

int PlayerScore::CalculateLineNumber() const {
    return CalculateLineNumber(CalculateOrginalLineNumber());
}

// The ranges leave gaps on purpose-free ground between lanes: 0.5 lies in none of them and gives
// 404, so callers must not use the result as an index unchecked.
int PlayerScore::CalculateLineNumber(float c) {
    if (c < 0.22f) return 0;
    if (c >= 0.72f && c < 1.26f) return 1;
    if (c >= 1.88f && c < 2.4f) return 2;
    if (c >= 2.9f) return 3;
    return 404;
}

int PlayerScore::DistanceMultiplier(bool twoWay, float v, float lane) {
    // Tested first so that the oncoming lanes win: 120 km/h at lane 0.5 pays 3 on a two-way road
    // but 2 on a one-way road. Below 60 the distance pays nothing.
    if (twoWay && v >= 60 && lane < 1.26f) return 3;
    if (v >= 100) return 2;
    if (v >= 60) return 1;
    return 0;
}

PlayerScore::Frame PlayerScore::ReadFrame() const {
    Frame f;
    f.racePosition = GetPlayerPosition();
    f.lane = CalculateOrginalLineNumber();
    f.dt = static_cast<float>(engine::Time::deltaTime());
    f.now = static_cast<float>(engine::Time::time());
    if (auto* d = drive()) {
        f.speed = d->GetSpeed();
        f.brakeFactor = d->brakeFactor();
        f.nitroFactor = d->nitroFactor();
    }
    f.horn = hornController && hornController->isActive;
    return f;
}

void PlayerScore::UpdatePlayerScore() {
    // Looks again for whatever is still absent, as this can run before StartRoutine has finished
    // or after the drive train is gone.
    if (!drive() && SceneLoader::instance())
        driveTrain = SceneLoader::instance()->playerDriveTrain.get();
    if (!hornController && playerPos)
        hornController = playerPos->root()->gameObject()->GetComponent<PlayerHornController>();
    UpdateScore(ReadFrame());
}

void PlayerScore::UpdateScore(const Frame& f) {
    totalDistance = f.racePosition / 1000.0f;
    totalPlayTime += f.dt;
    // Free ride keeps only distance and play time; no runs, combos or score.
    if (StaticValues::gameMode == Mode::freeRide) return;
    const float v = f.speed * 3.6f;
    // The combo ends below the near-miss speed or when the window has passed.
    if (v < 100 || f.now > lastNearMissTime + continuousNMTimeInterval) {
        // The maximum and the total must take the count before it is cleared. On later slow frames
        // the count is already 0 and nothing changes.
        maxContinuousNearMissCount = std::max(maxContinuousNearMissCount, continuousNearMissCount);
        totalContinuousNearMissCount += continuousNearMissCount;
        continuousNearMissCount = 0;
        comboCount = 0;
    }
    UpdateRuns(f, v, false);
    UpdateTimeTrailClock(f.dt);
    // Last, because UpdateRuns measures the distance driven against the previous frame's position.
    lastPlayerPos = f.racePosition;
}

void PlayerScore::UpdateRuns(const Frame& f, float v, bool commit) {
    const float delta = f.racePosition - lastPlayerPos;
    const float deltaKm = delta / 1000.0f;
    const bool oncomingLanes = isBiDirectionalRoad && f.lane < 1.26f;

    // High speed and the distance score.
    maxHighSpeedValue = std::max(maxHighSpeedValue, v);
    // For example, 2 m at 110 km/h on a one-way road with missionNumber 2 and no power-up add 2 *
    // 2 * 3 * 1 = 12.
    score += delta * DistanceMultiplier(isBiDirectionalRoad, v, f.lane) *
             (StaticValues::missionNumber + 1) * doubleScore_PowerUp;
    if (v >= 100) {
        highSpeedDistance += deltaKm;
        highSpeedTime += f.dt;
    } else {
        CloseRun(highSpeedTime, totalHighSpeedTime, maxHighSpeedTime);
        CloseRun(highSpeedDistance, totalHighSpeedDistance, maxHighSpeedDistance);
    }

    // Opposite lane.
    const float vOpposite = oncomingLanes ? v : 0.0f;
    if (oncomingLanes) maxHighSpeedInOppositeLine = std::max(maxHighSpeedInOppositeLine, v);
    if (vOpposite >= 60) {
        oppositeLineDistance += deltaKm;
        oppositeLineTime += f.dt;
    } else {
        CloseRun(oppositeLineTime, totalOppositeLineTime, maxOppositeLineTime);
        CloseRun(oppositeLineDistance, totalOppositeLineDistance, maxOppositeLineDistance);
    }

    // A commit ends braking directly, while nitro and horn end on gameEnded; a nitro or horn still
    // held at commit stays open unless that flag is set.
    StepRun({isBraking, brakeTime, brakeDistance, brakeNumber, totalBrakeTime, maxBrakeTime,
             totalBrakeDistance, maxBrakeDistance},
            !commit && v > 30 && f.brakeFactor > 0, deltaKm, f.dt);
    StepRun({isNitroing, nitroTime, nitroDistance, nitroNumber, totalNitroTime, maxNitroTime,
             totalNitroDistance, maxNitroDistance},
            f.nitroFactor > 0 && !gameEnded, deltaKm, f.dt);
    StepRun({isHorning, hornTime, hornDistance, hornNumber, totalHornTime, maxHornTime,
             totalHornDistance, maxHornDistance},
            f.horn && !gameEnded, deltaKm, f.dt);
}

void PlayerScore::UpdateTimeTrailClock(float dt) {
    if (StaticValues::gameMode != Mode::timeTrail) return;
    timeTrailTime -= dt;
    // The clock ends a race only once: the display it switches off stays off.
    if (timeTrailTime > 0 || !inGameMenuHandler || !inGameMenuHandler->enabled()) return;
    // Switching the display off makes the check above return on the next call, so the player is
    // stopped once.
    inGameMenuHandler->setEnabled(false);
    if (PlayerStrikeDetection* strike = PlayerStrikeDetection::instance().get()) {
        strike->StopPlayer(true);
        strike->carCrashedSetted = true;
        strike->SetFinishingGameMenu(this);
    }
}

void PlayerScore::AddNearMissScore(bool sideFlag, float time) {
    const DriveTrainView* d = drive();
    // Without a drive train the speed is 0, which is below the limit, so the near miss is ignored.
    AddNearMissScoreAt(sideFlag, time, d ? d->GetSpeed() * 3.6f : 0.0f);
}

void PlayerScore::AddNearMissScoreAt(bool sideFlag, float time, float speed) {
    if (speed < 100) return;
    const Mode mode = StaticValues::gameMode;
    const bool stageTime = mode == Mode::career || mode == Mode::dailyBonus;
    const bool eventTime = mode == Mode::clubEvent || mode == Mode::clubLocalEvent;
    if (mode != Mode::endless && mode != Mode::timeTrail && !stageTime && !eventTime) return;

    float value = 100, extra = 0;
    int mult = 1;
    // A miss within the window continues the combo; the first miss, or one after the window, pays
    // the plain 100.
    if (nearMissCount >= 1 && time < lastNearMissTime + continuousNMTimeInterval) {
        const bool otherSide =
            (nearMissDirection == 1 && !sideFlag) || (nearMissDirection == -1 && sideFlag);
        // A quick miss on the other side is a double. This must be tested before nearMissDirection
        // takes the new side below.
        if (time < lastNearMissTime + doubleTimeInterval && nearMissDirection != 0 && otherSide) {
            doubleNearMissCount += 1;
            mult = 2;
        }
        continuousNearMissCount += 1;
        comboCount += 1;
        // Speed limits how far the combo can raise the pay: at 120 km/h the cap is 20 / 5 + 1 = 5,
        // so a sixth miss in a row still pays 500, and at 100 km/h every miss pays 100.
        const int cap = static_cast<int>(std::floor((speed - 100) / 5)) + 1;
        value = static_cast<float>(std::clamp(comboCount, 1, std::max(cap, 1))) * 100;
        // The bonus comes on top of the normal pay: a second miss that is also a double has value
        // 200, adds 400 and brings 600 without a power-up.
        if (mult == 2) extra = value * 2 * doubleScore_PowerUp;
    }
    const float paid = value * doubleScore_PowerUp;

    if (sideFlag) {
        rightNearMissCount += 1;
        nearMissDirection = 1;
    } else {
        leftNearMissCount += 1;
        nearMissDirection = -1;
    }
    nearMissCount = leftNearMissCount + rightNearMissCount;

    // What the board shows depends on the mode: points in endless, points and added seconds in
    // time trial (0.5, or 1 for a double), and the hook's result in the others. The score below
    // grows in all of them.
    float side = paid, dual = 0;
    int factor = 0;
    if (mode == Mode::endless) {
        dual = extra;
        factor = doubleScore_PowerUp;
    } else if (mode == Mode::timeTrail) {
        const float added = 0.5f * mult;
        timeTrailTime += added;
        dual = added;
    } else if (stageTime) {
        side = port().addCareerNearMissTime ? port().addCareerNearMissTime() : 0.0f;
    } else {
        side = port().addEventNearMissTime ? port().addEventNearMissTime() : 0.0f;
    }
    SetScoreBoard(sideFlag ? side : -1, sideFlag ? -1 : side, dual, factor);

    score += paid + extra;
    nearMissScore += paid + extra;
    // The first miss counts as one, so the next in the window becomes two and pays 200 if the cap
    // allows.
    if (comboCount == 0) comboCount = 1;
    lastNearMissTime = time;
    if (port().playNearMiss)
        port().playNearMiss(playerPos ? playerPos->position() : engine::Vector3{});
}

// Time trial loses 5 from its clock and keeps its score; other modes lose a tenth, so 5000 shows
// -500 and becomes 4500.
void PlayerScore::ApplyCrashPenalty() {
    if (StaticValues::gameMode == Mode::timeTrail) {
        timeTrailTime -= 5;
        SetScoreBoard(-1, -1, -5, 0);
        return;
    }
    const float penalty = score / 10;
    SetScoreBoard(-1, -1, -penalty, 0);
    score -= penalty;
}

// Runs UpdateRuns once more at speed 0, which closes the high-speed, oncoming and braking runs and
// multiplies the last stretch of distance by 0, leaving the score unchanged.
void PlayerScore::CommitUnsavedData() {
    Frame f = ReadFrame();
    f.speed = 0;
    f.dt = 0;
    UpdateRuns(f, 0, true);
    UpdateTimeTrailClock(static_cast<float>(engine::Time::deltaTime()));
}

void PlayerScore::ApplyPowerUp(engine::Component* p, bool isScorePowerUp) {
    powerUp = p;
    // The factor doubles both distance and near-miss points until DeactivePowerUp sets it back to
    // 1; other power-ups leave it alone.
    if (isScorePowerUp) doubleScore_PowerUp = 2;
}

void PlayerScore::DeactivePowerUp(engine::Component*, bool isScorePowerUp) {
    powerUp = nullptr;
    if (isScorePowerUp) doubleScore_PowerUp = 1;
}

void PlayerScore::SetScoreBoard(float left, float right, float dual, int factor) {
    if (inGameMenuHandler) inGameMenuHandler->SetScoreBoard(left, right, dual, factor);
}
