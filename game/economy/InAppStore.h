#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"
#include "platform/BillingService.h"

// The market's billing listener: sets the billing service up when created, starts purchases
// for the coin store, and hands every outcome to the store. A paid purchase is credited first
// and consumed at the market only once its coins are stored, so one whose credit failed stays
// owned and is offered again. It lives on the long-lived service object, so a purchase that
// was paid but not yet credited or consumed (the app closed, the store left, the database
// refused) is finished at the next set-up, whether or not the store is open.
class InAppStore : public engine::Behaviour {
    ENGINE_COMPONENT(InAppStore)
public:
    // The products whose purchases and details are asked for once the service is ready.
    std::vector<platform::BillingService::Product> products;

    static engine::Ref<InAppStore>& instance() {
        return GameContext::Current().Instance<InAppStore>();
    }

    void Awake() override;

    // Buys a product of type "inapp" (the coin store's buy button).
    void purchaseProduct(const std::string& sku);

    // ---- the billing service's callbacks ---------------------------------------------------
    void OnBillingServiceSetupFinished();
    void OnPurchasesUpdated(const std::vector<platform::BillingService::Purchase>& purchases);
    void OnPurchasesAndDetailsUpdated(
        const std::vector<platform::BillingService::Purchase>& purchases,
        const std::vector<platform::BillingService::SkuDetails>& details);
    void OnUserCancelPurchase(const std::string& errorMessage);
    void OnPurchaseFinished(const platform::BillingService::Purchase& purchase);
    void OnConsumeFinished(const std::string& productId, const std::string& purchaseToken);
    void OnError(int errorCode, const std::string& errorMessage);

private:
    // Owned purchases are asked for once the stored state is read and the wallet bound.
    engine::Routine QueryWhenReady();
    // Credits an owned purchase (once) and consumes it when its coins are stored.
    void ConsumeOwned(const platform::BillingService::Purchase& purchase);
    // After a credit that failed: the owned purchases are asked for again.
    engine::Routine RetryLater();
    void TellStoreFailed();

    static constexpr float kRetrySeconds = 30.0f;
    bool retrying_ = false;
};
