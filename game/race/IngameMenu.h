#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/Setting.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"

class PlayerScore;
class LevelController;
class CarScoreController;

// The race display (menu name "InGameMenu"). Its per-frame step is the race's clock: it
// advances the score, then redraws speed, score, distance, combo, the opposite-lane and
// high-speed counters, the remaining time of timed modes and the music volume. It hosts the
// pause and camera buttons, the horn, the control panel of the chosen control type and the
// start countdown; a restart goes through the pause menu, which knows the races that may not
// be replayed. It keeps the menu base's empty close, so the back key does nothing over the
// display.
class IngameMenu : public BaseMenu {
    ENGINE_COMPONENT(IngameMenu)

    static engine::Ref<IngameMenu>& instance() {
        return GameContext::Current().Instance<IngameMenu>();
    }

    // An event's goal as the display shows it: its description first, then the caption over
    // the live measure. How the measure shows: 0 not at all, 1 a whole number, 4 one decimal,
    // any other kind through the progress bar.
    struct EventGoal {
        std::string description;
        int progressType = 0;
        std::string caption;
    };

    engine::Ref<PlayerScore> playerScore;
    engine::Ref<LevelController> levelController;
    engine::Ref<CarScoreController> carScoreController;
    Setting::ControlType lastControlType = Setting::ControlType::touch;
    bool isCareerWithRemainValue = false;
    bool isInCrashExecute = false;
    bool pauseApplied = false;
    int lastComboCount = -1;
    engine::Coroutine counterCoroutine;
    float defaultTimerAnimTime = 5;

    engine::Ref<engine::Text> txtSpeed, txtScore, txtDistance, txtComboNo, txtComboFactor,
        txtHighSpeedTime, txtOppositeLineTime, txtRemainTime, txtAddedTime, txtCareerValue_En,
        pauseState, txtCareerHeader, txtCareerValue;
    // Animated objects (their animations go through RaceAnimator).
    engine::Ref<engine::GameObject> stopAnim, speedAnim, scoreAnim, distanceAnim, hornAnim, cameraAnim,
        comboAnim, comboTimerAnim, highSpeedAnim, oppositeLineAnim, remainTimeAnim, timeTimerAnim,
        timerTimeUpAnim, careerDescriptionAnim, careerProgressBarAnim;
    // The on-screen controls of each control type, each on its own animated plate.
    engine::Ref<engine::GameObject> tiltBrakeAnim, tiltSpeedAnim, autoTiltBrakeAnim, touchBrakeAnim,
        touchSpeedAnim, touchSteerAnim, autoTouchBrakeAnim, autoTouchLeftSteerAnim, autoTouchRightSteerAnim;
    engine::Ref<engine::GameObject> counterObject, addedTimeObject, comboTimerAnimObject,
        timeTimerAnimObject, descriptionBorder, imgScoreCup, imgScoreCash, imgHighSpeedScoreUp,
        imgOppositeLineScoreUp, tiltControl, autoTiltControl, touchControl, autoTouchControl;
    engine::Color scoreColor = engine::Color::white();
    // The tick-tock sound's state.
    bool tickTockPlaying = false;
    float tickTockVolume = 0;
    float musicVolume = -1;

    // Whether a pause menu is open (the pause menu connects it).
    static bool PauseMenuOpen();

    // The tick-tock volume at a remaining time: louder toward the end, never above full.
    static float TickTockVolume(float remaining);
    // The speed label: "0" while a crash is handled, else the speed in km/h, at least 30.
    static std::string SpeedText(float speedMs, bool crash);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void AddNearMissScore(bool sideFlag, float time);
    PlayerScore* getPlayerScore() const;
    void SetScoreBoard(float left, float right, float dual, int factor);
    void ShowCounter();
    void ShowCheckPointAddedTime(float t);
    void ShowContinueGameAfterCareerTimeUp();
    void btnPause_Clicked();
    void btnCamera_Click();
    void btnReply_Clicked();
    void SetTimer(float remaining, float total);
    void SetControlType(Setting::ControlType type, bool force);
    // Gives the control animators of a type speed 0.5 and a trigger.
    void SetController(Setting::ControlType type, const std::string& trigger);
    // The control animators of a type.
    std::vector<engine::GameObject*> ControlAnimators(Setting::ControlType type) const;

private:
    engine::Routine ScoreRefresh();
    engine::Routine ShowRoutine();
    engine::Routine Counter();
    engine::Routine AddedTime(float t);
    engine::Routine ComboTimerRestart();
    engine::Routine EventGoalRoutine(EventGoal goal);
    engine::Routine StageGoalRoutine(EventGoal goal);
    engine::Routine GoalDescriptionRoutine(std::string description);
    void ShowEventValue();
    int eventProgressType = 0;
    void SetInGameMenu();
    void HandleSoundVolume();
    void Combo();

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks ----------------------------------------------------------------------------
        // The active stage's (or event's) remaining and total time, when one is active.
        std::function<std::optional<std::pair<float, float>>()> careerTimer, eventTimer;
        // The active event's goal and its live measure; nothing to show until the event side
        // installs them (and while no event is active).
        std::function<std::optional<EventGoal>()> eventGoal;
        std::function<std::optional<float>()> eventValue;
        // The active career or daily stage's goal in the same form (its description, its
        // progress kind: 0 a caption over the remaining value, any other the progress bar;
        // the caption) and its remaining value; nothing to show until the career installs them.
        std::function<std::optional<EventGoal>()> stageGoal;
        std::function<std::optional<float>()> stageRemainValue;

        // The vertical input axis (engine input or the on-screen pedal).
        std::function<float()> verticalInput;

        // The music's target volume and the sounds of the sound service.
        std::function<void(float)> setMusicVolume;
        std::function<void()> playPause, playClick1;

        // The tick-tock source: playing and its volume.
        std::function<void(bool, float)> setTickTock;

        // Opens a scene on top; until the scene service connects it, the engine's loader.
        std::function<void(const std::string&)> loadSceneAdditive;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        bool isGamePaused = false;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
