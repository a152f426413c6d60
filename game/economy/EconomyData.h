#pragma once
#include <string>
#include <vector>

#include "game/economy/DailyBonusMissionDef.h"

class CostManager;
class LockManager;

// The economy's packaged tables (assets/Resources/Economy), handed by the scene builders to
// the services that hold them: the prices, the unlock levels, the daily stages and the daily
// race's day pictures. A line that does not parse is logged and skipped; a missing file
// leaves the tables empty (every item then unpriced, or free of locks).
class EconomyData {
public:
    class DayPicture {
    public:
        int day = 0;
        float width = 0;
        float height = 0;
        std::string picture;
    };

    static void LoadPrices(CostManager& costs);
    static void LoadUnlocks(LockManager& locks);
    static std::vector<DailyBonusMissionDef> LoadDailyStages();
    // The pictures of days 1 to 15, in day order.
    static std::vector<DayPicture> LoadDayPictures();

    // The same from given texts (tests).
    static void ParsePrices(const std::string& text, CostManager& costs);
    static void ParseUnlocks(const std::string& text, LockManager& locks);
    static std::vector<DailyBonusMissionDef> ParseDailyStages(const std::string& text);
    static std::vector<DayPicture> ParseDayPictures(const std::string& text);
};
