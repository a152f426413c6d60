#pragma once
#include <string>

// The wallet: every change of the silver-coin, gold-coin and key balances and of their spent
// totals goes through here and is saved at once under its key (StoredKeys). Other classes
// hold delegates of their own, which InitDelegates binds once at start-up. Main thread only.
class CoinManager {
public:
    // Set a balance to a new absolute value; with `setTotal` a decrease is added to the spent
    // total first.
    static void SetSilverCoinNumber(int coinAmount, bool setTotal);
    static void SetGoldCoinNumber(int coinAmount, bool setTotal);
    static void SetKeyNumber(int keyAmount, bool setTotal);

    static void SetTotalSpendedSilverCoinNumber(int totalSpendedCoinAmount);
    static void SetTotalSpendedGoldCoinNumber(int totalSpendedCoinAmount);
    static void SetTotalSpendedKeyNumber(int totalSpendedKeyAmount);

    // The spent-total step of the setters.
    static void TotalSpendedSilverCoinNumberHandler(int coinAmount, bool setTotal);
    static void TotalSpendedGoldCoinNumberHandler(int coinAmount, bool setTotal);
    static void TotalSpendedKeyNumberHandler(int keyAmount, bool setTotal);

    // Spend against the stored balance (read again first); false when refused.
    static bool SpendSilverCoin(int amount);
    static bool SpendGoldCoin(int amount);
    static bool SpendKey(int amount);

    // The balance as display text, with group separators ("N0").
    static std::string GetSilverCoin();
    static std::string GetGoldCoin();
    static std::string GetKey();

    // Binds the wallet delegates of every consumer class that exists in the game.
    static void InitDelegates();

    // Formats a number as "N0": digits in groups of three, "," between groups.
    static std::string FormatN0(int value);
};
