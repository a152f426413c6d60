/*
 * Opens the decal screen and applies a chosen swatch colour to the browsed decal, then carries
 * that colour over to the other colourable decals.
 */
#include "game/garage/CustomizeDecalMenu.h"

#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CustomizeTools.h"
#include "game/world/CarAssembly.h"

void CustomizeDecalMenu::Start() {
    BuildSwatches();
    if (DecalManager* m = decalManager.get())
        m->SetDefaultDecal(colorPanelSnapScroll, &colorButtons);
    SharedMenuData::state().menuName = "CustomizeDecalMenu";
    if (CameraManager* cameras = CustomizeTools::Cameras())
        cameras->SetCameraPosition("CustomizeDecal", true);
}

void CustomizeDecalMenu::ApplyPartColor(Car& car, int colorId) {
    DecalManager* m = decalManager.get();
    Decal* decal = m ? m->GetSelectedDecel() : nullptr;
    if (!decal) return;
    // This call comes before the loop, so if it throws, the exception reaches
    // ColorButton::ChooseColor and the decals keep their old colorId.
    CarAssembly::ChangeDecalColor(car, decal->isColorable, colorId, CarAssembly::kOpaquePaint);
    // Every colourable decal wears the colour now.
    for (auto& other : m->decals)
        if (other && other->isColorable) other->colorId = colorId;
}
