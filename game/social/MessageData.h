#pragma once
#include <string>

// One club chat message as the views are given it.
struct MessageData {
    std::string time;  // as shown
    std::string userName;
    std::string userId;
    std::string profilePicture;  // avatar name
    int messageNumber = 0;
    std::string message;
};
