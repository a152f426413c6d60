#include "game/economy/PurchaseCredits.h"

#include <algorithm>
#include <limits>

#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/CoinStore.h"
#include "game/economy/StorePacks.h"
#include "platform/Analytics.h"

namespace {

const std::string kMarkPrefix = "billing.";

int Plus(int balance, int credit) {
    long long v = static_cast<long long>(balance) + credit;
    return static_cast<int>(std::min<long long>(v, std::numeric_limits<int>::max()));
}

}  // namespace

bool PurchaseCredits::IsCredited(const std::string& purchaseToken) {
    return ExecDbQuery::GetString("G", kMarkPrefix + purchaseToken, "") != "";
}

const StorePack* PurchaseCredits::Credit(const std::string& purchaseToken,
                                         const std::string& itemId) {
    if (purchaseToken.empty()) return nullptr;
    if (IsCredited(purchaseToken)) {
        engine::Debug::Log("store: purchase of " + itemId + " was credited before");
        return nullptr;
    }
    const StorePack* pack = StorePacks::Find(itemId);
    if (pack == nullptr) {
        engine::Debug::LogError("store: a purchase of \"" + itemId +
                                "\" matches no pack; it is left uncredited");
        return nullptr;
    }
    if (!CoinStore::port().setSilverCoinNumber || !CoinStore::port().setGoldCoinNumber ||
        !CoinStore::port().setKeyNumber) {
        engine::Debug::LogError("store: the wallet is not bound; the purchase waits");
        return nullptr;
    }
    StaticValues::LoadEssensialData();
    try {
        ExecDbQuery::RunInTransaction([&] {
            CoinStore::port().setSilverCoinNumber(
                Plus(StaticValues::silverCoinNo, pack->SilverCredit()), false);
            CoinStore::port().setGoldCoinNumber(Plus(StaticValues::goldCoinNo, pack->GoldCredit()),
                                                false);
            CoinStore::port().setKeyNumber(Plus(StaticValues::keyNumber, pack->KeyCredit()), false);
            ExecDbQuery::UpdateData2(kMarkPrefix + purchaseToken, itemId);
        });
    } catch (const std::exception& e) {
        // Rolled back: the balances in memory follow the stored ones again.
        engine::Debug::LogError(std::string("store: a purchase could not be credited: ") +
                                e.what());
        StaticValues::LoadEssensialData();
        return nullptr;
    }
    platform::Analytics::NewBusinessEvent("USD", pack->AnalyticsAmount(), "iap", pack->id, "store");
    return pack;
}
