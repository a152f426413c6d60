#pragma once
#include <string>

class StorePack;

// Credits the coin-store pack of a paid and consumed purchase, once per purchase token: the
// balances and the token's mark are stored in one transaction, so a purchase reported twice
// (by the store and by the owned-purchases query of a later start) is credited once.
class PurchaseCredits {
public:
    // The pack credited, or null when nothing was credited: an empty token, a token already
    // credited, an item id that matches no pack (logged; the purchase stays uncredited), or
    // the wallet not bound yet.
    static const StorePack* Credit(const std::string& purchaseToken, const std::string& itemId);
    static bool IsCredited(const std::string& purchaseToken);
};
