#pragma once

// The prize of one day of the daily race: silver coins (Coin) or gold coins (Key).
class DailyBonusPrize {
public:
    enum class PrizeType { Coin = 0, Key = 1 };
    PrizeType prizeType = PrizeType::Coin;
    int prize = 0;
};
