/*
 * Copies a pack's figures into the store entry and draws them. Take only changes the fields, so
 * SetPackage has to run afterwards for new figures to appear.
 */
#include "game/economy/StoreItem.h"

#include <cmath>

#include "game/economy/CoinManager.h"
#include "game/economy/MenuServices.h"

void StoreItem::Take(const StorePack& pack) {
    coinAmount = pack.coinAmount;
    keyAmount = pack.keyAmount;
    primaryKeyAmount = pack.primaryKeyAmount;
    cost = pack.cost;
    offCost = pack.offCost;
    offAmount = pack.offAmount;
    freeAmount = pack.freeAmount;
}

void StoreItem::SetPackage() {
    // One label serves packs of silver, gold or keys, so the three amounts are added; a pack with
    // a single kind simply shows that amount.
    const int sum = coinAmount + keyAmount + primaryKeyAmount;
    MenuServices::SetText(txtPrize, CoinManager::FormatN0(sum));
    MenuServices::SetActive(offerStar, freeAmount > 0);
    if (freeAmount > 0)
        MenuServices::SetText(txtFreePrizeAmount, CoinManager::FormatN0(freeAmount));
    // The plain amount stays in its own label. A sum of 1000 with a factor of 1.5 also shows 1500,
    // and a factor of 1 hides the offer.
    MenuServices::SetActive(offerPrize, offAmount > 1);
    if (offAmount > 1)
        MenuServices::SetText(txtPrizeAfterOff, CoinManager::FormatN0(static_cast<int>(std::lround(
                                                    offAmount * static_cast<float>(sum)))));
    MenuServices::SetText(txtPrice, CoinManager::FormatN0(cost));
    // Works the other way round from the amount: only a factor below 1 is an offer, so a cost of
    // 5000 at 0.5 adds 2500.
    MenuServices::SetActive(offerPrice, offCost < 1);
    if (offCost < 1)
        MenuServices::SetText(txtPriceAfterOff, CoinManager::FormatN0(static_cast<int>(std::lround(
                                                    offCost * static_cast<float>(cost)))));
}
