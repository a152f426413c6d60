/*
 * Looks up the tagged car's drive train until one is held, then turns its speed into a blur amount
 * each frame.
 */
#include "game/race/MotionBlurController.h"

#include "engine/core/GameObject.h"
#include "game/world/DriveTrainView.h"

void MotionBlurController::Update() {
    auto* d = engine::ComponentType::Cast<DriveTrainView>(drivetrain.get());
    if (!d) {
        if (auto* c = DriveTrainView::ComponentOn(engine::GameObject::FindWithTag("PlayerCar")))
            drivetrain = c;
        return;
    }
    // Not clamped: 65 gives 0.5 and 195 gives 1.5.
    blurAmount = d->m_speed() / 130.0f;
    if (port().setMotionBlur) port().setMotionBlur(*this, blurAmount);
}
