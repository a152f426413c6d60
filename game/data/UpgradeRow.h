#pragma once
#include <string>

// The fields of a timed-upgrade record that the upgrade writer stores in its row of table B:
// the row id, the current level (B.d), the price of the next level in silver coins (B.f), the
// finish time as date-and-time text (B.h) and whether it is done (B.i, "True"/"False").
struct UpgradeRow {
    int id = 0;
    int upgradeLevel = 0;
    int silverCost = 0;
    std::string upTime;
    bool isUpgraded = true;
};
