/*
 * Turns a rim's database row into a carousel item with a price, and hands painting to CarAssembly.
 * The short name cut from the row is also the key for the price lookup.
 */
#include "game/garage/Rim.h"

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
    // For "Alpha Tire3 " the last letter is at 10 and the space before the word at 5, so five
    // characters from 6 give "Tire3".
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
    auto cells = ReadCells(row);
    auto name = T::Clear(row, 3);
    // Checked before the first assignment, so a refused row changes nothing in the item.
    if (!cells || !name) return RefuseRow();
    rimId = cells->id;
    rimName = LastWord(*name);
    TakeCells(*cells);
    // Without a car on show the earlier price stays.
    if (auto carClass = ShownCarClass()) TakePrice(*carClass);
    return colorId;
}

ItemPrice Rim::PriceFor(const CostManager& costs, const std::string& carClass) const {
    return costs.GetRimCost(carClass, rimName);
}

DbRow Rim::RowByName(const std::string& fullName) const {
    return ExecDbQuery::LoadRimByTireName(fullName);
}

void Rim::Paint(engine::GameObject* carObject) const {
    CarAssembly::PaintRims(carObject, PaintColorId());
}
