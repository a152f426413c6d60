/*
 * The first player car to enter after each enabling switches the train's controller on and gives
 * it a random direction.
 */
#include "game/world/TrainController.h"

#include "engine/core/Random.h"
#include "game/world/AirPlaneController.h"
#include "game/world/SceneryAnimation.h"

void TrainController::OnTriggerEnter(engine::Collider& other) {
    if (AirPlaneController::IsPlayerCar(other) && !animated) StartTrainAnimation();
}

void TrainController::StartTrainAnimation() {
    // Set before the controller is checked, so a train without one also counts as started.
    animated = true;
    if (!trainAnim) return;
    trainAnim->setEnabled(true);
    if (SceneryAnimation::port().setInteger)
        SceneryAnimation::port().setInteger(trainAnim.get(), "direction",
                                            engine::Random::Range(0, 2));
}
