#include "game/garage/DecalManager.h"

#include "engine/render/Material.h"
#include "game/core/Car.h"
#include "game/data/ExecDbQuery.h"
#include "game/garage/CustomizeTools.h"
#include "game/ui/GameSoundController.h"
#include "game/world/CarAssembly.h"

using T = CustomizeTools;

std::vector<PartItem*> DecalManager::Items() {
    std::vector<PartItem*> out;
    for (auto& d : decals)
        if (d) out.push_back(d.get());
    return out;
}

void DecalManager::EquipeDecal() {
    T::Click1();
    if (PartItem* item = Selected()) Fit(*item);
}

void DecalManager::BuyDecalWithSilverCoin() {
    T::Click1();
    BuyDecal(PurchaseManager::BuyType::silverCoin);
}

void DecalManager::BuyDecalWithGoldCoin() {
    T::Click1();
    BuyDecal(PurchaseManager::BuyType::goldCoin);
}

DbRows DecalManager::LoadRows(Car&) { return ExecDbQuery::LoadDecal(); }

void DecalManager::Preview(PartItem& item) {
    if (GameSoundController* s = T::Sounds()) s->PlayCustomizeDecal();
    auto& decal = static_cast<Decal&>(item);
    if (auto m = CarAssembly::GetMaterial(T::SelectedModel(), "CarBody")) {
        CarAssembly::SetDecal(*m, decal.decalName,
                              decal.isColorable ? (decal.colorId == 0 ? 10 : decal.colorId) : -1);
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

void DecalManager::AfterPurchase() { T::RefreshTopMenu(); }
