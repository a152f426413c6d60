/*
 * Takes an interior colour id from a car record, paints the materials with it and writes a new
 * choice back. Awake runs InitIntriorColorId, which reads the first owned id and paints;
 * ApplyIntriorColor sets the id and stores it through StoreIntriorColor without repainting.
 */
#include "game/world/IntriorColorManager.h"

#include "engine/app/Debug.h"
#include "engine/render/Material.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/ValueText.h"
#include "game/world/CarAssembly.h"

void IntriorColorManager::Awake() { InitIntriorColorId(false); }

Car* IntriorColorManager::BrowsedCar() {
    auto& d = SharedMenuData::state();
    if (StaticValues::gameMode == StaticValues::GameMode::tutorial) return &d.ingameCar;
    // The index is checked at both ends, so an empty car list yields null.
    if (d.selectedCarIndex < 0 || d.selectedCarIndex >= static_cast<int>(d.cars.size()))
        return nullptr;
    return &d.cars[static_cast<std::size_t>(d.selectedCarIndex)];
}

void IntriorColorManager::InitIntriorColorId(bool forceInit) {
    const bool clubOpen = port().clubMenuOpen && port().clubMenuOpen();
    if (!clubOpen || forceInit) {
        if (Car* car = BrowsedCar()) {
            // With no owned ids, or a first id that does not parse, the previous intriorColorId
            // stays.
            auto owned = car->GetOwnedIntriorColorsId();
            if (!owned.empty())
                if (auto id = ValueText::ParseInt(owned.front())) intriorColorId = *id;
            car->intriorColorManager = this;
        }
    }
    SetIntriorColor(intriorColorId);
}

void IntriorColorManager::SetIntriorColor(int colorId) {
    engine::Color c = CarAssembly::ColorOf(colorId);
    // The paint is forced opaque, whatever alpha ColorOf gives.
    c.a = 1;
    for (const auto& m : colorableMaterials)
        if (m) m->SetColor("_Color", c);
}

void IntriorColorManager::ApplyIntriorColor(int colorId) {
    intriorColorId = colorId;
    if (Car* car = SharedMenuData::GetSelectedCar()) StoreIntriorColor(*car, colorId);
}

bool IntriorColorManager::StoreIntriorColor(Car& car, int colorId) {
    const std::string text = CreateIntriorColorString(colorId, car.GetOwnedIntriorColorsId());
    try {
        // The database write comes first: if it throws, the record in memory keeps its old text.
        ExecDbQuery::UpdateIntriorColorId(car.id, text);
        car.intriorColorId = text;
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("interior colour: the choice cannot be stored: ") +
                                e.what());
        return false;
    }
}

std::string IntriorColorManager::CreateIntriorColorString(int selectedColor,
                                                          const std::vector<std::string>& owned) {
    const std::string selected = std::to_string(selectedColor);
    std::string text = selected;
    // Seeding the list with the selected id keeps it from appearing again: selected 5 with owned
    // 3, 5, 1, 3 gives 5-3-1.
    std::vector<std::string> seen{selected};
    for (const std::string& id : owned) {
        if (id.empty()) continue;
        bool twice = false;
        for (const std::string& s : seen) twice = twice || s == id;
        if (twice) continue;
        seen.push_back(id);
        text += "-" + id;
    }
    return text;
}
