/*
 * Matches a car model's parts to the current view. Awake registers the model, takes the view from
 * the level in a race or falls back to the garage, and applies it through SetCarView. That method
 * stores the view, hands it to the score labels and lets Look switch the parts. The crash blink
 * reads the stored view at each step, so a change of view in the middle takes effect there.
 */
#include "game/race/CarViewController.h"

#include "game/race/CarScoreController.h"
#include "game/race/LevelController.h"
#include "game/world/CarDashboard.h"

namespace {

void Show(engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SwitchCollider(engine::Ref<engine::Component>& c, bool on) {
    if (!c) return;
    if (CarViewController::port().setColliderEnabled)
        CarViewController::port().setColliderEnabled(*c, on);
    else if (auto* b = dynamic_cast<engine::Behaviour*>(c.get())) b->setEnabled(on);
}

}  // namespace

void CarViewController::Awake() {
    instance() = this;
    if (!carDashboardController && gameObject())
        carDashboardController = transform().root()->gameObject()->GetComponentInChildren<CarDashboard>(true);
    // Has to come before the adopt calls below: a model with no front target of its own then
    // offers its first-person point as the parent for the race's target.
    if (!frontCameraTargetPosition) frontCameraTargetPosition = firstPersonCameraPosition.get();
    LevelController* level = LevelController::instance().get();
    // A race needs both the registered level and a tagged object in the scene; with either one
    // absent the model is shown as in the garage.
    if (level && engine::GameObject::FindWithTag("LevelController")) {
        level->carViewController = this;
        level->SetViewController(level->carView);
        view = level->carView;
        // Hangs a race transform under the model's matching point with no offset, so it moves with
        // the car. If either is missing, nothing changes.
        auto adopt = [](engine::Ref<engine::Transform>& race, engine::Ref<engine::Transform>& model) {
            if (!race || !model) return;
            race->SetParent(model.get(), false);
            race->localPosition = engine::Vector3::zero();
            race->localRotation = engine::Quaternion::identity();
        };
        adopt(level->firstPersonCameraPosition, firstPersonCameraPosition);
        adopt(level->frontCameraTarget, frontCameraTargetPosition);
    } else {
        view = CarView::garage;
    }
    SetCarView(view);
}

void CarViewController::OnDestroy() {
    if (instance().get() == this) instance() = nullptr;
}

void CarViewController::SetCarView(CarView v) {
    view = v;
    if (carScoreController) carScoreController->SetCarView(v);
    // The top view looks like the third-person one, so Look handles three cases only, while the
    // stored view still says top.
    Look(v == CarView::top ? CarView::thirdPerson : v);
}

void CarViewController::Look(CarView look) {
    const bool garage = look == CarView::garage;
    const bool cockpit = look == CarView::firstPerson;
    const bool outside = look == CarView::thirdPerson;
    Show(carExtraBody, !cockpit);
    Show(dashboardHigh, !outside);
    Show(dashboardHighExtra, garage);
    Show(dashboardLow, outside);
    Show(dashboardParams, cockpit);
    Show(raceCheragh, outside);
    // In the garage both windows keep their present visibility; only the outer one's alpha is
    // changed below.
    if (!garage) {
        Show(intriorWindow, cockpit);
        Show(extriorWindow, outside);
    }
    Show(sideSensor, cockpit);
    if (carDashboardController) carDashboardController->setEnabled(cockpit);
    // Exactly one of the pair is on in any view. With only one assigned, switching it could leave
    // the car without a collider, so a lone one is left alone.
    if (collider1st && collider3rd) {
        SwitchCollider(collider1st, cockpit);
        SwitchCollider(collider3rd, !cockpit);
    }
    if (garage) SetAlpha(extriorWindow, 110.0f / 255.0f, extriorWindowAlpha);
    else if (cockpit) SetAlpha(intriorWindow, 50.0f / 255.0f, intriorWindowAlpha);
    else SetAlpha(extriorWindow, 195.0f / 255.0f, extriorWindowAlpha);
}

void CarViewController::SetAlpha(engine::Ref<engine::GameObject>& window, float alpha, float& stored) {
    stored = alpha;
    if (window && port().setWindowAlpha) port().setWindowAlpha(*window, alpha);
}

void CarViewController::StartCrashCarView() {
    if (view != CarView::top && view != CarView::thirdPerson) return;
    if (carObjects_3rd.empty()) return;
    StartCoroutine(CrashBlink());
}

engine::Routine CarViewController::CrashBlink() {
    // Fourteen steps of 0.15 s make 2.1 s: even steps show the objects, odd ones hide them.
    for (int i = 0; i < 14; ++i) {
        // No wait is made on this path, so after a change to the cockpit the remaining steps run
        // out at once with the objects shown.
        if (view == CarView::firstPerson) {
            for (auto& o : carObjects_3rd) Show(o, true);
            continue;
        }
        for (auto& o : carObjects_3rd) Show(o, i % 2 == 0);
        co_await engine::WaitForSeconds{0.15};
    }
    // The last step, 13, is odd and leaves the objects hidden, so they are shown once more.
    for (auto& o : carObjects_3rd) Show(o, true);
}
