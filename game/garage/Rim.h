#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "game/garage/PartItem.h"

class Car;

// A rim: a page of the rim carousel, and the loader the car record paints a car's rims with.
// "Tire1" is the car's own stock rim, the others are shared by every car.
class Rim : public PartItem {
    ENGINE_COMPONENT(Rim)
public:
    std::string rimName;  // the short name, "TireN"
    int rimId = 0;

    std::string PartName() const override { return rimName; }
    std::string RowPartName(const DbRow& row) const override;
    bool LoadRow(const DbRow& row) override { return LoadRim(row) >= 0; }

    // Fills the item from a row of table E and returns its colour id; -1 (logged) for a row
    // whose cells do not read.
    int LoadRim(const DbRow& row);
    // The row whose full name is `tireName` ("<car> TireN"); raises DbException when there is
    // none.
    int LoadRimByTireName(const std::string& tireName, bool isColorMask) {
        return LoadByName(tireName, isColorMask);
    }
    using PartItem::ReloadData;
    // Paints the rims of the model (the model on show when none is given) in the item's colour;
    // each rim's renderer gets its own material.
    void RefreshRimColor(Car&, engine::GameObject* carObject = nullptr) { RefreshColor(carObject); }
    void RefreshRimColor(Car&, int colorIdValue) { RefreshColor(colorIdValue); }
    void clicked() { MoveToPage("Rim Name: "); }

protected:
    ItemPrice PriceFor(const CostManager& costs, const std::string& carClass) const override;
    const char* What() const override { return "rim"; }
    DbRow RowByName(const std::string& fullName) const override;
    void Paint(engine::GameObject* carObject) const override;
};
