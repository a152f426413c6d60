/*
 * Ends the welcome step in two stages: CloseWindow hides the panel, then Update polls the main
 * menu until a car is bought.
 */
#include "game/garage/TP1_T1_Welcome.h"

#include "game/garage/MainMenu.h"

void TP1_T1_Welcome::Start() { MarkActive(); }

void TP1_T1_Welcome::Update() {
    if (!closed_ || finished()) return;
    MainMenu* menu = MainMenu::instance().get();
    if (menu == nullptr || !menu->isCarBought) return;
    Finish();
    engine::Object::Destroy(gameObject());
}

void TP1_T1_Welcome::CloseWindow() {
    if (closed_) return;
    StartCoroutine(CloseHandler());
}

engine::Routine TP1_T1_Welcome::CloseHandler() {
    // Set before the wait, so a second click while closing does nothing.
    closed_ = true;
    co_await CloseWindowRoutine();
    if (panel) panel->SetActive(false);
}
