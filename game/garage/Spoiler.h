#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/garage/PartItem.h"

class Car;

// A spoiler: a page of the spoiler carousel, and the loader the car record paints a car's
// spoiler with. Every spoiler is the car's own; "Spoiler1", the stock lip, takes no colour.
class Spoiler : public PartItem {
    ENGINE_COMPONENT(Spoiler)
public:
    std::string spoilerName;  // the short name, "SpoilerN"
    int spoilerId = 0;
    engine::Ref<engine::Image> image;
    std::string selectedSprite, deselectedSprite;

    std::string PartName() const override { return spoilerName; }
    std::string RowPartName(const DbRow& row) const override;
    bool LoadRow(const DbRow& row) override { return LoadSpoiler(row) >= 0; }

    int LoadSpoiler(const DbRow& row);
    int LoadSpoilerBySpoilerName(const std::string& spoilerNameValue, bool isColorMask) {
        return LoadByName(spoilerNameValue, isColorMask);
    }
    using PartItem::ReloadData;
    void RefreshSpoilerColor(Car&, engine::GameObject* carObject = nullptr) {
        RefreshColor(carObject);
    }
    void RefreshSpoilerColor(Car&, int colorIdValue) { RefreshColor(colorIdValue); }
    void clicked() { MoveToPage("Spoiler Name: "); }

protected:
    ItemPrice PriceFor(const CostManager& costs, const std::string& carClass) const override;
    const char* What() const override { return "spoiler"; }
    DbRow RowByName(const std::string& fullName) const override;
    void Paint(engine::GameObject* carObject) const override;
};
