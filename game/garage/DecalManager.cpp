/*
 * Supplies the decal-specific steps of the carousel: rows from the database, the preview, storing,
 * paying and recolouring. Preview works on the model on show, while Store changes the car, the
 * item's flags and the database.
 */
#include "game/garage/DecalManager.h"

#include "engine/render/Material.h"
#include "game/core/Car.h"
#include "game/data/ExecDbQuery.h"
#include "game/garage/CustomizeTools.h"
#include "game/ui/GameSoundController.h"
#include "game/world/CarAssembly.h"

using T = CustomizeTools;

DbRows DecalManager::LoadRows(Car&) { return ExecDbQuery::LoadDecal(); }

void DecalManager::Preview(PartItem& item) {
    if (GameSoundController* s = T::Sounds()) s->PlayCustomizeDecal();
    // The cast relies on Items() handing the carousel nothing but entries of decals.
    auto& decal = static_cast<Decal&>(item);
    if (auto m = CarAssembly::GetMaterial(T::SelectedModel(), "CarBody")) {
        // A decal that is not colourable passes -1 in place of a paint colour id.
        CarAssembly::SetDecal(*m, decal.decalName,
                              decal.isColorable ? decal.PaintColorId() : -1);
        // For "none" the colour stays as SetDecal left it.
        if (decal.decalName != "none")
            m->SetColor("_DiffuseColor",
                        Decal::PrintColor(decal.decalName, decal.isColorable, decal.colorId));
    }
}

void DecalManager::Store(PartItem& item, Car& car) {
    auto& decal = static_cast<Decal&>(item);
    car.ChangeDecal(decal.decalName);
    decal.owned = decal.selected = true;
    ExecDbQuery::SubmitDecal(car.id, decal.decalId);
}

bool DecalManager::Pay(PartItem& item, PurchaseManager::BuyType buyType) {
    return PurchaseManager::BuyDecal(static_cast<Decal&>(item), buyType);
}

void DecalManager::ChangeColor(PartItem& item, Car& car, int colorId) {
    CarAssembly::ChangeDecalColor(car, item.IsColorable(), colorId, CarAssembly::kOpaquePaint);
}
