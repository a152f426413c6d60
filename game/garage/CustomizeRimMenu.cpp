/*
 * Recolours the rim being browsed and keeps the rim list in step with the colour on the car.
 */
#include "game/garage/CustomizeRimMenu.h"

#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CustomizeTools.h"
#include "game/world/CarAssembly.h"

void CustomizeRimMenu::Awake() {
    BuildSwatches();
    if (RimManager* m = rimManager.get()) m->SetDefaultRim(colorPanelSnapScroll, &colorButtons);
    SharedMenuData::state().menuName = "CustomizeRimMenu";
    if (CameraManager* cameras = CustomizeTools::Cameras())
        cameras->SetCameraPosition("CustomizeRim", true);
}

// Returns early without a rim manager or a selected rim, and for Tire1, which takes no colour.
// Otherwise the car is painted first, and then the colour id is noted on the other rims too.
void CustomizeRimMenu::ApplyPartColor(Car& car, int colorId) {
    RimManager* m = rimManager.get();
    Rim* rim = m ? m->GetSelectedRim() : nullptr;
    if (!rim || rim->rimName == "Tire1") return;
    CarAssembly::ChangeRimColor(car, rim->rimName, colorId, CarAssembly::kOpaquePaint);
    // Every part but the stock one wears the colour now.
    for (auto& other : m->rims)
        if (other && other->rimName != "Tire1") other->colorId = colorId;
}
