#pragma once
#include <string>
#include <vector>

// A list of user ids whose status is asked for.
class UserStatusRequest {
public:
    std::vector<std::string> userIdList;
    void AddUser(const std::string& userId) { userIdList.push_back(userId); }
};
