/*
 * Holds the race almost still while the player picks a control type. The panel appears a short
 * while after the race display does, each pick is applied and stored at once, and OK hands over to
 * the countdown.
 */
#include "game/garage/TP4_T1_ChooseController.h"

#include <string>

#include "engine/core/Time.h"
#include "game/core/Setting.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/race/IngameMenu.h"

void TP4_T1_ChooseController::Awake() {
    MoveUnderManager();
    if (panel) panel->SetActive(false);
}

void TP4_T1_ChooseController::Start() { StartCoroutine(ShowWhenRaceIsUp()); }

engine::Routine TP4_T1_ChooseController::ShowWhenRaceIsUp() {
    while (!IngameMenu::instance()) co_await engine::NextFrame{};
    // This wait runs on scaled game time, so it must come before the slowdown: at a scale of
    // 0.000001, 1.7 seconds would last 1.7 million real seconds.
    co_await engine::WaitForSeconds{1.7};
    engine::Time::timeScale = 0.000001;
    if (panel) panel->SetActive(true);
    MarkActive();
    shown_ = true;
    Highlight(static_cast<int>(StaticValues::controlType));
}

void TP4_T1_ChooseController::Highlight(int type) {
    // The order must match the numbers of Setting::ControlType, since the type is compared with
    // the index.
    const engine::Ref<engine::GameObject>* borders[] = {&tiltBorder, &auto_tiltBorder, &touchBorder, &auto_touchBorder};
    for (int i = 0; i < 4; ++i)
        if (*borders[i]) (*borders[i])->SetActive(i == type);
}

void TP4_T1_ChooseController::btnControlType_Click(int type) {
    if (!shown_ || finished()) return;
    Highlight(type);
    StaticValues::controlType = static_cast<Setting::ControlType>(type);
    Click2();
    StaticValues::UpdateData(StoredKeys::controlType, std::to_string(type));
}

void TP4_T1_ChooseController::btnOk_Click() {
    if (!shown_ || finished()) return;
    Finish();
    // Without a race display there is no countdown to start, so normal speed is restored here.
    if (IngameMenu* hud = IngameMenu::instance().get()) hud->ShowCounter();
    else engine::Time::timeScale = 1;
    engine::Object::Destroy(gameObject());
}
