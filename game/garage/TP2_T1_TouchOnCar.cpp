/*
 * Finishes the step as soon as the main menu reports itself closed, whether the step's own button
 * or something else closed it.
 */
#include "game/garage/TP2_T1_TouchOnCar.h"

#include "game/garage/MainMenu.h"

void TP2_T1_TouchOnCar::Start() { MarkActive(); }

void TP2_T1_TouchOnCar::Update() {
    if (finished()) return;
    MainMenu* menu = MainMenu::instance().get();
    if (menu == nullptr || !menu->isMenuClosed) return;
    Finish();
    Trigger(panelAnim, "deactive");
    // The delay leaves time for the closing animation.
    engine::Object::Destroy(gameObject(), 0.35);
}

void TP2_T1_TouchOnCar::btnFreeCamera_Click() {
    if (finished()) return;
    MainMenu* menu = MainMenu::instance().get();
    if (menu == nullptr || menu->isMenuClosed) return;
    Click1();
    menu->ChangeMenuState(false);
}
