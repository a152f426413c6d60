/*
 * Lets the player try a ride height and pay to keep it. Start shows the stored height and the
 * price for the car's class, a slider move previews a height and brings up the buy panel, and Buy
 * takes the payment before it stores the height. The slider runs at ten times the car's height, so
 * each crossing between the two multiplies or divides by 10.
 */
#include "game/garage/CustomizeSuspentionMenu.h"

#include "engine/app/Debug.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/economy/CostManager.h"
#include "game/garage/CustomizeTools.h"
#include "game/world/CarAssembly.h"

using T = CustomizeTools;

void CustomizeSuspentionMenu::Start() {
    Car* car = T::SelectedCar();
    SharedMenuData::state().menuName = "CustomizeSuspentionMenu";
    // Keeps a change event raised by setting the slider from counting as a player's move, which
    // would open the buy panel. A stored height of 0.25 puts the slider at 2.5.
    starting_ = true;
    if (car && carHeight) carHeight->setValue(car->carHeight * 10);
    starting_ = false;
    T::Show(buyPanel, false);
    if (car)
        if (CostManager* costs = GameManager::state().costManager.get())
            cost = costs->GetSuspentionCost(car->carClass);
    // All three price panels are hidden first, so at most one shows afterwards.
    for (auto* p : {&onlySilver, &onlyGold, &silver_GoldPanel}) T::Show(*p, false);
    switch (cost.costType) {
        case ItemPrice::CostType::silver:
            T::Show(onlySilver, true);
            T::SetText(txtSilverUpCost, T::N0(cost.silverCost));
            break;
        case ItemPrice::CostType::gold:
            T::Show(onlyGold, true);
            T::SetText(txtGoldUpCost, T::N0(cost.goldCost));
            break;
        case ItemPrice::CostType::silver_gold:
            T::Show(silver_GoldPanel, true);
            T::SetText(txtSG_silverUpCost, T::N0(cost.silverCost));
            T::SetText(txtSG_goldUpCost, T::N0(cost.goldCost));
            break;
    }
}

// The last argument, false, makes this a preview; Buy passes true to store the height.
void CustomizeSuspentionMenu::Slider_ValueChanged(float value) {
    if (starting_) return;
    if (Car* car = T::SelectedCar()) CarAssembly::ChangeCarHeight(*car, value / 10, false);
    T::Show(buyPanel, true);
}

void CustomizeSuspentionMenu::Buy(PurchaseManager::BuyType buyType) {
    T::Click1();
    Car* car = T::SelectedCar();
    if (!car) return;
    // A refused payment opens the no-coins window and leaves the purchase count and the stored
    // height alone.
    if (!PurchaseManager::BuySuspention(car->carClass, buyType)) {
        T::Instantiate(noCoinMenu);
        return;
    }
    ++boughtSuspentionNumber;
    // The payment has gone through by now, so a storing error is logged and the balances are still
    // refreshed below.
    try {
        CarAssembly::ChangeCarHeight(*car, carHeight ? carHeight->value() / 10 : car->carHeight,
                                     true);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("customisation: the height cannot be stored: ") +
                                e.what());
    }
    T::Show(buyPanel, false);
    T::RefreshTopMenu();
}
