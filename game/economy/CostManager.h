#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/ItemPrice.h"

// Every price of the game: cars, rims, decals, spoilers, interior colours, suspension and
// plates, in silver and gold coins. The tables are scene data on the component (on the
// "GameManager" object); part prices are scaled by the car's class.
class CostManager : public engine::Behaviour {
    ENGINE_COMPONENT(CostManager)
public:
    using CostType = ItemPrice::CostType;
    // A price as handed to callers; every lookup makes a new one.
    using Cost = ItemPrice;

    class ItemPriceFactor {
    public:
        std::string className;
        float silverFactor = 1;
        float goldFactor = 1;
    };

    class ItemCost {
    public:
        std::string name;
        int silverCost = 0;
        int goldCost = 0;

        Cost GetCost(const ItemPriceFactor* factor) const;
    };

    std::vector<ItemCost> carCost;
    std::vector<ItemCost> rimCost;
    std::vector<ItemCost> decalCost;
    std::vector<ItemCost> spoilerCost;
    std::vector<ItemCost> IntriorCost;
    std::vector<ItemCost> suspentionCost;
    std::vector<ItemCost> plateCost;
    std::vector<ItemPriceFactor> itemPriceFactors;

    Cost GetCarCost(const std::string& carName) const;
    Cost GetRimCost(const std::string& carClass, const std::string& rimName) const;
    Cost GetDecalCost(const std::string& carClass, const std::string& decalName) const;
    Cost GetSpoilerCost(const std::string& carClass, const std::string& spoilerName) const;
    Cost GetIntriorColorCost(const std::string& carClass) const;
    Cost GetSuspentionCost(const std::string& carClass) const;
    Cost GetPlateCost(const std::string& carClass) const;

    // Connects the car record's price lookup and GameManager's binder to this class.
    static void Connect();

    const ItemPriceFactor* FindItemPriceFactor(const std::string& className) const;
    Cost FindItemCost(const std::vector<ItemCost>& items, const std::string& itemName,
                      const ItemPriceFactor* factor) const;
};
