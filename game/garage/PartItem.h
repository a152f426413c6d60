#pragma once
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/ItemPrice.h"
#include "game/data/DbValue.h"
#include "game/ui/HorizontalScrollSnap.h"

class Car;
class CostManager;
class PartManager;

// One page of a part carousel (a rim, a spoiler or a decal): its row's id, colour, owned and
// fitted flags, its price for the car's class, and the carousel's highlight. An item used only
// to paint a car (`colorMask`) has no carousel behaviour.
class PartItem : public engine::Behaviour {
public:
    int index = 0;
    int colorId = 0;
    bool owned = false;
    bool selected = false;
    ItemPrice cost;
    engine::Ref<engine::Animator> anim;
    engine::Ref<HorizontalScrollSnap> hss;
    bool colorMask = false;
    // The screen's manager (set by the scene; else found in the scene).
    engine::Ref<PartManager> manager;

    // The name the carousel and the price tables know the part by ("Tire3", "Spoiler2",
    // "Decal4").
    virtual std::string PartName() const { return ""; }
    // The row's part name as the item matches it (rims from "Tire" on, spoilers from
    // "Spoiler" on, decals the whole name); empty when the cell does not read.
    virtual std::string RowPartName(const DbRow&) const { return ""; }
    // Fills the item from its row; false (logged) for a row whose cells do not read.
    virtual bool LoadRow(const DbRow&) { return false; }
    virtual bool IsColorable() const { return true; }
    virtual int Xp() const { return 100; }

    // The colour the part paints in: its own, or the default swatch when it has none.
    int PaintColorId() const { return colorId == 0 ? 10 : colorId; }
    // The part's name in the car's own rows and record ("<car> Tire3").
    std::string FullName(const Car& car) const;

    // Paints the part on the model (the model on show when none is given) in the item's
    // colour.
    void RefreshColor(engine::GameObject* carObject);
    void RefreshColor(int colorIdValue);

    void Start() override;
    void Update() override;
    // The item's button: brings its page to the middle.
    void MoveToPage(const char* what);

protected:
    PartManager* Manager();

    // The cells every part row has: its id (cell 0), colour (2), owned (5) and fitted (6)
    // flags.
    struct RowCells {
        int id = 0;
        int colorId = 0;
        bool owned = false;
        bool selected = false;
    };
    // None when one of them does not read.
    static std::optional<RowCells> ReadCells(const DbRow& row);
    // Takes the row's colour and flags.
    void TakeCells(const RowCells& cells);
    // Logs a row whose cells do not read and answers -1, the loaders' refusal.
    int RefuseRow() const;
    // The class of the car at the list's selected place while a car is on show; none else.
    static std::optional<std::string> ShownCarClass();
    // Takes the part's price for `carClass` from the price tables (none when they are not
    // loaded).
    void TakePrice(const std::string& carClass);
    virtual ItemPrice PriceFor(const CostManager&, const std::string&) const { return cost; }
    // What the part is called in the log ("rim").
    virtual const char* What() const { return "part"; }

    // The loader the car record paints a car's part with (rims and spoilers, whose rows are
    // named after the car): the row of `fullName` fills the item and its colour id is
    // answered; raises DbException when there is no such row or its cells do not read.
    int LoadByName(const std::string& fullName, bool isColorMask);
    // The row of `fullName`; raises DbException when there is none.
    virtual DbRow RowByName(const std::string& fullName) const;
    // Reads the item's row again for the car on show.
    void ReloadData();
    virtual void Paint(engine::GameObject*) const {}
};
