/*
 * Turns one comma-separated member row into a ClubMemeberData, or into nothing when the row is
 * unusable.
 */
#include "game/social/ClubMemeberData.h"

#include "engine/core/TextSplit.h"
#include "game/core/StaticValues.h"
#include "game/data/ValueText.h"

std::optional<ClubMemeberData> ClubMemeberData::Parse(const std::string& row) {
    const auto f = engine::SplitText(row, ',');
    // Fields after the sixth are ignored.
    if (f.size() < 6 || !ClubData::IsId(f[0])) return std::nullopt;
    const auto number = ValueText::ParseInt(f[4]);
    const auto role = number ? ClubData::RoleOf(*number) : std::nullopt;
    if (!role || *role == ClubData::UserRole::viewer) return std::nullopt;
    ClubMemeberData d;
    d.userId = f[0];
    d.userStringId = f[1];
    // The row display cuts this prefix off again at its underscore, so it must hold just that one.
    d.profilePicName = "PROFILE PICS_" + f[2];
    d.userName = f[3].substr(0, kMaxNameLength);
    d.role = *role;
    d.level = f[5];
    d.isOnline = d.userId == StaticValues::userId;
    return d;
}
