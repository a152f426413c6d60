/*
 * Turns a paid purchase into wallet balances and a stored mark that keeps the same token from
 * being credited again. CreditOnce does the work, and Credit narrows its result to the pack
 * credited by this very call. The balances are reloaded, raised through the wallet setters and
 * stored together with the mark in one transaction. StaticValues holds the balances in memory, so
 * a failed transaction also has to bring those back in line.
 */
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

// Adds in 64 bits and caps at the int maximum, so a large balance cannot wrap to a negative one:
// 2147483000 + 1000 gives 2147483647.
int Plus(int balance, int credit) {
    long long v = static_cast<long long>(balance) + credit;
    return static_cast<int>(std::min<long long>(v, std::numeric_limits<int>::max()));
}

}  // namespace

// The mark's value is the item id written by CreditOnce; an absent mark reads as the empty default
// and means not credited.
bool PurchaseCredits::IsCredited(const std::string& purchaseToken) {
    return ExecDbQuery::GetString("G", kMarkPrefix + purchaseToken, "") != "";
}

const StorePack* PurchaseCredits::Credit(const std::string& purchaseToken,
                                         const std::string& itemId) {
    const Result r = CreditOnce(purchaseToken, itemId);
    return r.outcome == Outcome::credited ? r.pack : nullptr;
}

PurchaseCredits::Result PurchaseCredits::CreditOnce(const std::string& purchaseToken,
                                                    const std::string& itemId) {
    Result r;
    if (purchaseToken.empty()) return r;
    r.pack = StorePacks::Find(itemId);
    // Taken before anything can throw, as the last resort for the catch block when the stored
    // balances cannot be read again.
    int silver = StaticValues::silverCoinNo, gold = StaticValues::goldCoinNo,
        keys = StaticValues::keyNumber;
    try {
        // Checked before the pack, so a token already credited is reported as such even when its
        // item id no longer matches a pack.
        if (IsCredited(purchaseToken)) {
            engine::Debug::Log("store: purchase of " + itemId + " was credited before");
            r.outcome = Outcome::creditedBefore;
            return r;
        }
        if (r.pack == nullptr) {
            engine::Debug::LogError("store: a purchase of \"" + itemId +
                                    "\" matches no pack; it is left uncredited");
            return r;
        }
        // All three setters are checked before the transaction starts, because calling an empty
        // std::function would throw halfway through the credit.
        if (!CoinStore::port().setSilverCoinNumber || !CoinStore::port().setGoldCoinNumber ||
            !CoinStore::port().setKeyNumber) {
            engine::Debug::LogError("store: the wallet is not bound; the purchase waits");
            return r;
        }
        const StorePack* pack = r.pack;
        // The credits are added to the balances in memory, so these are first refreshed from
        // storage; a stale balance would otherwise be written back as the new total.
        StaticValues::LoadEssensialData();
        silver = StaticValues::silverCoinNo;
        gold = StaticValues::goldCoinNo;
        keys = StaticValues::keyNumber;
        ExecDbQuery::RunInTransaction([&] {
            CoinStore::port().setSilverCoinNumber(
                Plus(StaticValues::silverCoinNo, pack->SilverCredit()), false);
            CoinStore::port().setGoldCoinNumber(Plus(StaticValues::goldCoinNo, pack->GoldCredit()),
                                                false);
            CoinStore::port().setKeyNumber(Plus(StaticValues::keyNumber, pack->KeyCredit()), false);
            // Stored inside the same transaction as the balances: a mark without coins would lose
            // the purchase, and coins without a mark would be given twice.
            ExecDbQuery::UpdateData2(kMarkPrefix + purchaseToken, itemId);
        });
    } catch (const std::exception& e) {
        // Rolled back: the balances in memory follow the stored ones again, as far as they can
        // be read now; the purchase stays owned at the market and is offered again.
        engine::Debug::LogError(std::string("store: a purchase could not be credited: ") +
                                e.what());
        try {
            StaticValues::LoadEssensialData();
        } catch (const std::exception& again) {
            // Not read: at least nothing of the refused credit stays in memory.
            engine::Debug::LogError(std::string("store: the balances cannot be read again: ") +
                                    again.what());
            StaticValues::silverCoinNo = silver;
            StaticValues::goldCoinNo = gold;
            StaticValues::keyNumber = keys;
        }
        r.outcome = Outcome::failed;
        return r;
    }
    // Reached only once the transaction has returned without throwing, so the business event is
    // sent for a new credit and not for a repeated or failed one.
    r.outcome = Outcome::credited;
    platform::Analytics::NewBusinessEvent("USD", r.pack->AnalyticsAmount(), "iap", r.pack->id,
                                          "store");
    return r;
}
