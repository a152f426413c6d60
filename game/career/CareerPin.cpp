/*
 * Dresses a stage's pin when it is enabled: OnEnable finds the stage above it, then SetLook waits
 * for its data and chooses marks, material and glow colour from the player's progress and the
 * selected car. The glow itself stays off until SetSunShineActive switches it on.
 */
#include "game/career/CareerPin.h"

#include "game/career/CareerBase.h"
#include "game/career/CareerPinManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"

void CareerPin::OnEnable() {
    SetSunShineActive(false);
    // A controller set beforehand is kept; otherwise the nearest ancestor with a stage is taken.
    if (!careerController)
        for (engine::Transform* t = transform().parent(); t && !careerController; t = t->parent())
            careerController = t->gameObject()->GetComponent<CareerBase>();
    StartCoroutine(SetLook());
}

void CareerPin::SetSunShineActive(bool on) {
    if (sunShineObject) sunShineObject->SetActive(on);
    if (pinAnim) pinAnim->setEnabled(on);
}

engine::Routine CareerPin::SetLook() {
    // A careerNumber of 0 means the stage has no number yet, so the pin looks again each frame; if
    // there is no stage at all, it gives up.
    while (!careerController || careerController->careerNumber == 0) {
        if (!careerController) co_return;
        co_await engine::NextFrame{};
    }
    CareerBase& stage = *careerController;
    if (StaticValues::careerNumber + 1 < stage.careerNumber) {
        if (keyPin) keyPin->SetActive(false);
        if (lockPin) lockPin->SetActive(true);
    }
    // Tested after the lock, so an earned bonus puts the key mark in its place.
    if (stage.lastCareerState == CareerBase::CareerState::completedWithBonus) {
        if (lockPin) lockPin->SetActive(false);
        if (keyPin) keyPin->SetActive(true);
    }
    CareerPinManager* looks = CareerPinManager::instance().get();
    std::shared_ptr<engine::Material> mat;
    engine::Color colour = passedColor;
    if (stage.careerNumber <= StaticValues::careerNumber) {
        if (looks) mat = looks->passedMissionMat;
    } else {
        Car* car = SharedMenuData::GetSelectedCar();
        const auto difficulty = car ? stage.GetMissionDifficulty(*car) : CareerBase::CareerDifficulty::easy;
        if (car) carPower = static_cast<float>(CareerBase::CarPower(*car));
        switch (difficulty) {
            case CareerBase::CareerDifficulty::easy:
                colour = easyModeColor;
                if (looks) mat = looks->easyMissionMat;
                break;
            case CareerBase::CareerDifficulty::hard:
                colour = hardModeColor;
                if (looks) mat = looks->hardMissionMat;
                break;
            case CareerBase::CareerDifficulty::super_hard:
                colour = superHardColor;
                if (looks) mat = looks->superHardMissionMat;
                break;
        }
    }
    // Without a pin manager the material stays as it was, while the glow colour is still set.
    if (pinMeshRenderer && mat) pinMeshRenderer->setSharedMaterial(mat);
    if (sunShineImage) sunShineImage->color = colour;
}
