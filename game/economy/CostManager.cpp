/*
 * Looks up prices by name and scales them by a car class's factors. The part getters first find
 * the class's factor, then pass it with their table to FindItemCost, which has the matching row
 * scale itself through Scale. Cars skip the factor step. Connect installs the two hooks through
 * which GameManager and Car reach this component without calling it directly.
 */
#include "game/economy/CostManager.h"

#include <cmath>
#include <limits>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"

namespace {

// Multiplies in float and clamps to the int range. A cost of 999 at factor 1.5 gives 1498.5 and so
// 1498. Float has 24 bits of precision, so above 16777216 a cost can shift slightly even at factor
// 1.
int Scale(int cost, float factor) {
    float v = static_cast<float>(cost) * factor;
    // NaN is the one value unequal to itself. It has to be caught here because it passes both
    // range tests and its conversion to int is undefined.
    if (!(v == v)) return 0;
    // The literal rounds to 2147483648 as a float, the first value too large for int, hence >= and
    // not >.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);  // cut toward zero
}

}  // namespace

// A null factor stands for 1, so the row's own price is used.
CostManager::Cost CostManager::ItemCost::GetCost(const ItemPriceFactor* factor) const {
    const float silver = factor == nullptr ? 1.0f : factor->silverFactor;
    const float gold = factor == nullptr ? 1.0f : factor->goldFactor;
    return Cost(Scale(silverCost, silver), Scale(goldCost, gold));
}

// The first match wins. The pointer refers into itemPriceFactors and is valid only until that
// vector changes. Null means the class has no factors and its parts keep their list price.
const CostManager::ItemPriceFactor* CostManager::FindItemPriceFactor(
    const std::string& className) const {
    for (const ItemPriceFactor& f : itemPriceFactors)
        if (f.className == className) return &f;
    return nullptr;
}

// Names must match exactly, including case, and the first of any duplicates is used.
CostManager::Cost CostManager::FindItemCost(const std::vector<ItemCost>& items,
                                            const std::string& itemName,
                                            const ItemPriceFactor* factor) const {
    for (const ItemCost& item : items)
        if (item.name == itemName) return item.GetCost(factor);
    // An item without a price must not become free: it gets a price no balance reaches.
    engine::Debug::LogWarning("CostManager: no price for \"" + itemName + "\"");
    Cost unpriced;
    unpriced.silverCost = std::numeric_limits<int>::max();
    unpriced.goldCost = std::numeric_limits<int>::max();
    // Scale can clamp a real price to the same maximum, so this flag is what marks a missing row.
    unpriced.priced = false;
    unpriced.CalculateCostType();
    return unpriced;
}

CostManager::Cost CostManager::GetCarCost(const std::string& carName) const {
    return FindItemCost(carCost, carName, nullptr);
}

CostManager::Cost CostManager::GetRimCost(const std::string& carClass,
                                          const std::string& rimName) const {
    return FindItemCost(rimCost, rimName, FindItemPriceFactor(carClass));
}

CostManager::Cost CostManager::GetDecalCost(const std::string& carClass,
                                            const std::string& decalName) const {
    return FindItemCost(decalCost, decalName, FindItemPriceFactor(carClass));
}

CostManager::Cost CostManager::GetSpoilerCost(const std::string& carClass,
                                              const std::string& spoilerName) const {
    return FindItemCost(spoilerCost, spoilerName, FindItemPriceFactor(carClass));
}

CostManager::Cost CostManager::GetIntriorColorCost(const std::string& carClass) const {
    // The row name is a lookup key and must match the table's data letter for letter, unusual
    // spelling included. The suspension and plate lookups below work the same way.
    return FindItemCost(IntriorCost, "IntriorColorCost", FindItemPriceFactor(carClass));
}

CostManager::Cost CostManager::GetSuspentionCost(const std::string& carClass) const {
    return FindItemCost(suspentionCost, "SuspentionCost", FindItemPriceFactor(carClass));
}

CostManager::Cost CostManager::GetPlateCost(const std::string& carClass) const {
    return FindItemCost(plateCost, "PlateCost", FindItemPriceFactor(carClass));
}

void CostManager::Connect() {
    GameManager::port().bindCostManager = [](engine::GameObject* root) {
        GameManager::state().costManager = root->GetComponentInChildren<CostManager>();
    };
    Car::port().carCost = [](const std::string& carName) -> std::optional<Cost> {
        CostManager* prices = GameManager::state().costManager.get();
        // No price component gives an empty optional, while an unknown car gives a Cost marked as
        // unpriced. Callers have to handle both.
        if (prices == nullptr) return std::nullopt;
        return prices->GetCarCost(carName);
    };
}
