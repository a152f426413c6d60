/*
 * Turns the server's prize text into checked prize records and adds prizes to balances without
 * overflow.
 */
#include "game/social/EventPrizeData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "game/data/ValueText.h"

namespace {
// A whole amount; one that does not read is 0, one beyond the range of a balance is held at it.
long long Amount(const std::string& text) {
    const std::string t = ValueText::Trim(text);
    // Whole numbers are tried first; other numbers lose their fraction, so "12.9" becomes 12. The
    // clamp comes before the cast because converting a double outside the range of long long is
    // undefined.
    if (auto i = ValueText::ParseInt(t)) return *i;
    auto f = ValueText::ParseFloat(t);
    if (!f || !std::isfinite(*f)) return 0;
    return static_cast<long long>(std::clamp<double>(std::trunc(*f), -1e12, 1e12));
}
int Held(long long v) {
    // An amount of 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<long long>(v, 0, std::numeric_limits<int>::max()));
}
}  // namespace

std::optional<EventPrizeData> EventPrizeData::Parse(const std::string& row) {
    // The message and title are split at commas too, so neither can contain one; fields after the
    // sixth are ignored.
    const auto f = engine::SplitText(row, ',');
    if (f.size() < 6 || ValueText::Trim(f[0]).empty()) {
        engine::Debug::LogWarning("event prize: a row does not read: " + row);
        return std::nullopt;
    }
    const long long gold = Amount(f[1]), silver = Amount(f[2]), keys = Amount(f[3]);
    // Tested before Held, which would turn -5 into 0 and hide the refusal.
    if (gold < 0 || silver < 0 || keys < 0) {
        engine::Debug::LogWarning("event prize: a prize of a negative amount is refused (id " + f[0] + ")");
        return std::nullopt;
    }
    EventPrizeData d;
    d.prizeId = ValueText::Trim(f[0]);
    d.goldCoinPrize = Held(gold);
    d.silverCoinPrize = Held(silver);
    d.keyPrize = Held(keys);
    d.message = f[4];
    d.title = f[5];
    return d;
}

std::vector<EventPrizeData> EventPrizeData::ParseAll(const std::string& body) {
    std::vector<EventPrizeData> out;
    if (body == "NONE") return out;
    for (const std::string& row : engine::SplitText(body, '*'))
        if (auto d = Parse(row)) out.push_back(*d);
    return out;
}

int EventPrizeData::Plus(int balance, int prize) {
    // Summed in 64 bits: 2000000000 plus 500000000 is held at 2147483647 and does not wrap. A
    // negative prize adds nothing.
    const long long v = static_cast<long long>(balance) + std::max(prize, 0);
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
