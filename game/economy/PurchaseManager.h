#pragma once
#include <functional>
#include <string>

#include "engine/app/Debug.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/data/GameContext.h"
#include "game/economy/CostManager.h"

// The one place through which the game spends coins and keys: one operation per thing that can
// be bought or paid for. Each works out the price, spends it through the wallet's spenders and,
// for purchases, adds it to the spent-by-purpose total of its currency. It shows nothing: a
// false result means nothing was spent, and the calling screen offers the coin store.
class PurchaseManager {
public:
    enum class BuyType { silverCoin = 0, goldCoin = 1, key = 2 };

    static bool SpendSilverCoinHandler(int silverAmount);
    static bool SpendGoldCoinHandler(int goldAmount);
    static bool SpendKeyHandler(int keyNumber);

    // A car, with gold or silver, once the career has reached its unlock level or it was
    // unlocked with keys; the car is then owned and selected.
    static bool BuyCar(const Car& car, BuyType buyType);
    // Unlocks a car ahead of its level for its key price.
    static bool UnlockCarNow(const Car& car);
    // An upgrade step, paid with silver only, at the cost of its freshly reloaded record (the
    // garage's upgrade: `LoadUpgrade()` and `silverCost`).
    template <class Upgrade>
    static bool BuyUpgradeCar(Upgrade& upgrade, BuyType buyType) {
        upgrade.LoadUpgrade();
        return BuyUpgradeCost(upgrade.silverCost, buyType);
    }
    static bool BuyUpgradeCost(int silverCost, BuyType buyType);
    static bool ApplyUpgradeNow(int neededGoldCoin);
    static bool BuyPlate(int coinAmount, BuyType buyType);
    // Parts for the selected car, priced by its class (the garage's items: `rimName`,
    // `decalName`, `spoilerName`).
    template <class Rim>
    static bool BuyRim(const Rim& rim, BuyType buyType) {
        return BuyPart(&CostManager::GetRimCost, rim.rimName, buyType);
    }
    template <class Decal>
    static bool BuyDecal(const Decal& decal, BuyType buyType) {
        return BuyPart(&CostManager::GetDecalCost, decal.decalName, buyType);
    }
    template <class Spoiler>
    static bool BuySpoiler(const Spoiler& spoiler, BuyType buyType) {
        return BuyPart(&CostManager::GetSpoilerCost, spoiler.spoilerName, buyType);
    }
    static bool BuySuspention(const std::string& carClass, BuyType buyType);
    static bool BuyIntriorColor(const std::string& carClass);
    static bool SkipMission(int skipAmount, BuyType buyType);
    static bool ApplyContinueGameAfterCrash(int goldAmount);
    static bool CreateClub(int goldAmount);
    // A club event's entry: "silver", "gold" or "key" in any letter case; any other type is
    // refused.
    static bool PayClubEventEnter(const std::string& payType, int amount);

    // Points the car record's purchase at BuyCar.
    static void ConnectCarHook();

private:
    using PartCost = CostManager::Cost (CostManager::*)(const std::string&,
                                                        const std::string&) const;
    static bool BuyPart(PartCost lookup, const std::string& itemName, BuyType buyType);
    // Spends a price in the chosen currency and adds it to that currency's purpose total.
    static bool PayPrice(const CostManager::Cost& cost, BuyType buyType, const std::string& what,
                         void (*addSilver)(int), void (*addGold)(int));

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // The wallet's spenders, bound at start-up; an unbound spender fails.
        std::function<bool(int)> spendSilverCoinHandler;
        std::function<bool(int)> spendGoldCoinHandler;
        std::function<bool(int)> spendKeyHandler;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        // The currency of the last spend attempt, set before the spend whether or not it succeeds.
        BuyType lastBuyType = BuyType::silverCoin;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
