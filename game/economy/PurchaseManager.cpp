/*
 * Prices a purchase, spends the amount through the wallet's port and reports success as a bool.
 * Purchases of cars, plates and parts go through PayPrice, which picks the currency and raises the
 * matching total in StaticValues after the spend. Mission skips, continues, club fees, car unlocks
 * and immediate upgrades go straight to a spend handler and touch no total. The three handlers are
 * the only way to the wallet here, and they record the currency of the attempt in the shared
 * state.
 */
#include "game/economy/PurchaseManager.h"

#include <algorithm>
#include <cctype>

#include "game/core/GameManager.h"
#include "game/core/StaticValues.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/LockManager.h"

namespace {

// These four share one signature so that PayPrice can take them as plain function pointers, one
// per currency for each purpose.
void AddSilverBuyCar(int v) {
    StaticValues::SetTotalSilverCoinForBuyCar(StaticValues::totalSilverCoinForBuyCar + v);
}
void AddGoldBuyCar(int v) {
    StaticValues::SetTotalGoldCoinForBuyCar(StaticValues::totalGoldCoinForBuyCar + v);
}
void AddSilverCustomize(int v) {
    StaticValues::SetTotalSilverCoinForCustomizeCar(StaticValues::totalSilverCoinForCustomizeCar +
                                                    v);
}
void AddGoldCustomize(int v) {
    StaticValues::SetTotalGoldCoinForCustomizeCar(StaticValues::totalGoldCoinForCustomizeCar + v);
}

// Null while the game manager holds no cost manager; callers test it and refuse the purchase
// before using it.
CostManager* Prices() { return GameManager::state().costManager.get(); }

// A fresh record of the car from its row; false when the row cannot be read.
bool LoadFresh(const Car& car, Car& fresh) {
    // Built from the id alone, so the caller's record is left as it is and its possibly outdated
    // fields have no say in the purchase.
    fresh = Car(car.GetId());
    try {
        fresh.LoadCar(false);
        return true;
    } catch (const DbException& e) {
        engine::Debug::LogError(std::string("purchase: the car cannot be read: ") + e.what());
        return false;
    }
}

}  // namespace

bool PurchaseManager::SpendSilverCoinHandler(int silverAmount) {
    // Set before the port is called, so the state names the wanted currency even when the spend is
    // refused or the spender is unbound.
    state().lastBuyType = BuyType::silverCoin;
    return port().spendSilverCoinHandler ? port().spendSilverCoinHandler(silverAmount) : false;
}

bool PurchaseManager::SpendGoldCoinHandler(int goldAmount) {
    state().lastBuyType = BuyType::goldCoin;
    return port().spendGoldCoinHandler ? port().spendGoldCoinHandler(goldAmount) : false;
}

bool PurchaseManager::SpendKeyHandler(int keyNumber) {
    state().lastBuyType = BuyType::key;
    return port().spendKeyHandler ? port().spendKeyHandler(keyNumber) : false;
}

// The two callbacks decide which purpose the spend counts towards. Exactly one of them runs, and
// only after its spend succeeded: a gold price of 30 that the wallet refuses returns false and
// leaves both totals alone.
bool PurchaseManager::PayPrice(const CostManager::Cost& cost, BuyType buyType,
                               const std::string& what, void (*addSilver)(int),
                               void (*addGold)(int)) {
    // Keys must be turned away here, because the branch below treats whatever is not gold as
    // silver.
    if (buyType != BuyType::goldCoin && buyType != BuyType::silverCoin) return false;
    // An item the price tables lack cannot be bought at all.
    if (!cost.priced) {
        engine::Debug::LogWarning("purchase: \"" + what + "\" has no price; not sold");
        return false;
    }
    if (buyType == BuyType::goldCoin) {
        if (!SpendGoldCoinHandler(cost.goldCost)) return false;
        addGold(cost.goldCost);
    } else {
        if (!SpendSilverCoinHandler(cost.silverCost)) return false;
        addSilver(cost.silverCost);
    }
    return true;
}

// Checks run from the reloaded record to the unlock level to the price, and the payment comes
// after all of them, so a refusal at any step costs nothing.
bool PurchaseManager::BuyCar(const Car& car, BuyType buyType) {
    Car fresh;
    if (!LoadFresh(car, fresh)) return false;
    LockManager* locks = GameManager::state().lockManager.get();
    // Without a lock manager the level is 0, which leaves a car unrestricted for any career number
    // from 0 up.
    const int unlockLevel =
        locks != nullptr ? locks->GetUnlockLevel(LockManager::LockType::car, fresh.GetCarName())
                         : 0;
    // With an unlock level of 5, career 3 is refused unless the stored record says unlocked;
    // career 5 goes on to the price either way.
    if (StaticValues::careerNumber < unlockLevel && !fresh.unlocked) return false;
    if (Prices() == nullptr) return false;
    const std::string name = car.GetCarName();
    if (!PayPrice(Prices()->GetCarCost(name), buyType, name, AddSilverBuyCar, AddGoldBuyCar))
        return false;
    // Runs only after the payment went through; moving it earlier would hand over the car on a
    // refused spend.
    ExecDbQuery::EquipCar(car.GetId());
    return true;
}

// The key price comes from the reloaded record. This method only spends the keys and does not set
// the unlocked flag itself.
bool PurchaseManager::UnlockCarNow(const Car& car) {
    Car fresh;
    if (!LoadFresh(car, fresh)) return false;
    return SpendKeyHandler(fresh.GetUnlockKeyNumber());
}

// Any currency but silver is refused before the wallet is asked. Upgrades have a total of their
// own, apart from the car and customization totals.
bool PurchaseManager::BuyUpgradeCost(int silverCost, BuyType buyType) {
    if (buyType != BuyType::silverCoin) return false;
    if (!SpendSilverCoinHandler(silverCost)) return false;
    StaticValues::SetTotalCoinForUpgradeCar(StaticValues::totalCoinForUpgradeCar + silverCost);
    return true;
}

bool PurchaseManager::ApplyUpgradeNow(int neededGoldCoin) {
    return SpendGoldCoinHandler(neededGoldCoin);
}

// The caller supplies the price, and the same number applies in either currency: 200 costs 200
// silver or 200 gold.
bool PurchaseManager::BuyPlate(int coinAmount, BuyType buyType) {
    CostManager::Cost given;
    given.silverCost = given.goldCost = coinAmount;
    given.CalculateCostType();
    return PayPrice(given, buyType, "plate", AddSilverCustomize, AddGoldCustomize);
}

// The lookup is a pointer to a CostManager method, so rims, decals and spoilers share this path
// and differ only in the price table asked. The price depends on the selected car's class, so
// without a selected car nothing is sold.
bool PurchaseManager::BuyPart(PartCost lookup, const std::string& itemName, BuyType buyType) {
    Car* selected = SharedMenuData::GetSelectedCar();
    if (selected == nullptr || Prices() == nullptr) return false;
    return PayPrice((Prices()->*lookup)(selected->carClass, itemName), buyType, itemName,
                    AddSilverCustomize, AddGoldCustomize);
}

bool PurchaseManager::BuySuspention(const std::string& carClass, BuyType buyType) {
    if (Prices() == nullptr) return false;
    return PayPrice(Prices()->GetSuspentionCost(carClass), buyType, "suspension",
                    AddSilverCustomize, AddGoldCustomize);
}

// Offers no choice of currency: the price is taken in silver, so the gold callback passed along is
// not used.
bool PurchaseManager::BuyIntriorColor(const std::string& carClass) {
    if (Prices() == nullptr) return false;
    return PayPrice(Prices()->GetIntriorColorCost(carClass), BuyType::silverCoin, "interior colour",
                    AddSilverCustomize, AddGoldCustomize);
}

bool PurchaseManager::SkipMission(int skipAmount, BuyType buyType) {
    switch (buyType) {
        case BuyType::silverCoin:
            return SpendSilverCoinHandler(skipAmount);
        case BuyType::goldCoin:
            return SpendGoldCoinHandler(skipAmount);
        case BuyType::key:
            return SpendKeyHandler(skipAmount);
    }
    // Reached only by a value outside the three enumerators, for example one cast from an int.
    return false;
}

bool PurchaseManager::ApplyContinueGameAfterCrash(int goldAmount) {
    return SpendGoldCoinHandler(goldAmount);
}

bool PurchaseManager::CreateClub(int goldAmount) { return SpendGoldCoinHandler(goldAmount); }

bool PurchaseManager::PayClubEventEnter(const std::string& payType, int amount) {
    std::string type = payType;
    // The characters pass through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for non-ASCII bytes.
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (type == "silver") return SpendSilverCoinHandler(amount);
    if (type == "gold") return SpendGoldCoinHandler(amount);
    // An entry priced in keys is paid with keys, never with gold.
    if (type == "key") return SpendKeyHandler(amount);
    engine::Debug::LogWarning("purchase: unknown entry type \"" + payType + "\"; not paid");
    return false;
}

// The hook passes the currency as a plain int, since the car record sits below this class and does
// not know BuyType.
void PurchaseManager::ConnectCarHook() {
    Car::port().buyCarHook = [](Car& car, int buyType) {
        // Range check before the cast: 0 and 1 are silver and gold. 2 is a valid BuyType and
        // passes here, but PayPrice then refuses it.
        if (buyType < 0 || buyType > 2) return false;
        return BuyCar(car, static_cast<BuyType>(buyType));
    };
}
