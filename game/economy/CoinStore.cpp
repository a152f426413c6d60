#include "game/economy/CoinStore.h"

#include "game/economy/PurchaseCredits.h"
#include "game/economy/StorePacks.h"

void CoinStore::ResetState() {
    instance = nullptr;
    setSilverCoinNumber = nullptr;
    setGoldCoinNumber = nullptr;
    setKeyNumber = nullptr;
    getSilverCoin = nullptr;
    getGoldCoin = nullptr;
    getKey = nullptr;
}

void CoinStore::OnPurchaseComplete(const std::string& purchaseToken, const std::string& itemId,
                                   const std::string&) {
    if (purchaseToken.empty()) {
        popUpMenuName = "";
        return;
    }
    const StorePack* pack = PurchaseCredits::Credit(purchaseToken, itemId);
    if (pack == nullptr) return;
    popUpMenuName = "PurchaseOKWindow";
}
