/*
 * Binds one carousel page to its database row, its price and its highlight. Update follows the
 * carousel's selected page, while the load helpers check a row's cells before the item takes them.
 * LoadByName runs the virtual RowByName and LoadRow, so a derived part supplies the query and the
 * cell layout. The colour overloads end in the virtual Paint, which does the work on the model.
 */
#include "game/garage/PartItem.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/data/DbException.h"
#include "game/economy/CostManager.h"
#include "game/garage/CustomizeTools.h"
#include "game/garage/PartManager.h"

using T = CustomizeTools;

void PartItem::Start() {
    if (hss) return;
    if (engine::GameObject* menu = engine::GameObject::Find("scrollMenu"))
        hss = menu->GetComponent<HorizontalScrollSnap>();
}

PartManager* PartItem::Manager() {
    if (!manager) manager = engine::GameObject::FindObjectOfType<PartManager>();
    return manager.get();
}

void PartItem::Update() {
    if (colorMask || !hss || !anim) return;
    if (hss->selectedIndex == index) {
        // The trigger waits until the animator rests in "Disabled", so it is not set again on each
        // frame while the page stays selected.
        if (anim->IsCurrentState("Disabled") && !anim->IsInTransition()) {
            if (PartManager* m = Manager()) m->DeselectAll(anim.get());
            anim->SetTrigger("DragSelected");
        }
    } else if (!anim->IsCurrentState("Disabled")) {
        anim->SetTrigger("Disabled");
    }
}

void PartItem::MoveToPage(const char* what) {
    engine::Debug::Log(std::string(what) + PartName());
    if (hss) hss->SetTarget(index);
}

std::string PartItem::FullName(const Car& car) const { return car.GetCarName() + " " + PartName(); }

std::optional<PartItem::RowCells> PartItem::ReadCells(const DbRow& row) {
    auto id = T::PlainInt(row, 0);
    auto colour = T::PlainInt(row, 2);
    auto isOwned = T::ClearBool(row, 5);
    auto isSelected = T::ClearBool(row, 6);
    // A partial row yields nothing, so a caller never mixes new cells with old ones.
    if (!id || !colour || !isOwned || !isSelected) return std::nullopt;
    return RowCells{*id, *colour, *isOwned, *isSelected};
}

void PartItem::TakeCells(const RowCells& cells) {
    colorId = cells.colorId;
    owned = cells.owned;
    selected = cells.selected;
}

int PartItem::RefuseRow() const {
    engine::Debug::LogError(std::string("customisation: a ") + What() +
                            " row does not read; it is left out");
    return -1;
}

std::optional<std::string> PartItem::ShownCarClass() {
    auto& d = SharedMenuData::state();
    // The index is checked apart from the car: with three cars, -1 and 3 both give none.
    if (!SharedMenuData::GetSelectedCar() || d.selectedCarIndex < 0 ||
        d.selectedCarIndex >= static_cast<int>(d.cars.size()))
        return std::nullopt;
    return d.cars[static_cast<std::size_t>(d.selectedCarIndex)].carClass;
}

void PartItem::TakePrice(const std::string& carClass) {
    if (CostManager* costs = GameManager::state().costManager.get())
        cost = PriceFor(*costs, carClass);
}

int PartItem::LoadByName(const std::string& fullName, bool isColorMask) {
    // Set before loading, since a true value also keeps Update from driving the highlight.
    colorMask = isColorMask;
    DbRow row = RowByName(fullName);
    if (!LoadRow(row))
        throw DbException(std::string(What()) + ": the row of " + fullName + " does not read");
    return colorId;
}

DbRow PartItem::RowByName(const std::string& fullName) const {
    // The base knows no table, so a part loaded by name has to override this.
    throw DbException(std::string(What()) + ": no row is named " + fullName);
}

void PartItem::ReloadData() {
    colorMask = false;
    if (Car* car = SharedMenuData::GetSelectedCar()) LoadByName(FullName(*car), false);
}

void PartItem::RefreshColor(engine::GameObject* carObject) {
    Paint(carObject ? carObject : T::SelectedModel());
}

void PartItem::RefreshColor(int colorIdValue) {
    // Stored first because the painting takes its colour from the item, not from an argument.
    colorId = colorIdValue;
    RefreshColor(nullptr);
}
