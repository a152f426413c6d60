/*
 * Moves the detail panel every frame to the screen point of this object's world position, and
 * hands sunshine requests to the linked pin.
 */
#include "game/career/CareerDetailPosCorrection.h"

#include "game/career/CareerMenu.h"
#include "game/career/CareerPin.h"

void CareerDetailPosCorrection::OnEnable() {
    if (auto& menu = CareerMenu::instance()) {
        // A camera or panel that is already set is kept; the menu only fills gaps.
        if (!careerCamera) careerCamera = menu->careerCamera;
        if (!detailPanel) detailPanel = menu->careerDetailPanel;
    }
}

void CareerDetailPosCorrection::Update() {
    if (careerCamera && detailPanel) detailPanel->setPosition(careerCamera->WorldToScreenPoint(transform().position()));
}

void CareerDetailPosCorrection::SetSunShineActive(bool on) {
    if (careerPinController) careerPinController->SetSunShineActive(on);
}
