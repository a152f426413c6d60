#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/ItemPrice.h"
#include "game/data/DbValue.h"
#include "game/ui/HorizontalScrollSnap.h"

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

    void Start() override;
    void Update() override;
    // The item's button: brings its page to the middle.
    void MoveToPage(const char* what);

protected:
    PartManager* Manager();
};
