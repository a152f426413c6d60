#pragma once
#include <string>

// A player's request to join a club.
class JoinClubRequest {
public:
    JoinClubRequest(std::string userId, std::string clubId)
        : userName(std::move(userId)), clubName(std::move(clubId)) {}
    std::string userName;
    std::string clubName;
};
