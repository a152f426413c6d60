/*
 * Turns a database row into a decal item and works out the colour it prints in. Both loading paths
 * end in LoadDecal, which reports a refused row as a negative number: LoadRow turns that into
 * false, LoadDecalByName into a DbException. Paint asks PrintColor for the colour, using the
 * item's stored name, colourable flag and colour id.
 */
#include "game/garage/Decal.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/core/Car.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/CostManager.h"
#include "game/garage/CustomizeTools.h"
#include "game/world/CarAssembly.h"

using T = CustomizeTools;

std::string Decal::RowPartName(const DbRow& row) const { return T::Clear(row, 3).value_or(""); }

bool Decal::LoadRow(const DbRow& row) {
    Car* car = T::SelectedCar();
    // With no selected car the class is empty and LoadDecal leaves the price alone.
    return LoadDecal(row, car ? car->carClass : "") >= 0;
}

int Decal::LoadDecal(const DbRow& row, const std::string& carClass) {
    auto cells = ReadCells(row);
    auto colourable = T::ClearBool(row, 7);
    auto prize = T::ClearInt(row, 8);
    // The cells are checked before the first assignment, so a refused row sets none of the fields
    // below.
    if (!cells || !colourable || !prize) return RefuseRow();
    decalId = cells->id;
    bonus = *prize;
    xp = 100;
    TakeCells(*cells);
    isColorable = *colourable;
    if (T::SelectedCar()) TakePrice(carClass);
    return colorId;
}

ItemPrice Decal::PriceFor(const CostManager& costs, const std::string& carClass) const {
    return costs.GetDecalCost(carClass, decalName);
}

int Decal::LoadDecalByName(const std::string& decalNameValue, int carId,
                           const std::string& carClass, bool isColorMask) {
    decalName = decalNameValue;
    colorMask = isColorMask;
    DbRow row = ExecDbQuery::LoadDecalByName(decalNameValue, carId);
    int c = LoadDecal(row, carClass);
    if (c < 0) throw DbException("decal: the row of " + decalNameValue + " does not read");
    return c;
}

engine::Color Decal::PrintColor(const std::string& name, bool colourable, int colorIdValue) {
    // Id 0 is looked up as 10. A row of 255, 51, 0 gives 1, 0.2, 0; an id without a row keeps the
    // near-white.
    if (colorIdValue == 0) colorIdValue = 10;
    engine::Color c{0.996f, 0.996f, 0.988f, 1};
    if (colourable) {
        if (auto row = T::ColorRow(colorIdValue))
            c = {row->r / 255.0f, row->g / 255.0f, row->b / 255.0f, 1};
    }
    // Tested after the lookup so that it overrides whatever colour was found; alpha 0 hides the
    // print.
    if (name == "none") return {1, 1, 1, 0};
    c.a = 1;
    return c;
}

void Decal::RefreshDecalColor(engine::GameObject* carObject) { Paint(carObject); }

void Decal::RefreshDecalColr(engine::GameObject* carObject, int colorIdValue) {
    // Stored first because Paint reads the id from the item.
    colorId = colorIdValue;
    RefreshDecalColor(carObject);
}

void Decal::Paint(engine::GameObject* carObject) const {
    auto m = CarAssembly::GetMaterial(carObject, "CarBody");
    if (!m) return;
    m->setShader(engine::Shader::Find(CarAssembly::kOpaquePaint));
    m->SetColor("_DiffuseColor", PrintColor(decalName, isColorable, colorId));
}

void Decal::Update() {
    isSelectedIndex = hss && hss->selectedIndex == index;
    PartItem::Update();
}
