#pragma once

// A price in the two coin currencies, as the price tables hand it out (`CostManager::Cost`):
// the car record and every purchase carry one. It lives with the game state, below the
// economy that fills it, so that the car record can hold it. Every lookup makes a new one.
class ItemPrice {
public:
    enum class CostType { silver = 0, gold = 1, silver_gold = 2 };

    CostType costType = CostType::silver_gold;
    int silverCost = 0;
    int goldCost = 0;
    // True when the price came from a table entry (an unknown item cannot be paid for).
    bool priced = true;

    ItemPrice() = default;
    ItemPrice(int silver, int gold) : silverCost(silver), goldCost(gold) { CalculateCostType(); }

    // Both coins when both are due, else the one that is; an item that costs nothing counts
    // as both.
    void CalculateCostType() {
        if (silverCost >= 1 && goldCost >= 1) costType = CostType::silver_gold;
        else if (silverCost >= 1) costType = CostType::silver;
        else if (goldCost >= 1) costType = CostType::gold;
        else costType = CostType::silver_gold;
    }
};
