#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The coin store (scene "StoreMenu"): packs of silver coins, gold coins and keys bought through
// the market, the discount countdown, and the free tab's one-time prizes.
class CoinStore : public engine::Behaviour {
    ENGINE_COMPONENT(CoinStore)
public:
    static inline engine::Ref<CoinStore> instance;

    // ---- the wallet, bound at start-up ----------------------------------------------------
    static inline std::function<void(int, bool)> setSilverCoinNumber;
    static inline std::function<void(int, bool)> setGoldCoinNumber;
    static inline std::function<void(int, bool)> setKeyNumber;
    static inline std::function<std::string()> getSilverCoin;
    static inline std::function<std::string()> getGoldCoin;
    static inline std::function<std::string()> getKey;

    // The outcome of a purchase: an empty token for a cancelled or failed one.
    void OnPurchaseComplete(const std::string& purchaseToken, const std::string& itemId,
                            const std::string& payload);

    std::string popUpMenuName;

    // The state as the app starts: no store open, no delegates bound.
    static void ResetState();
};
