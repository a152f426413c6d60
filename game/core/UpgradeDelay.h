#pragma once
#include <string>

// A pending timed upgrade the resource manager watches: the row id in the upgrades table and
// its finish time as stored text. The garage's upgrade code completes it.
struct UpgradeDelay {
    bool isComplete = false;
    std::string timeToUp;
    int upId = 0;
};
