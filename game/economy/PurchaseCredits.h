#pragma once
#include <string>

class StorePack;

// Credits the coin-store pack of a paid and consumed purchase, once per purchase token: the
// balances and the token's mark are stored in one transaction, so a purchase reported twice
// (by the store and by the owned-purchases query of a later start) is credited once.
class PurchaseCredits {
public:
    enum class Outcome {
        credited,        // stored now
        creditedBefore,  // the token's credit was stored at an earlier report
        waits,           // not credited, nor creditable yet: an empty token, an item id that
                         // matches no pack (logged), or the wallet not bound yet
        failed           // the database refused the credit (logged); nothing of it is stored
    };
    struct Result {
        Outcome outcome = Outcome::waits;
        const StorePack* pack = nullptr;  // the purchase's pack, when it has one
        // The purchase's coins are stored: it may be finished at the market.
        bool stored() const {
            return outcome == Outcome::credited || outcome == Outcome::creditedBefore;
        }
    };

    // Credits a purchase once; never throws: a failure of the database is logged and leaves
    // the balances in memory as they are stored.
    static Result CreditOnce(const std::string& purchaseToken, const std::string& itemId);
    // The pack credited now, or null when nothing was (CreditOnce's other outcomes).
    static const StorePack* Credit(const std::string& purchaseToken, const std::string& itemId);
    static bool IsCredited(const std::string& purchaseToken);
};
