#pragma once
#include <string>

// The answer to a JoinClubRequest.
class JoinClubResponse {
public:
    std::string groupId;
};
