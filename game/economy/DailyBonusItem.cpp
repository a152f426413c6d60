/*
 * Fills one day slot from a prepared data object, showing either the key or the coin prize.
 */
#include "game/economy/DailyBonusItem.h"

#include "game/economy/CoinManager.h"
#include "game/economy/MenuServices.h"

void DailyBonusItem::SetItemData(const DailyBonusItemData& data) {
    MenuServices::SetText(txtHeader, "روز " + std::to_string(data.dayNumber));
    const bool key = data.prize.prizeType == DailyBonusPrize::PrizeType::Key;
    // Both objects are set on every call, so a slot can be refilled with the other prize type.
    MenuServices::SetActive(keyPrizeObject, key);
    MenuServices::SetActive(coinPrizeObject, !key);
    MenuServices::SetText(key ? txtKeyPrize : txtCoinPrize,
                          CoinManager::FormatN0(data.prize.prize));
    if (itemImageSize) itemImageSize->sizeDelta = data.iconSize;
    if (itemImage) itemImage->sprite = data.iconSprite;
}
