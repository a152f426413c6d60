/*
 * Registers the menu's name, then builds the swatches before selecting the one that matches the
 * selected car's window colour.
 */
#include "game/garage/CustomizeWindowMenu.h"

#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/CustomizeTools.h"

void CustomizeWindowMenu::Awake() { SharedMenuData::state().menuName = "CustomizeWindowMenu"; }

void CustomizeWindowMenu::Start() {
    BuildSwatches();
    if (Car* car = CustomizeTools::SelectedCar()) SelectSwatchOf(car->windowColorId);
}
