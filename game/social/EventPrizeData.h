#pragma once
#include <optional>
#include <string>
#include <vector>

// One prize the server holds for the player from a finished club event.
struct EventPrizeData {
    int silverCoinPrize = 0;
    int goldCoinPrize = 0;
    int keyPrize = 0;
    std::string prizeId;
    std::string message;
    std::string title;

    // A row "id,gold,silver,keys,message,title" (amounts that do not read are 0). Nothing for a
    // row of fewer fields, without an id, or with a negative amount: such a prize is never
    // offered, so it cannot take coins from the wallet.
    static std::optional<EventPrizeData> Parse(const std::string& row);
    // The rows of a reply joined by "*"; the rows that do not read are left out (logged).
    static std::vector<EventPrizeData> ParseAll(const std::string& body);
    // A balance with a prize added, held within the range of a balance.
    static int Plus(int balance, int prize);
};
