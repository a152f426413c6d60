/*
 * Switches the race between its camera rigs and plays the full-screen effects around a crash and a
 * fade. ChangeView picks the next view and passes it through SetViewController, which applies it
 * to the rigs, tells the car's own view controller and stores it for the next Awake. The screen
 * effects are coroutines that wait a frame between steps. Scene objects are checked before use, so
 * a race without one of them skips that part.
 */
#include "game/race/LevelController.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/FlareBatch.h"
#include "game/race/VehicleCameraController.h"

LevelController::CarView LevelController::ReadCarView() {
    // A stored value outside the race views (the garage's 0, or a damaged one) would give
    // the garage look in a race: it reads as the nearest race view.
    const int stored = engine::PlayerPrefs::GetInt("CarView", 3);
    return static_cast<CarView>(std::clamp(stored, 1, 3));
}

void LevelController::Awake() {
    instance() = this;
    carView = ReadCarView();
}

void LevelController::OnDestroy() {
    // Cleared only while it still points here, so a controller that has already taken the slot is
    // not wiped out by the old one's destruction.
    if (instance().get() == this) instance() = nullptr;
}

void LevelController::Start() {
    if (carView == CarView::firstPerson && blackScreen) {
        blackScreen->SetActive(true);
        Trigger(blackScreen, "FadeOut");
    }
}

void LevelController::ChangeView() {
    // The view stays as it is while a crash is being handled; without the hook there is nothing to
    // wait for.
    if (port().isInCrashExecute && port().isInCrashExecute()) return;
    if (port().playChangeCamera) port().playChangeCamera();
    // Cycles 1, 2, 3 and back to 1: from 3 the remainder is 0, which the clamp lifts to 1, so the
    // garage view is never chosen here.
    carView = static_cast<CarView>(std::clamp((static_cast<int>(carView) + 1) % 4, 1, 100));
    SetViewController(carView);
}

void LevelController::SetViewController(CarView v) {
    // ChangeView has already written carView, so the field and v hold the same view when the
    // cameras are set and the preference is stored.
    SetView(carView);
    if (carViewController) carViewController->SetCarView(carView);
    engine::PlayerPrefs::SetInt("CarView", static_cast<int>(v));
}

void LevelController::SetView(CarView v) {
    auto follow = [this](float d, float h, float r) {
        if (!camera3rd) return;
        camera3rd->smoothFollowSettings.distance = d;
        camera3rd->smoothFollowSettings.height = h;
        camera3rd->smoothFollowSettings.viewHeightRatio = r;
    };
    // Turns one rig on and the other off, then moves the single flare batch under the active game
    // camera. Both of the batch's camera pairs must change together with its parent, or it would
    // work with the camera of the rig just switched off.
    auto rigs = [this](bool outside) {
        if (camera3rd) camera3rd->gameObject()->SetActive(outside);
        if (camera1st) camera1st->gameObject()->SetActive(!outside);
        engine::GameObject* cam = outside ? gameCamera_3rd.get() : gameCamera_1st.get();
        engine::GameObject* flare = outside ? flareCamera_3rd.get() : flareCamera_1st.get();
        if (cam && flareBatch) {
            flareBatch->SetParent(&cam->transform(), false);
            flareBatch->localPosition = {0, 0, 1};
            if (auto* batch = flareBatch->gameObject()->GetComponent<engine::FlareBatch>()) {
                batch->gameCamera = cam->GetComponent<engine::Camera>();
                batch->gameCameraTransform = &cam->transform();
                batch->flareCamera = flare ? flare->GetComponent<engine::Camera>() : nullptr;
                batch->flareCameraTransform = flare ? &flare->transform() : nullptr;
            }
        }
    };
    switch (v) {
        case CarView::thirdPerson:
            // This view and top share the outside rig and differ only in the follow numbers, so a
            // change between them moves the same camera.
            rigs(true);
            follow(6.18f, 1.04f, 0.57f);
            break;
        case CarView::top:
            rigs(true);
            follow(7.08f, 2.55f, -0.04f);
            break;
        case CarView::firstPerson:
            rigs(false);
            if (camera1st) camera1st->targetFixedPosition = firstPersonCameraPosition.get();
            break;
        default: break;
    }
}

void LevelController::StartCrashVibrateAnim() {
    if (vibrateCar) vibrateCar->SetActive(false);
    StartCoroutine(CrashVibrate());
}

engine::Routine LevelController::CrashVibrate() {
    // The object goes off in one frame, on in the next and gets its trigger a frame later, so each
    // crash starts from a fresh activation.
    co_await engine::NextFrame{};
    if (vibrateCar) vibrateCar->SetActive(true);
    co_await engine::NextFrame{};
    Trigger(vibrateCar, "CrashVibrate");
    // Real time, so the half second does not stretch when the time scale is lowered.
    co_await engine::WaitForSecondsRealtime{0.5};
    if (vibrateCar) vibrateCar->SetActive(false);
}

void LevelController::SetTimeTrailBlackScreen() { StartCoroutine(BlackScreenIn()); }

engine::Routine LevelController::BlackScreenIn() {
    co_await engine::NextFrame{};
    blackScreenActived = true;
    if (blackScreen) {
        // Off and on again, so the object is newly activated even if it was already showing when
        // the fade starts.
        blackScreen->SetActive(false);
        blackScreen->SetActive(true);
    }
    Trigger(blackScreen, "FadeIn");
}

void LevelController::HideBlackScreen() {
    blackScreenActived = false;
    Trigger(blackScreen, "FadeOut");
}
