#include "game/garage/Spoiler.h"

#include "engine/app/Debug.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/CostManager.h"
#include "game/garage/CustomizeTools.h"
#include "game/world/CarAssembly.h"

using T = CustomizeTools;

std::string Spoiler::RowPartName(const DbRow& row) const {
    auto name = T::Clear(row, 3);
    if (!name) return "";
    auto at = name->find("Spoiler");
    return at == std::string::npos ? "" : name->substr(at);
}

int Spoiler::LoadSpoiler(const DbRow& row) {
    auto id = T::PlainInt(row, 0);
    auto colour = T::PlainInt(row, 2);
    auto isOwned = T::ClearBool(row, 5);
    auto isSelected = T::ClearBool(row, 6);
    const std::string name = RowPartName(row);
    if (!id || name.empty() || !colour || !isOwned || !isSelected) {
        engine::Debug::LogError("customisation: a spoiler row does not read; it is left out");
        return -1;
    }
    spoilerId = *id;
    spoilerName = name;
    colorId = *colour;
    owned = *isOwned;
    selected = *isSelected;
    auto& d = SharedMenuData::state();
    if (SharedMenuData::GetSelectedCar() && d.selectedCarIndex >= 0 &&
        d.selectedCarIndex < static_cast<int>(d.cars.size()))
        if (CostManager* costs = GameManager::state().costManager.get())
            cost = costs->GetSpoilerCost(
                d.cars[static_cast<std::size_t>(d.selectedCarIndex)].carClass, spoilerName);
    return colorId;
}

int Spoiler::LoadSpoilerBySpoilerName(const std::string& spoilerNameValue, bool isColorMask) {
    colorMask = isColorMask;
    DbRow row = ExecDbQuery::LoadSpoilerByName(spoilerNameValue);
    int c = LoadSpoiler(row);
    if (c < 0) throw DbException("spoiler: the row of " + spoilerNameValue + " does not read");
    return c;
}

void Spoiler::ReloadData() {
    colorMask = false;
    if (Car* car = SharedMenuData::GetSelectedCar())
        LoadSpoilerBySpoilerName(car->GetCarName() + " " + spoilerName, false);
}

void Spoiler::RefreshSpoilerColor(Car&, engine::GameObject* carObject) {
    if (!carObject) carObject = T::SelectedModel();
    CarAssembly::PaintSpoiler(carObject, spoilerName, colorId == 0 ? 10 : colorId);
}

void Spoiler::RefreshSpoilerColor(Car& c, int colorIdValue) {
    colorId = colorIdValue;
    RefreshSpoilerColor(c);
}
