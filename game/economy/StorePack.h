#pragma once
#include <string>

// The figures of one coin-store pack: its billing product id, the silver coins, gold coins and
// keys it gives, its price in the market's currency unit, the amount factor (above 1 a bonus),
// the price factor (below 1 a discount) and the free extra shown on the pack.
class StorePack {
public:
    std::string tab;  // "SilverCoinStore", "CoinStore" or "KeyStore"
    std::string id;
    int coinAmount = 0;
    int keyAmount = 0;
    int primaryKeyAmount = 0;
    int cost = 0;
    float offAmount = 1;
    float offCost = 1;
    int freeAmount = 0;

    // What one purchase credits: each amount times the amount factor, in single precision, cut
    // toward zero. The free extra is shown, not credited.
    int SilverCredit() const;
    int GoldCredit() const;
    int KeyCredit() const;
    // The amount of the purchase's business event: the price factor times the price in tens,
    // cut toward zero.
    int AnalyticsAmount() const;
};
