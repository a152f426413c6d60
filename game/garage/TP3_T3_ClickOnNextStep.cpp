/*
 * Forwards a click either to the mode menu or to the career map, depending on which handler the
 * button calls, and then ends the step.
 */
#include "game/garage/TP3_T3_ClickOnNextStep.h"

#include "game/career/CareerMenu.h"
#include "game/garage/SelectGameMode.h"

void TP3_T3_ClickOnNextStep::Start() { StartCoroutine(MarkActiveWhenTargetReady()); }

// Shared guard: refuses clicks after the end or before the target is ready.
bool TP3_T3_ClickOnNextStep::Ready() { return !finished() && TargetReady(); }

void TP3_T3_ClickOnNextStep::btnNextStep_Click() {
    if (!Ready()) return;
    if (SelectGameMode* menu = SelectGameMode::instance().get()) menu->btnNextStep_Click();
    Finish();
    engine::Object::Destroy(gameObject());
}

void TP3_T3_ClickOnNextStep::btnStartGame_Click() {
    if (!Ready()) return;
    if (CareerMenu* map = CareerMenu::instance().get()) map->btnStart_Click();
    Finish();
    engine::Object::Destroy(gameObject());
}
