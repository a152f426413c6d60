#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class TutorialManager;

// The base of the tutorial steps: what every step does the same way (marking itself on
// screen, finishing once, moving under the manager, the window close, checking that the real
// button it stands for can be pressed).
class TutorialBase : public engine::Behaviour {
    ENGINE_COMPONENT(TutorialBase)
public:
    bool isActive = false;

    // The panel's animator (its "deactive" plays the close).
    engine::Ref<engine::Animator> panelAnim;
    // The scene path of the real button this step presses or points at; empty for none.
    std::string targetButton;

    static TutorialManager* Manager();

protected:
    // The step is on screen: the window queue and the back key wait.
    void MarkActive();
    // Tells the manager the step is done; only the first call counts.
    void Finish();
    bool finished() const { return finished_; }
    // Keeps the step alive under the persistent manager when the menu it was made in goes.
    void MoveUnderManager();
    // True when the target button is on screen and can be pressed; otherwise logs it and
    // finishes the step, so a missing menu never locks the player out.
    bool TargetReady();
    // The target button is on screen and can be pressed (no log, nothing finished).
    bool TargetOnScreen() const;
    // For a step shown at once: gives its menu a moment (1 s of real time) to come up, then
    // marks the step on screen, or skips it as TargetReady does.
    engine::Routine MarkActiveWhenTargetReady();
    static void Block(float seconds);
    static void Click1();
    static void Click2();
    static void Trigger(const engine::Ref<engine::Animator>& animator, const std::string& name);
    // The window close: click block 0.2 s, the first click sound, "deactive", 0.25 s.
    engine::Routine CloseWindowRoutine();

private:
    bool finished_ = false;
};
