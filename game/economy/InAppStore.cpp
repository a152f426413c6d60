/*
 * Connects the billing service to the coin store. Purchases just made and purchases still owned
 * from earlier both end in ConsumeOwned, which credits by purchase token and then consumes. Owned
 * purchases are asked for when billing is set up and again after a failed credit. Cancellations,
 * failed credits and certain billing errors reach the coin store through TellStoreFailed.
 */
#include "game/economy/InAppStore.h"

#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"
#include "game/economy/CoinStore.h"
#include "game/economy/PurchaseCredits.h"
#include "game/economy/StorePacks.h"

using platform::BillingService;

void InAppStore::Awake() {
    // The billing service keeps these callbacks, so each one tests the Ref before calling into
    // this object.
    engine::Ref<InAppStore> self(this);
    BillingService::Listener l;
    l.onBillingServiceSetupFinished = [self] {
        if (self) self->OnBillingServiceSetupFinished();
    };
    l.onPurchasesUpdated = [self](const std::vector<BillingService::Purchase>& p) {
        if (self) self->OnPurchasesUpdated(p);
    };
    l.onPurchasesAndDetailsUpdated = [self](const std::vector<BillingService::Purchase>& p,
                                            const std::vector<BillingService::SkuDetails>& d) {
        if (self) self->OnPurchasesAndDetailsUpdated(p, d);
    };
    l.onUserCancelPurchase = [self](const std::string& m) {
        if (self) self->OnUserCancelPurchase(m);
    };
    l.onPurchaseFinished = [self](const BillingService::Purchase& p) {
        if (self) self->OnPurchaseFinished(p);
    };
    l.onConsumeFinished = [self](const std::string& id, const std::string& token) {
        if (self) self->OnConsumeFinished(id, token);
    };
    l.onError = [self](int code, const std::string& m) {
        if (self) self->OnError(code, m);
    };
    // The listener is moved away here, so every callback has to be set before this line.
    BillingService::StartSetup(std::move(l));
    instance() = this;
}

void InAppStore::purchaseProduct(const std::string& sku) {
    // The type for one-time products, as opposed to subscriptions.
    BillingService::PurchaseProduct(sku, "inapp");
}

void InAppStore::OnBillingServiceSetupFinished() { StartCoroutine(QueryWhenReady()); }

engine::Routine InAppStore::QueryWhenReady() {
    // The answer to the query credits coins straight away, so it must not be asked for before
    // IOcompleted is set.
    co_await engine::WaitUntil{[] { return StaticValues::IOcompleted; }};
    BillingService::QueryPurchasesAndDetails(products);
}

// Nothing to do: purchases are handled from the query with details and from OnPurchaseFinished.
void InAppStore::OnPurchasesUpdated(const std::vector<BillingService::Purchase>&) {}

void InAppStore::OnPurchasesAndDetailsUpdated(
    const std::vector<BillingService::Purchase>& purchases,
    const std::vector<BillingService::SkuDetails>&) {
    // Purchases that were paid but never consumed: finish them now.
    for (const auto& p : purchases) ConsumeOwned(p);
}

void InAppStore::ConsumeOwned(const BillingService::Purchase& purchase) {
    // The coins are stored first and the purchase consumed only then: a credit that fails
    // leaves the purchase owned at the market, which offers it again.
    const PurchaseCredits::Result credit =
        PurchaseCredits::CreditOnce(purchase.purchaseToken, purchase.productId);
    // The store is told only about a new credit. A result that is stored but not newly credited
    // skips this notice and is still consumed below, so the purchase does not stay owned.
    if (credit.outcome == PurchaseCredits::Outcome::credited && CoinStore::instance())
        CoinStore::instance()->OnPurchaseComplete(purchase.purchaseToken, purchase.productId,
                                                BillingService::developerPayload());
    if (credit.stored()) {
        BillingService::ConsumePurchase(purchase.productId, purchase.purchaseToken);
        return;
    }
    // Neither stored nor failed: the purchase is left unconsumed with only a log entry, and no
    // retry is started for it. A later query can bring it back here.
    if (credit.outcome != PurchaseCredits::Outcome::failed) {
        engine::Debug::LogError("store: the purchase of \"" + purchase.productId +
                                "\" stays pending");
        return;
    }
    TellStoreFailed();
    // Asked for again a while later (and at the next start in any case).
    if (!retrying_) {
        // One query can bring several failing purchases. The flag lets them share one retry, since
        // that retry asks for all products anyway.
        retrying_ = true;
        StartCoroutine(RetryLater());
    }
}

engine::Routine InAppStore::RetryLater() {
    // Counted in real time, so a paused or slowed game does not hold the retry back.
    co_await engine::WaitForSecondsRealtime{kRetrySeconds};
    // Lowered before the query, so a credit that fails again in its answer can start the next
    // retry.
    retrying_ = false;
    BillingService::QueryPurchasesAndDetails(products);
}

void InAppStore::OnUserCancelPurchase(const std::string&) { TellStoreFailed(); }

void InAppStore::OnPurchaseFinished(const BillingService::Purchase& purchase) {
    ConsumeOwned(purchase);
}

void InAppStore::OnConsumeFinished(const std::string& productId, const std::string&) {
    // Credited before it was consumed: the purchase is finished.
    engine::Debug::Log("store: the purchase of " + productId + " is finished");
}

void InAppStore::OnError(int errorCode, const std::string& errorMessage) {
    engine::Debug::Log("store: billing error " + std::to_string(errorCode));
    // The listed codes end the purchase for the coin store; others, such as 3, are only logged.
    switch (errorCode) {
        case 1:
        case 2:
        case 4:
        case 5:
        case 6:
        case 7:
            TellStoreFailed();
            break;
        default:
            break;
    }
}

void InAppStore::TellStoreFailed() {
    // Three empty strings tell the coin store that no purchase went through; without a coin store
    // the notice is dropped.
    if (CoinStore::instance()) CoinStore::instance()->OnPurchaseComplete("", "", "");
}
