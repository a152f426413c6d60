/*
 * Recolours the spoiler being browsed and keeps the spoiler list in step with the colour on the
 * car.
 */
#include "game/garage/CustomizeSpoilerMenu.h"

#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CustomizeTools.h"
#include "game/world/CarAssembly.h"

void CustomizeSpoilerMenu::Start() {
    BuildSwatches();
    if (SpoilerManager* m = spoilerManager.get())
        m->SetDefaultSpoiler(colorPanelSnapScroll, &colorButtons);
    SharedMenuData::state().menuName = "CustomizeSpoilerMenu";
    if (CameraManager* cameras = CustomizeTools::Cameras())
        cameras->SetCameraPosition("CustomizeSpoiler", true);
}

// Returns early without a spoiler manager or a selected spoiler, and for Spoiler1, which takes no
// colour. Otherwise the car is painted first, and then the colour id is noted on the other
// spoilers too, null entries being skipped.
void CustomizeSpoilerMenu::ApplyPartColor(Car& car, int colorId) {
    SpoilerManager* m = spoilerManager.get();
    Spoiler* spoiler = m ? m->GetSelectedSpoiler() : nullptr;
    if (!spoiler || spoiler->spoilerName == "Spoiler1") return;
    CarAssembly::ChangeSpoilerColor(car, spoiler->spoilerName, colorId, CarAssembly::kOpaquePaint);
    // Every part but the stock one wears the colour now.
    for (auto& other : m->spoilers)
        if (other && other->spoilerName != "Spoiler1") other->colorId = colorId;
}
