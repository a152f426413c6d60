/*
 * Turns a spoiler's database row into the page's id, name and price, and uses the short name to
 * find its cost and paint it on the car.
 */
#include "game/garage/Spoiler.h"

#include "game/data/ExecDbQuery.h"
#include "game/economy/CostManager.h"
#include "game/garage/CustomizeTools.h"
#include "game/world/CarAssembly.h"

using T = CustomizeTools;

std::string Spoiler::RowPartName(const DbRow& row) const {
    auto name = T::Clear(row, 3);
    if (!name) return "";
    // Drops whatever stands before the short name: "Car2_Spoiler3" gives "Spoiler3". Without a
    // match the name is empty and LoadSpoiler refuses the row.
    auto at = name->find("Spoiler");
    return at == std::string::npos ? "" : name->substr(at);
}

int Spoiler::LoadSpoiler(const DbRow& row) {
    auto cells = ReadCells(row);
    const std::string name = RowPartName(row);
    if (!cells || name.empty()) return RefuseRow();
    spoilerId = cells->id;
    // PriceFor looks the cost up by spoilerName, so the name is set before TakePrice.
    spoilerName = name;
    TakeCells(*cells);
    if (auto carClass = ShownCarClass()) TakePrice(*carClass);
    return colorId;
}

ItemPrice Spoiler::PriceFor(const CostManager& costs, const std::string& carClass) const {
    return costs.GetSpoilerCost(carClass, spoilerName);
}

DbRow Spoiler::RowByName(const std::string& fullName) const {
    return ExecDbQuery::LoadSpoilerByName(fullName);
}

void Spoiler::Paint(engine::GameObject* carObject) const {
    CarAssembly::PaintSpoiler(carObject, spoilerName, PaintColorId());
}
