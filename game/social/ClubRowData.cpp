/*
 * Turns a club list reply into rows: ParseList splits it and keeps what Parse accepts, so a
 * refused row does not cost the others.
 */
#include "game/social/ClubRowData.h"

#include <algorithm>
#include <cctype>

#include "engine/core/TextSplit.h"
#include "game/social/ClubData.h"
#include "game/social/ClubHeaderData.h"

std::optional<ClubRowData> ClubRowData::Parse(const std::string& row) {
    const auto f = engine::SplitText(row, ',');
    if (f.size() < 6 || !ClubData::IsId(f[0])) return std::nullopt;
    ClubRowData d;
    d.clubId = f[0];
    d.clubStringId = f[1];
    d.clubName = f[2];
    d.clubState = static_cast<int>(ClubHeaderData::StateOf(ClubHeaderData::Number(f[3])));
    d.userNumber = f[4];
    d.minLevel = f[5];
    return d;
}

std::vector<ClubRowData> ClubRowData::ParseList(const std::string& reply) {
    std::string upper = reply;
    // The unsigned char parameter keeps UTF-8 bytes from reaching toupper as negative values,
    // which is undefined behaviour.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    std::vector<ClubRowData> out;
    if (upper == "NONE" || reply.empty()) return out;
    for (const auto& row : engine::SplitText(reply, '*')) {
        // The limit counts rows kept, not pieces read, so refused rows use up no place.
        if (out.size() >= kMaxRows) break;
        if (auto d = Parse(row)) out.push_back(std::move(*d));
    }
    return out;
}
