/*
 * Polls for the career map, shows the explanation once, and closes it with an animation on OK.
 */
#include "game/garage/TP3_T4_CareerDescription.h"

#include "game/career/CareerMenu.h"

void TP3_T4_CareerDescription::Awake() {
    if (panel) panel->SetActive(false);
}

void TP3_T4_CareerDescription::Update() {
    if (shown_ || finished() || !CareerMenu::instance()) return;
    shown_ = true;
    if (panel) panel->SetActive(true);
    MarkActive();
}

void TP3_T4_CareerDescription::btnOK_Click() {
    if (!shown_ || finished()) return;
    StartCoroutine(CloseHandler());
}

engine::Routine TP3_T4_CareerDescription::CloseHandler() {
    Block(0.2f);
    // Finishing before the wait makes btnOK_Click turn away a second press while the panel closes.
    Finish();
    Click1();
    Trigger(panelAnim, "deactive");
    co_await engine::WaitForSecondsRealtime{0.25};
    engine::Object::Destroy(gameObject());
}
