#include "game/garage/Rim.h"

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

namespace {
std::string LastWord(const std::string& s) {
    auto end = s.find_last_not_of(' ');
    if (end == std::string::npos) return "";
    auto start = s.find_last_of(' ', end);
    return s.substr(start == std::string::npos ? 0 : start + 1,
                    end - (start == std::string::npos ? 0 : start + 1) + 1);
}
}  // namespace

std::string Rim::RowPartName(const DbRow& row) const {
    auto name = T::Clear(row, 3);
    if (!name) return "";
    auto at = name->find("Tire");
    return at == std::string::npos ? "" : name->substr(at);
}

int Rim::LoadRim(const DbRow& row) {
    auto id = T::PlainInt(row, 0);
    auto name = T::Clear(row, 3);
    auto colour = T::PlainInt(row, 2);
    auto isOwned = T::ClearBool(row, 5);
    auto isSelected = T::ClearBool(row, 6);
    if (!id || !name || !colour || !isOwned || !isSelected) {
        engine::Debug::LogError("customisation: a rim row does not read; it is left out");
        return -1;
    }
    rimId = *id;
    rimName = LastWord(*name);
    colorId = *colour;
    owned = *isOwned;
    selected = *isSelected;
    auto& d = SharedMenuData::state();
    if (SharedMenuData::GetSelectedCar() && d.selectedCarIndex >= 0 &&
        d.selectedCarIndex < static_cast<int>(d.cars.size()))
        if (CostManager* costs = GameManager::state().costManager.get())
            cost = costs->GetRimCost(d.cars[static_cast<std::size_t>(d.selectedCarIndex)].carClass,
                                     rimName);
    return colorId;
}

int Rim::LoadRimByTireName(const std::string& tireName, bool isColorMask) {
    colorMask = isColorMask;
    DbRow row = ExecDbQuery::LoadRimByTireName(tireName);
    int c = LoadRim(row);
    if (c < 0) throw DbException("rim: the row of " + tireName + " does not read");
    return c;
}

void Rim::ReloadData() {
    colorMask = false;
    if (Car* car = SharedMenuData::GetSelectedCar())
        LoadRimByTireName(car->GetCarName() + " " + rimName, false);
}

void Rim::RefreshRimColor(Car&, engine::GameObject* carObject) {
    if (!carObject) carObject = T::SelectedModel();
    CarAssembly::PaintRims(carObject, colorId == 0 ? 10 : colorId);
}

void Rim::RefreshRimColor(Car& car, int colorIdValue) {
    colorId = colorIdValue;
    RefreshRimColor(car);
}
