#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The app market's in-app billing service, as a desktop simulation: a market with a product
// catalogue (the packaged resource "Billing/Products": product id, price text and title per
// line, tab-separated) and a purchase ledger kept in a file of the persistent folder, so that
// a purchase that was paid but not consumed is still owned after a restart.
//
// Every call answers through the listener's callbacks, on the main thread, `billing.delay`
// seconds of real time later. Settings:
//   billing.available   (bool, default true)  false: set-up fails with BILLING_UNAVAILABLE
//   billing.outcome     completed | cancelled | error:N   (default completed) the outcome of
//                       the next purchase dialogue; N is one of the response codes below
//   billing.consume     completed | never | error         (default completed) never: the
//                       consume is accepted but its confirmation never arrives
//   billing.delay       (seconds, default 0.5)
//   billing.ledger      (file name in the persistent folder, default "billing-ledger.tsv")
class BillingService {
public:
    // The market's response codes.
    enum ResponseCode {
        OK = 0,
        USER_CANCELED = 1,
        SERVICE_UNAVAILABLE = 2,
        BILLING_UNAVAILABLE = 3,
        ITEM_UNAVAILABLE = 4,
        DEVELOPER_ERROR = 5,
        ERROR = 6,
        ITEM_ALREADY_OWNED = 7,
        ITEM_NOT_OWNED = 8
    };

    struct Purchase {
        std::string orderId;
        std::string productId;
        std::string itemType = "inapp";
        std::string purchaseToken;  // unique per purchase
        std::string developerPayload;
        long long purchaseTime = 0;  // seconds since 1970
    };

    struct SkuDetails {
        std::string productId;
        std::string type = "inapp";
        std::string price;
        std::string title;
    };

    struct Product {
        std::string productId;
        std::string type = "inapp";
    };

    // The listener's callbacks; unset ones are skipped.
    struct Listener {
        std::function<void()> onBillingServiceSetupFinished;
        std::function<void(const std::vector<Purchase>&)> onPurchasesUpdated;
        std::function<void(const std::vector<Purchase>&, const std::vector<SkuDetails>&)>
            onPurchasesAndDetailsUpdated;
        std::function<void(const std::string& message)> onUserCancelPurchase;
        std::function<void(const Purchase&)> onPurchaseFinished;
        std::function<void(const std::string& productId, const std::string& purchaseToken)>
            onConsumeFinished;
        std::function<void(int code, const std::string& message)> onError;
    };

    // Connects to the market with this listener (the one listener of the app).
    static void StartSetup(Listener listener);
    static bool isSetupDone();
    // The owned (not yet consumed) purchases and the catalogue entries of these products.
    static void QueryPurchasesAndDetails(const std::vector<Product>& products);
    // Opens the purchase dialogue for a product; `payload` is kept with the purchase.
    static void PurchaseProduct(const std::string& productId, const std::string& type,
                                const std::string& payload = "");
    static void ConsumePurchase(const std::string& productId, const std::string& purchaseToken);
    // The developer payload of the last purchase dialogue opened.
    static std::string developerPayload();

    // Moves the simulation on (registered as a per-frame service by StartSetup).
    static void Pump();
};

}  // namespace platform
