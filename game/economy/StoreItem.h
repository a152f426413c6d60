#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/economy/StorePack.h"

// One pack of the coin store: its figures (the packaged ones until the server's pack list
// replaces them) and how it draws them.
class StoreItem : public engine::Behaviour {
    ENGINE_COMPONENT(StoreItem)
public:
    std::string id;
    int coinAmount = 0;
    int keyAmount = 0;
    int primaryKeyAmount = 0;
    int cost = 0;
    float offCost = 1;
    float offAmount = 1;
    int freeAmount = 0;

    engine::Ref<engine::Text> txtPrize;
    engine::Ref<engine::GameObject> offerPrize;
    engine::Ref<engine::Text> txtPrizeAfterOff;
    engine::Ref<engine::GameObject> offerStar;
    engine::Ref<engine::Text> txtFreePrizeAmount;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::GameObject> offerPrice;
    engine::Ref<engine::Text> txtPriceAfterOff;

    // Takes a pack's figures (not its id).
    void Take(const StorePack& pack);
    void SetPackage();
};
