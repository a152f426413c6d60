/*
 * Opens the body colour screen: the swatches are built first, because SelectSwatchOf can only find
 * the car's colour among existing ones.
 */
#include "game/garage/CustomizeColorMenu.h"

#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CustomizeTools.h"

void CustomizeColorMenu::Start() {
    BuildSwatches();
    if (Car* car = CustomizeTools::SelectedCar()) SelectSwatchOf(car->colorId);
    SharedMenuData::state().menuName = "CustomizeColorMenu";
    if (CameraManager* cameras = CustomizeTools::Cameras())
        cameras->SetCameraPosition("CustomizeDecal", true);
}
