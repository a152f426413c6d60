/*
 * Runs the interior colour screen, where a colour is previewed first and then equipped or bought.
 * Start marks each swatch as locked or owned and moves the carousel to the colour in use. The
 * centred swatch reports through SetSelectedColor, which remembers it and picks the button to
 * offer; both button handlers then act on that remembered colour. Ownership comes from the car's
 * id list, whose first entry is treated as the equipped colour.
 */
#include "game/garage/CustomizeIntriorMenu.h"

#include "engine/app/Debug.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/economy/CostManager.h"
#include "game/economy/PurchaseManager.h"
#include "game/garage/CustomizeTools.h"
#include "game/garage/IntriorColorLockManager.h"
#include "game/world/IntriorColorManager.h"

using T = CustomizeTools;

namespace {
// Without a car the list is empty, so all swatches show as locked.
std::vector<std::string> Owned(const Car* car) {
    return car ? car->GetOwnedIntriorColorsId() : std::vector<std::string>{};
}

// Null covers both a missing car and a manager of another type; the callers then use the static
// StoreIntriorColor instead.
IntriorColorManager* InteriorOf(Car* car) {
    return car ? dynamic_cast<IntriorColorManager*>(car->intriorColorManager.get()) : nullptr;
}
}  // namespace

void CustomizeIntriorMenu::Start() {
    Car* car = T::SelectedCar();
    BuildSwatches();
    const std::vector<std::string> owned = Owned(car);
    bool chosen = false;
    for (int k = 0; k < static_cast<int>(colorButtons.size()); ++k) {
        ColorButton* swatch = SwatchAt(k);
        if (!swatch) continue;
        const std::string id = std::to_string(swatch->id);
        bool have = false;
        for (const std::string& o : owned) have = have || o == id;
        if (auto* lock =
                swatch->gameObject()->GetComponentInChildren<IntriorColorLockManager>(true)) {
            if (have)
                lock->DeactiveLockColor();
            else
                lock->ActiveLockColor();
        }
        if (!owned.empty() && owned.front() == id && !chosen) chosen = SelectSwatchOf(swatch->id);
    }
    // SelectSwatchOf also starts the carousel, so when no swatch was selected it has to be started
    // here.
    if (!chosen && colorPanelSnapScroll && !colorPanelSnapScroll->inited)
        colorPanelSnapScroll->StartExecute();
    SharedMenuData::state().menuName = "CustomizeIntriorMenu";
    if (car)
        if (CostManager* costs = GameManager::state().costManager.get())
            colorCost = costs->GetIntriorColorCost(car->carClass);
    T::SetText(txtCoinNumber, T::N0(colorCost.silverCost));
}

void CustomizeIntriorMenu::SetSelectedColor(int colorId, engine::GameObject* swatch) {
    selectedColorId = colorId;
    selectedColorButton = swatch;
    const std::vector<std::string> owned = Owned(T::SelectedCar());
    const std::string id = std::to_string(colorId);
    bool have = false;
    for (const std::string& o : owned) have = have || o == id;
    // With owned ids "4" and "7", colour 4 is equipped and shows neither button, 7 shows
    // ownedObject and 9 shows onlyCoinObject. The equipped test comes first because that id is in
    // the owned list too.
    if (!owned.empty() && owned.front() == id) {
        T::Show(ownedObject, false);
        T::Show(onlyCoinObject, false);
    } else if (have) {
        T::Show(ownedObject, true);
        T::Show(onlyCoinObject, false);
    } else {
        T::Show(ownedObject, false);
        T::Show(onlyCoinObject, true);
    }
}

void CustomizeIntriorMenu::EquipeIntriorColor() {
    T::Click1();
    if (IntriorColorManager* interior = InteriorOf(T::SelectedCar()))
        interior->ApplyIntriorColor(selectedColorId);
    else if (Car* car = T::SelectedCar())
        IntriorColorManager::StoreIntriorColor(*car, selectedColorId);
    T::Show(ownedObject, false);
}

void CustomizeIntriorMenu::btnBuyIntriorColor_Click() {
    T::Click1();
    Car* car = T::SelectedCar();
    if (!car || selectedColorId < 0) return;
    // Payment comes before any change: a refused purchase opens the no-coin window and leaves
    // lock, colour and buttons alone.
    if (!PurchaseManager::BuyIntriorColor(car->carClass)) {
        T::Instantiate(noCoinWindow);
        return;
    }
    if (selectedColorButton)
        if (auto* lock = selectedColorButton->GetComponentInChildren<IntriorColorLockManager>(true))
            lock->DeactiveLockColor();
    T::RefreshTopMenu();
    // A bought colour is put on at once, the same way EquipeIntriorColor does it, so no separate
    // equip step is needed.
    if (IntriorColorManager* interior = InteriorOf(car))
        interior->ApplyIntriorColor(selectedColorId);
    else
        IntriorColorManager::StoreIntriorColor(*car, selectedColorId);
    T::Show(onlyCoinObject, false);
}
