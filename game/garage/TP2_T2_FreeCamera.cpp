/*
 * Runs the free-camera step until the main menu is open again, and takes a screenshot on request.
 * The capturing_ flag ties the two together: while it is set, Update does not end the step and
 * further capture clicks are ignored.
 */
#include "game/garage/TP2_T2_FreeCamera.h"

#include "engine/app/Debug.h"
#include "game/garage/MainMenu.h"
#include "game/garage/TutorialManager.h"

void TP2_T2_FreeCamera::Start() {
    MarkActive();
    // An unbound capture function converts to false, which hides the button.
    if (captureButton) captureButton->SetActive(static_cast<bool>(TutorialManager::port().captureGarageScreen));
}

void TP2_T2_FreeCamera::Update() {
    if (finished() || capturing_) return;
    MainMenu* menu = MainMenu::instance().get();
    if (menu == nullptr || menu->isMenuClosed) return;
    Finish();
    Trigger(topAnim, "deactive");
    Trigger(bottomAnim, "deactive");
    engine::Object::Destroy(gameObject(), 0.35);
}

void TP2_T2_FreeCamera::ShowPanels(bool shown) {
    if (topPanel) topPanel->SetActive(shown);
    if (bottomPanel) bottomPanel->SetActive(shown);
}

void TP2_T2_FreeCamera::btnCapture_Click() {
    if (capturing_ || finished()) return;
    StartCoroutine(CaptureHandler());
}

engine::Routine TP2_T2_FreeCamera::CaptureHandler() {
    MainMenu* menu = MainMenu::instance().get();
    auto& capture = TutorialManager::port().captureGarageScreen;
    if (menu == nullptr || !capture) {
        engine::Debug::LogWarning("tutorials: the garage's screenshot is not in this build");
        co_return;
    }
    capturing_ = true;
    // The panels must be gone before capture() runs, or they would be in the picture.
    ShowPanels(false);
    capture();
    // Once per frame until the picture is taken (the garage's own flag).
    while (MainMenu::instance() && !MainMenu::instance()->captureScreenCompleted) co_await engine::NextFrame{};
    // Reached also when the main menu disappears during the wait, so the panels are not left
    // hidden.
    ShowPanels(true);
    capturing_ = false;
}
