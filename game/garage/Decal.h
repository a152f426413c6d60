#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "game/garage/PartItem.h"

// A decal: a page of the decal carousel and the painter of the decal's colour on a body.
// "none" is no decal (the body's print turns transparent); a decal that is not colourable
// prints in its own near-white.
class Decal : public PartItem {
    ENGINE_COMPONENT(Decal)
public:
    std::string decalName = "none";
    int decalId = 0;
    int xp = 100;
    int bonus = 0;
    bool isColorable = false;
    bool isSelectedIndex = false;
    std::string selectedSprite, deselectedSprite;

    std::string PartName() const override { return decalName; }
    std::string RowPartName(const DbRow& row) const override;
    bool LoadRow(const DbRow& row) override;
    bool IsColorable() const override { return isColorable; }
    int Xp() const override { return xp; }

    // Fills the item from a row of table D (its name stays the item's own) and returns its
    // colour id; -1 (logged) for a row whose cells do not read.
    int LoadDecal(const DbRow& row, const std::string& carClass);
    int LoadDecalByName(const std::string& decalNameValue, int carId, const std::string& carClass,
                        bool isColorMask);
    // The print colour of the decal on the body of `carObject` ("_DiffuseColor" of the first
    // "CarBody" material).
    void RefreshDecalColor(engine::GameObject* carObject);
    void RefreshDecalColr(engine::GameObject* carObject, int colorIdValue);
    // The colour a decal prints in: transparent for "none", near-white when not colourable.
    static engine::Color PrintColor(const std::string& decalName, bool isColorable, int colorId);
    void Update() override;
    void clicked() { MoveToPage("Decal Name: "); }

protected:
    ItemPrice PriceFor(const CostManager& costs, const std::string& carClass) const override;
    const char* What() const override { return "decal"; }
    void Paint(engine::GameObject* carObject) const override;
};
