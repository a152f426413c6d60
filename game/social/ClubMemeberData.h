#pragma once
#include <optional>
#include <string>

#include "game/social/ClubData.h"

// One member of a club as a member row of the club info reply reads: user id, public id,
// profile picture number, name, role number and level, joined by ",".
class ClubMemeberData {
public:
    std::string userName;
    std::string userId;
    std::string userStringId;
    std::string profilePicName;  // "PROFILE PICS_" + the picture number
    std::string level;           // shown as sent
    bool isOnline = false;       // true only on the player's own row
    ClubData::UserRole role = ClubData::UserRole::user;

    // The longest name a row keeps; a longer one is cut.
    static constexpr std::size_t kMaxNameLength = 64;

    // A member row; nothing for a row of fewer than six fields, an empty user id or a role
    // field that is no member's role (the row is dropped).
    static std::optional<ClubMemeberData> Parse(const std::string& row);
};
