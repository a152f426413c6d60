/*
 * Turns the player's passing of a gate into a sound and, for an intermediate gate, a call to the
 * active stage's check-point task. Build wires a root holding the check point to a child trigger
 * box that reports back to it.
 */
#include "game/career/CareerCheckPoint.h"

#include "engine/app/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "game/career/CareerBase.h"
#include "game/career/CareerCheckPointTrigger.h"
#include "game/core/SharedMenuData.h"
#include "game/ui/GameSoundController.h"

void CareerCheckPoint::Apply() {
    engine::Debug::Log("Check Point applied");
    if (auto& sound = SharedMenuData::state().gameSoundController) sound->PlayCheckPointSound();
    if (!isFinalCkeckPoint)
        if (auto& career = SharedMenuData::state().activeCareer) career->ExecuteCheckPointTask();
    // An inactive gate cannot be triggered again, so one pass is applied once.
    gameObject()->SetActive(false);
}

engine::GameObject* CareerCheckPoint::Build(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("CareerCheckPoint", parent ? parent->gameObject() : nullptr);
    auto* cp = root->AddComponent<CareerCheckPoint>();
    engine::GameObject* gate = engine::GameObject::Create("Trigger", root);
    auto* box = gate->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {30, 10, 1};
    gate->AddComponent<CareerCheckPointTrigger>()->careerCheckPointController = cp;
    return root;
}
