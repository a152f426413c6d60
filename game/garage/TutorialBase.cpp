/*
 * Shared behaviour for tutorial steps, which reach the manager and the click and sound services
 * through GameManager's state and do nothing where one is absent. A step waits for its target
 * button, then either marks itself active or finishes and destroys itself. Finishing passes
 * control to the manager, which may create the next step within that same call.
 */
#include "game/garage/TutorialBase.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/garage/TutorialManager.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"

TutorialManager* TutorialBase::Manager() { return GameManager::state().tutorialManager.get(); }

void TutorialBase::MarkActive() {
    if (TutorialManager* m = Manager()) m->isTutorialActived = true;
}

void TutorialBase::Finish() {
    if (finished_) return;
    // Set before the call, so a nested or repeated Finish cannot advance the manager twice.
    finished_ = true;
    if (TutorialManager* m = Manager()) m->SetTutorialFinished();
}

void TutorialBase::MoveUnderManager() {
    if (TutorialManager* m = Manager()) transform().SetParent(&m->transform(), false);
}

bool TutorialBase::TargetOnScreen() const {
    if (targetButton.empty()) return true;
    // One path, or several joined by "|" for buttons that take turns in one place.
    for (std::size_t from = 0; from <= targetButton.size();) {
        // For "A|B" the pieces are [0,1) and [2,3); the last piece ends at the string's size, so
        // from becomes size + 1 and the loop stops.
        std::size_t bar = targetButton.find('|', from);
        if (bar == std::string::npos) bar = targetButton.size();
        engine::GameObject* go = engine::GameObject::Find(targetButton.substr(from, bar - from));
        const engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
        // One pressable button is enough; a path that finds nothing just moves on to the next.
        if (go && go->activeInHierarchy() && button && button->IsInteractable()) return true;
        from = bar + 1;
    }
    return false;
}

bool TutorialBase::TargetReady() {
    if (TargetOnScreen()) return true;
    engine::Debug::LogWarning("tutorials: " + gameObject()->name + " skipped: its button \"" + targetButton +
                              "\" is not on screen or cannot be pressed");
    // The manager drops its reference and moves on before this object is destroyed.
    Finish();
    engine::Object::Destroy(gameObject());
    return false;
}

engine::Routine TutorialBase::MarkActiveWhenTargetReady() {
    // Real time keeps the deadline independent of the game's time scale. The wait ends as soon as
    // the button can be pressed, and TargetReady then checks once more and decides.
    const double until = engine::Time::realtimeSinceStartup() + 1.0;
    while (!TargetOnScreen() && engine::Time::realtimeSinceStartup() < until) co_await engine::NextFrame{};
    if (TargetReady()) MarkActive();
}

void TutorialBase::Block(float seconds) {
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->StartBlockClick_WithTime(seconds);
}

void TutorialBase::Click1() {
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
}

void TutorialBase::Click2() {
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick2();
}

void TutorialBase::Trigger(const engine::Ref<engine::Animator>& animator, const std::string& name) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(name);
}

engine::Routine TutorialBase::CloseWindowRoutine() {
    Block(0.2f);
    Click1();
    Trigger(panelAnim, "deactive");
    // The wait outlasts the 0.2 s click block by 0.05 s; a caller awaiting this routine goes on
    // only after it.
    co_await engine::WaitForSecondsRealtime{0.25};
}
