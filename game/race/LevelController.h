#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"
#include "game/race/CarViewController.h"
#include "game/race/RaceAnimator.h"

class VehicleCameraController;
class CameraMoveStrike;

// On the race scene's "LevelController" object: owns the race cameras and the race view the
// player chose, which survives between races in the preference "CarView".
class LevelController : public engine::Behaviour {
    ENGINE_COMPONENT(LevelController)

    using CarView = CarViewController::CarView;

    static engine::Ref<LevelController>& instance() {
        return GameContext::Current().Instance<LevelController>();
    }

    CarView carView = CarView::thirdPerson;
    engine::Ref<VehicleCameraController> camera3rd, camera1st;
    engine::Ref<engine::GameObject> gameCamera_3rd, flareCamera_3rd, gameCamera_1st, flareCamera_1st;
    // The lens-flare batch's transform (its FlareBatch takes the active rig's cameras).
    engine::Ref<engine::Transform> flareBatch;
    engine::Ref<engine::Transform> firstPersonCameraPosition, frontCameraTarget;
    engine::Ref<engine::Transform> playerPos;
    engine::Ref<CameraMoveStrike> cameraMove;
    engine::Ref<engine::GameObject> blackScreen, vibrateCar;
    int blackScreenSortingOrder = 0;
    bool blackScreenActived = false;
    bool isDark = true;
    bool dayShadow = true;
    engine::Ref<CarViewController> carViewController;

    // The stored race view, always one of the three race views.
    static CarView ReadCarView();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeView();
    void SetViewController(CarView v);
    void SetView(CarView v);
    void StartCrashVibrateAnim();
    void SetTimeTrailBlackScreen();
    void HideBlackScreen();

private:
    engine::Routine CrashVibrate();
    engine::Routine BlackScreenIn();
    void Trigger(engine::Ref<engine::GameObject>& go, const std::string& t) {
        RaceAnimator::Trigger(go.get(), t);
    }

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks ----------------------------------------------------------------------------
        // Sends a trigger to an object's animator; nothing until the animation connects it.
        // (animations go through RaceAnimator)
        // Whether a crash is being handled (the crash rules connect it).
        std::function<bool()> isInCrashExecute;

        // Plays the change-camera sound; nothing until the sound service connects it.
        std::function<void()> playChangeCamera;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
