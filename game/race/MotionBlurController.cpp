#include "game/race/MotionBlurController.h"

#include "engine/core/GameObject.h"
#include "game/world/DriveTrainView.h"

void MotionBlurController::Update() {
    auto* d = dynamic_cast<DriveTrainView*>(drivetrain.get());
    if (!d) {
        if (auto* car = engine::GameObject::FindWithTag("PlayerCar"))
            for (auto& c : car->components())
                if (dynamic_cast<DriveTrainView*>(c.get())) {
                    drivetrain = c.get();
                    break;
                }
        return;
    }
    blurAmount = d->m_speed() / 130.0f;
    if (setMotionBlur) setMotionBlur(*this, blurAmount);
}
