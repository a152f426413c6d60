/*
 * Drives the display during a race: Start looks up the score, level and score-board objects and
 * launches the coroutines that bring in goals, plates and the score label, while Update refreshes
 * the rest every frame. Timers, goal values, input and sounds arrive through Port hooks, and a
 * hook that is not installed is skipped or has a fallback. StaticValues::isGameRunning links the
 * parts: the countdown sets it, and the pause button, the tick-tock and the music volume obey it.
 * LateUpdate follows changes of the control type.
 */
#include "game/race/IngameMenu.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Time.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/StaticValues.h"
#include "game/race/CarScoreController.h"
#include "game/race/LevelController.h"
#include "game/race/PauseGameMenuAnim.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceAnimator.h"
#include "game/race/RaceOdometer.h"
#include "game/ui/PersianText.h"
#include "game/world/DriveTrainView.h"

using Mode = StaticValues::GameMode;

namespace {

// The number with `decimals` places, rounded as printf's "%.*f" does (written every frame for
// the speed and the distance, so without printf's cost).
std::string Fixed(float v, int decimals) {
    // Even the largest float has 39 digits before the point, so 64 characters hold it with the few
    // decimals used here. A failed conversion gives an empty text.
    char buf[64];
    auto [end, error] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(buf, end) : std::string();
}

void Set(engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

// A Persian caption: shaped when the label is a Persian label, as the race display's goal
// labels are; shown as it stands otherwise.
void SetPersian(engine::Ref<engine::Text>& t, const std::string& s) {
    if (!t) return;
    if (auto* persian = t->gameObject()->GetComponent<PersianText>())
        persian->SetPersianText(s);
    else
        t->setText(s);
}

void Show(engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

float IngameMenu::TickTockVolume(float remaining) {
    // Silent at 10 s or more, 0.5 at 7.5 s, and full from 5 s down.
    return std::clamp((10.0f - remaining) / 5.0f, 0.0f, 1.0f);
}

std::string IngameMenu::SpeedText(float speedMs, bool crash) {
    if (crash) return "0";
    // 20 m/s reads "72"; 5 m/s would be 18 and reads "30", as does a standing car.
    return Fixed(std::max(speedMs * 3.6f, 30.0f), 0);
}

bool IngameMenu::PauseMenuOpen() { return static_cast<bool>(PauseGameMenuAnim::instance()); }

void IngameMenu::Awake() {
    instance() = this;
    SetMenuName("InGameMenu", false);
    lastControlType = StaticValues::controlType;
    // Without force only the matching panel is made visible; its animators get their trigger
    // later, from ShowRoutine.
    SetControlType(lastControlType, false);
}

void IngameMenu::OnDestroy() {
    // The reference is cleared only if it still points here, so a display that has registered
    // itself in the meantime is kept.
    if (instance().get() == this) instance() = nullptr;
}

void IngameMenu::Start() {
    playerScore = PlayerScore::instance().get();
    levelController = LevelController::instance().get();
    carScoreController = CarScoreController::instance().get();
    if (carScoreController) carScoreController->SetDualScoreSpeed();
    if (playerScore) playerScore->SetIngameMenuHandler(this);
    Set(txtScore, "0");
    StartCoroutine(ScoreRefresh());
    const Mode mode = StaticValues::gameMode;
    Show(imgScoreCash, mode == Mode::dailyBonus);
    Show(imgScoreCup, mode != Mode::dailyBonus);
    // The goal is asked for once, at the start. An empty answer starts no routine, and a present
    // one is moved into the coroutine, which keeps its own copy across the waits.
    if ((mode == Mode::clubEvent || mode == Mode::clubLocalEvent) && port().eventGoal)
        if (auto goal = port().eventGoal()) StartCoroutine(EventGoalRoutine(std::move(*goal)));
    if ((mode == Mode::career || mode == Mode::dailyBonus) && port().stageGoal)
        if (auto goal = port().stageGoal()) StartCoroutine(StageGoalRoutine(std::move(*goal)));
    StartCoroutine(ShowRoutine());
}

// A second into the race a goal's description comes in, white, in its frame, stands for 2.5 s
// and goes.
engine::Routine IngameMenu::GoalDescriptionRoutine(std::string description) {
    co_await engine::WaitForSeconds{1};
    if (txtCareerValue) txtCareerValue->color = engine::Color::white();
    Show(descriptionBorder, true);
    SetPersian(txtCareerValue, description);
    RaceAnimator::Speed(careerDescriptionAnim.get(), 0.5f);
    RaceAnimator::Trigger(careerDescriptionAnim.get(), "active");
    co_await engine::WaitForSeconds{2.5};
    RaceAnimator::Trigger(careerDescriptionAnim.get(), "deactive");
    // The callers await this routine and then reuse the same label and animation, so this pause
    // separates the description's exit from their caption. The whole routine takes 4 s.
    co_await engine::WaitForSeconds{0.5};
}

// The event's description shows for a while, then (for a measure shown as a number) the
// caption with the live measure under it, kept up to date by SetInGameMenu.
engine::Routine IngameMenu::EventGoalRoutine(EventGoal goal) {
    co_await GoalDescriptionRoutine(goal.description);
    // Stored before the first ShowEventValue, which picks the label and the number of decimals by
    // it.
    eventProgressType = goal.progressType;
    switch (goal.progressType) {
    case 0: co_return;
    case 1:
    case 4: break;
    default: RaceAnimator::Trigger(careerProgressBarAnim.get(), "active"); co_return;
    }
    SetPersian(txtCareerHeader, goal.caption);
    if (goal.progressType == 1) {
        if (txtCareerValue) txtCareerValue->color = engine::Color{0, 1, 0, 1};
    } else {
        // Kind 4 writes its measure to txtCareerValue_En, so the label that held the description
        // gives way to it.
        if (txtCareerValue) txtCareerValue->gameObject()->SetActive(false);
        if (txtCareerValue_En) txtCareerValue_En->gameObject()->SetActive(true);
    }
    // ShowEventValue returns at once while this flag is false, so it has to be set before the call
    // below. Until then the per-frame calls cannot overwrite the description.
    isCareerWithRemainValue = true;
    ShowEventValue();
    RaceAnimator::Trigger(careerDescriptionAnim.get(), "active");
}

// The stage's description shows for a while, then either its progress bar or (for a stage
// measured as a text) the caption with the remaining value under it.
engine::Routine IngameMenu::StageGoalRoutine(EventGoal goal) {
    co_await GoalDescriptionRoutine(goal.description);
    if (goal.progressType != 0) {
        RaceAnimator::Trigger(careerProgressBarAnim.get(), "active");
        co_return;
    }
    Show(descriptionBorder, false);
    SetPersian(txtCareerHeader, goal.caption);
    if (txtCareerValue) txtCareerValue->color = engine::Color{0, 1, 0, 1};
    if (port().stageRemainValue)
        if (auto v = port().stageRemainValue()) Set(txtCareerValue, Fixed(*v, 2));
    RaceAnimator::Trigger(careerDescriptionAnim.get(), "active");
    isCareerWithRemainValue = true;
}

void IngameMenu::ShowEventValue() {
    if (!isCareerWithRemainValue) return;
    const Mode mode = StaticValues::gameMode;
    // Outside the event modes the measure comes from the stage hook and is shown as a whole
    // number. An empty answer leaves the last text standing.
    if (mode != Mode::clubEvent && mode != Mode::clubLocalEvent) {
        if (!port().stageRemainValue) return;
        if (auto v = port().stageRemainValue()) Set(txtCareerValue, Fixed(*v, 0));
        return;
    }
    if (!port().eventValue) return;
    const std::optional<float> v = port().eventValue();
    if (!v) return;
    if (eventProgressType == 4)
        Set(txtCareerValue_En, Fixed(*v, 1));
    else
        Set(txtCareerValue, Fixed(*v, 0));
}

engine::Routine IngameMenu::ScoreRefresh() {
    for (;;) {
        // The score text changes five times a second, while its colour is set every frame by
        // SetInGameMenu.
        co_await engine::WaitForSeconds{0.2};
        if (playerScore) Set(txtScore, Fixed(playerScore->score, 0));
    }
}

engine::Routine IngameMenu::ShowRoutine() {
    co_await engine::WaitForSeconds{1};
    const Mode mode = StaticValues::gameMode;
    if (mode == Mode::career || mode == Mode::timeTrail || mode == Mode::dailyBonus ||
        mode == Mode::clubEvent || mode == Mode::clubLocalEvent) {
        RaceAnimator::Speed(remainTimeAnim.get(), 0.5f);
        RaceAnimator::Trigger(remainTimeAnim.get(), "active");
        // The object stays off for one frame before it returns, so it goes through a fresh
        // activation; switching it off and on within the same frame would leave no frame in which
        // it is off.
        Show(timeTimerAnimObject, false);
        co_await engine::NextFrame{};
        Show(timeTimerAnimObject, true);
    }
    for (auto* a : {&stopAnim, &speedAnim, &scoreAnim, &distanceAnim, &hornAnim, &cameraAnim}) {
        // A free ride brings in every plate except the score.
        if (a == &scoreAnim && mode == Mode::freeRide) continue;
        RaceAnimator::Speed(a->get(), 0.5f);
        RaceAnimator::Trigger(a->get(), "active");
    }
    SetController(lastControlType, "active");
}

void IngameMenu::Update() {
    // The menu base's step first (the back key; the display has no close of its own).
    BaseMenu::Update();
    // The score advances before the labels are drawn, so they show this frame's values rather than
    // the previous frame's.
    if (playerScore) playerScore->UpdatePlayerScore();
    SetInGameMenu();
    HandleSoundVolume();
}

void IngameMenu::LateUpdate() {
    // Comparing with the last type seen makes the switch happen once per change. ShowRoutine reads
    // the same field, so a change made before the plates come in is respected there too.
    if (StaticValues::controlType != lastControlType) {
        lastControlType = StaticValues::controlType;
        SetControlType(lastControlType, true);
    }
}

void IngameMenu::SetControlType(Setting::ControlType type, bool force) {
    using CT = Setting::ControlType;
    Show(tiltControl, type == CT::tilt);
    Show(autoTiltControl, type == CT::auto_tilt);
    Show(touchControl, type == CT::touch);
    Show(autoTouchControl, type == CT::auto_touch);
    if (force) SetController(type, "ForceActive");
}

std::vector<engine::GameObject*> IngameMenu::ControlAnimators(Setting::ControlType type) const {
    using CT = Setting::ControlType;
    switch (type) {
    case CT::tilt: return {tiltBrakeAnim.get(), tiltSpeedAnim.get()};
    case CT::auto_tilt: return {autoTiltBrakeAnim.get()};
    case CT::touch: return {touchBrakeAnim.get(), touchSpeedAnim.get(), touchSteerAnim.get()};
    case CT::auto_touch:
        return {autoTouchBrakeAnim.get(), autoTouchLeftSteerAnim.get(), autoTouchRightSteerAnim.get()};
    }
    // A value outside the four types has no animators, which makes SetController do nothing.
    return {};
}

void IngameMenu::SetController(Setting::ControlType type, const std::string& trigger) {
    for (engine::GameObject* a : ControlAnimators(type)) {
        RaceAnimator::Speed(a, 0.5f);
        RaceAnimator::Trigger(a, trigger);
    }
}

void IngameMenu::SetInGameMenu() {
    if (!playerScore) return;
    PlayerScore& s = *playerScore;
    // missionNumber counts from zero here, so 0 is shown as ×1.
    Set(txtComboFactor, "×" + std::to_string(StaticValues::missionNumber + 1));
    const DriveTrainView* d = s.drive();
    Set(txtSpeed, SpeedText(d ? s.drive()->GetSpeed() : 0.0f, isInCrashExecute));
    Set(txtDistance, Fixed(s.totalDistance, 2));
    if (s.comboCount <= 0) {
        // This runs every frame, so the animator's state is checked first: "deactive" is sent only
        // from "TurnIn", and "active" only from "Deactive". Without the check the trigger would be
        // sent again on each frame. The two counters below follow the same pattern.
        if (RaceAnimator::InState(comboAnim.get(), "TurnIn")) RaceAnimator::Trigger(comboAnim.get(), "deactive");
    } else {
        Combo();
    }
    if (s.oppositeLineTime > 0) {
        if (RaceAnimator::InState(oppositeLineAnim.get(), "Deactive"))
            RaceAnimator::Trigger(oppositeLineAnim.get(), "active");
        Set(txtOppositeLineTime, Fixed(s.oppositeLineTime, 1));
    } else if (RaceAnimator::InState(oppositeLineAnim.get(), "TurnIn")) {
        RaceAnimator::Trigger(oppositeLineAnim.get(), "deactive");
    }
    if (s.highSpeedTime > 0) {
        if (RaceAnimator::InState(highSpeedAnim.get(), "Deactive"))
            RaceAnimator::Trigger(highSpeedAnim.get(), "active");
        Set(txtHighSpeedTime, Fixed(s.highSpeedTime, 1));
        // The score is green while the high-speed counter runs and white otherwise. The
        // opposite-lane mark needs both counters above zero.
        scoreColor = {0, 1, 0, 1};
        Show(imgHighSpeedScoreUp, true);
        Show(imgOppositeLineScoreUp, s.oppositeLineTime > 0);
    } else {
        if (RaceAnimator::InState(highSpeedAnim.get(), "TurnIn"))
            RaceAnimator::Trigger(highSpeedAnim.get(), "deactive");
        scoreColor = engine::Color::white();
        Show(imgHighSpeedScoreUp, false);
        Show(imgOppositeLineScoreUp, false);
    }
    if (s.oppositeLineTime <= 0) Show(imgOppositeLineScoreUp, false);
    if (txtScore) txtScore->color = scoreColor;

    const Mode mode = StaticValues::gameMode;
    // pauseApplied is set by SetTimer when it runs under 10 s with the game stopped. If the race
    // stops at 7 s, SetTimer therefore runs once more, which silences the tick-tock, and later
    // frames skip it until the game runs again.
    const bool frozen = !StaticValues::isGameRunning && pauseApplied;
    if (mode == Mode::career || mode == Mode::dailyBonus) {
        if (port().careerTimer && !frozen)
            if (auto t = port().careerTimer()) SetTimer(t->first, t->second);
        ShowEventValue();
    } else if (mode == Mode::timeTrail) {
        // Time trial reads its times straight from the score object and is not held back by
        // frozen.
        SetTimer(s.timeTrailTime, s.maxTimeTrailTime);
    } else if (mode == Mode::clubEvent || mode == Mode::clubLocalEvent) {
        if (port().eventTimer && !frozen)
            if (auto t = port().eventTimer()) SetTimer(t->first, t->second);
        ShowEventValue();
    }
}

void IngameMenu::Combo() {
    if (RaceAnimator::InState(comboAnim.get(), "Deactive")) RaceAnimator::Trigger(comboAnim.get(), "active");
    const int combo = playerScore->comboCount;
    // Called every frame while a combo lasts, so the timer animation is restarted only when the
    // count differs from the last one seen.
    if (combo != lastComboCount) {
        // The speed fits the animation to the combo's interval: with defaultTimerAnimTime 5 and an
        // interval of 2.5 s it plays at speed 2.
        RaceAnimator::Speed(comboTimerAnim.get(), defaultTimerAnimTime / playerScore->continuousNMTimeInterval);
        StartCoroutine(ComboTimerRestart());
        Set(txtComboNo, std::to_string(combo));
    }
    lastComboCount = combo;
}

engine::Routine IngameMenu::ComboTimerRestart() {
    Show(comboTimerAnimObject, false);
    co_await engine::NextFrame{};
    Show(comboTimerAnimObject, true);
}

void IngameMenu::SetTimer(float remaining, float total) {
    Set(txtRemainTime, Fixed(remaining, 1));
    // The animator gets the share of time left, 0.25 for 15 s of 60. A total of zero gives 0
    // instead of a division by zero.
    RaceAnimator::Float(timeTimerAnim.get(), "Time", total != 0 ? remaining / total : 0.0f);
    if (remaining < 10) {
        RaceAnimator::Trigger(timerTimeUpAnim.get(), "active");
        // Under 10 s the sound follows the running state, and a stopped game mutes it. Clearing
        // pauseApplied on a running frame readies the flag for the next stop.
        if (StaticValues::isGameRunning) {
            pauseApplied = false;
            tickTockPlaying = true;
            tickTockVolume = TickTockVolume(remaining);
        } else {
            pauseApplied = true;
            tickTockPlaying = false;
        }
    } else {
        RaceAnimator::Trigger(timerTimeUpAnim.get(), "deactive");
        tickTockPlaying = false;
    }
    // The hook is told on every call, including those that stop the sound, because this is the
    // only place where the state is passed on.
    if (port().setTickTock) port().setTickTock(tickTockPlaying, tickTockVolume);
}

void IngameMenu::HandleSoundVolume() {
    // While the game is stopped no new volume is sent, so the last target stays.
    if (!StaticValues::isGameRunning) return;
    const float vertical = port().verticalInput ? port().verticalInput() : 0.0f;
    // With the car sound on, an input above 0.5 lowers the music from 0.65 to 0.45.
    musicVolume = (vertical > 0.5f && StaticValues::carSound == Setting::onOrOff::on) ? 0.45f : 0.65f;
    if (port().setMusicVolume) port().setMusicVolume(musicVolume);
}

void IngameMenu::AddNearMissScore(bool sideFlag, float time) {
    if (playerScore) playerScore->AddNearMissScore(sideFlag, time);
}

PlayerScore* IngameMenu::getPlayerScore() const { return playerScore.get(); }

void IngameMenu::SetScoreBoard(float left, float right, float dual, int factor) {
    // Looked up again when Start found none, so a controller that appears later is still picked
    // up.
    if (!carScoreController) carScoreController = CarScoreController::instance().get();
    if (carScoreController) carScoreController->SetScoreBoard(left, right, dual, factor);
}

void IngameMenu::ShowCounter() { counterCoroutine = StartCoroutine(Counter()); }

engine::Routine IngameMenu::Counter() {
    Show(counterObject, true);
    // Real time is used because a scaled wait would not advance while timeScale is 0. The scale
    // returns to 1 after 3 s, but isGameRunning is set only after 3.5 s.
    co_await engine::WaitForSecondsRealtime{3};
    engine::Time::timeScale = 1;
    co_await engine::WaitForSecondsRealtime{0.5};
    Show(counterObject, false);
    engine::Time::timeScale = 1;
    StaticValues::isGameRunning = true;
}

void IngameMenu::ShowCheckPointAddedTime(float t) { StartCoroutine(AddedTime(t)); }

engine::Routine IngameMenu::AddedTime(float t) {
    // Hidden first so that the new text appears with a fresh activation; a gain of 10 reads "+10
    // s".
    Show(addedTimeObject, false);
    Set(txtAddedTime, "+" + Fixed(t, 0) + " s");
    Show(addedTimeObject, true);
    co_await engine::WaitForSecondsRealtime{1.5};
    Show(addedTimeObject, false);
}

void IngameMenu::ShowContinueGameAfterCareerTimeUp() {
    ShowCheckPointAddedTime(10);
    // The display is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, whereas captures live in the lambda object, which is gone after this statement
    // while the coroutine still waits.
    StartCoroutine([](IngameMenu* self) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime{1.2};
        if (port().careerTimer)
            if (auto t = port().careerTimer()) self->SetTimer(10, t->second);
    }(this));
}

void IngameMenu::btnPause_Clicked() {
    auto tf = [](bool b) { return b ? std::string("True") : std::string("False"); };
    const bool noPause = !PauseMenuOpen();
    // Written before the check, so the label also shows why a press was refused; only "True |
    // False | True" lets the pause through.
    Set(pauseState, tf(StaticValues::isGameRunning) + " | " + tf(isInCrashExecute) + " | " + tf(noPause));
    if (!StaticValues::isGameRunning || isInCrashExecute || !noPause) return;
    if (port().playPause) port().playPause();
    if (port().loadSceneAdditive)
        port().loadSceneAdditive("PauseGameMenu");
    else if (engine::SceneCatalog::Has("PauseGameMenu"))
        engine::SceneManager::LoadSceneAsync("PauseGameMenu", engine::LoadSceneMode::Additive);
}

void IngameMenu::btnCamera_Click() {
    if (LevelController* level = LevelController::instance().get()) level->ChangeView();
}

void IngameMenu::btnReply_Clicked() {
    if (port().playClick1) port().playClick1();
    engine::SceneManager::LoadScene("SceneLoading");
}

void IngameMenu::OnApplicationPause(bool paused) {
    // Only going to the background matters; coming back leaves the game as it is.
    if (!paused) return;
    // Using the button's handler keeps its conditions, so no second pause menu opens. If it
    // refuses, the distance below is still saved, except in the daily bonus.
    btnPause_Clicked();
    if (StaticValues::gameMode != Mode::dailyBonus && playerScore) RaceOdometer::Save(playerScore->totalDistance);
}
