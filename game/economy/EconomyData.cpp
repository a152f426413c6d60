/*
 * Turns tab-separated text tables into the lists the economy services hold. Each Load method reads
 * one packaged resource and hands its text to the matching Parse method, which goes through
 * EachLine with a function that checks a line fully before adding it, so a refused line leaves
 * nothing behind. Prices and unlocks are appended to the manager passed in and nothing is cleared
 * first, so loading twice doubles the entries. The stages and the day pictures share one table,
 * and each parser passes over the other's lines.
 */
#include "game/economy/EconomyData.h"

#include <algorithm>
#include <functional>

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "engine/io/Resources.h"
#include "game/data/ValueText.h"
#include "game/economy/CostManager.h"
#include "game/economy/LockManager.h"

namespace {

std::string Load(const std::string& path) {
    auto asset = engine::Resources::LoadText(path);
    if (!asset) {
        engine::Debug::LogError("economy: the packaged table " + path + " is missing");
        // Empty text has no usable line, so the parsers need no separate case for a missing table.
        return "";
    }
    return asset->text;
}

// Calls `line` with the fields of every line that is not blank or a comment; a false answer
// logs the line as refused.
void EachLine(const std::string& text, const std::string& what,
              const std::function<bool(const std::vector<std::string>&)>& line) {
    for (std::string l : engine::SplitText(text, '\n')) {
        // With Windows line ends the carriage return would stay in the last field and spoil its
        // number, and a blank line would not look empty.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        // Only a # in the very first column marks a comment; after a space or tab the line is
        // parsed as data.
        if (l.empty() || l[0] == '#') continue;
        if (!line(engine::SplitText(l, '\t')))
            engine::Debug::LogError("economy: a line of the " + what + " table is refused: " + l);
    }
}

// Reads a list joined by dashes: "3-7-12" gives 3, 7, 12, and empty text is a valid empty list.
// The dash is the separator, so negative numbers cannot be written. After a false answer, out may
// hold the numbers read so far and must not be used.
bool Ints(const std::string& text, std::vector<int>& out) {
    out.clear();
    if (text.empty()) return true;
    for (const std::string& part : engine::SplitText(text, '-')) {
        auto v = ValueText::ParseInt(part);
        if (!v) return false;
        out.push_back(*v);
    }
    return true;
}

}  // namespace

void EconomyData::ParsePrices(const std::string& text, CostManager& costs) {
    EachLine(text, "price", [&](const std::vector<std::string>& f) {
        // Four fields: the kind, a name that must not be empty, and two numbers.
        if (f.size() != 4 || f[1].empty()) return false;
        // Factors are read as fractions with no check on sign, while the item prices below must be
        // whole and not negative. A factor line therefore has to be handled before the
        // whole-number parse, which would refuse a value like 1.5.
        if (f[0] == "factor") {
            auto s = ValueText::ParseFloat(f[2]);
            auto g = ValueText::ParseFloat(f[3]);
            if (!s || !g) return false;
            costs.itemPriceFactors.push_back({f[1], *s, *g});
            return true;
        }
        auto s = ValueText::ParseInt(f[2]);
        auto g = ValueText::ParseInt(f[3]);
        if (!s || !g || *s < 0 || *g < 0) return false;
        CostManager::ItemCost item{f[1], *s, *g};
        // The kind picks the list. An unknown kind is refused and logged, so a new kind of item
        // needs its own branch here.
        if (f[0] == "car")
            costs.carCost.push_back(item);
        else if (f[0] == "rim")
            costs.rimCost.push_back(item);
        else if (f[0] == "decal")
            costs.decalCost.push_back(item);
        else if (f[0] == "spoiler")
            costs.spoilerCost.push_back(item);
        else if (f[0] == "interior")
            costs.IntriorCost.push_back(item);
        else if (f[0] == "suspension")
            costs.suspentionCost.push_back(item);
        else if (f[0] == "plate")
            costs.plateCost.push_back(item);
        else
            return false;
        return true;
    });
}

void EconomyData::LoadPrices(CostManager& costs) { ParsePrices(Load("Economy/Prices"), costs); }

void EconomyData::ParseUnlocks(const std::string& text, LockManager& locks) {
    EachLine(text, "unlock", [&](const std::vector<std::string>& f) {
        if (f.size() != 3 || f[1].empty()) return false;
        // A text line sets the message shown for a kind of lock instead of a level. Its third
        // field is free text and may be empty; if the same kind appears twice, the last line wins.
        if (f[0] == "text") {
            if (f[1] == "car")
                locks.carLockText = f[2];
            else if (f[1] == "gameMode")
                locks.gameModeLockText = f[2];
            else if (f[1] == "map")
                locks.mapLockText = f[2];
            else
                return false;
            return true;
        }
        auto level = ValueText::ParseInt(f[2]);
        if (!level) return false;
        LockManager::ItemUnlockData d{f[1], *level};
        if (f[0] == "car")
            locks.carsUnlockData.push_back(d);
        else if (f[0] == "gameMode")
            locks.gameModesUnlockData.push_back(d);
        else if (f[0] == "map")
            locks.mapsUnlockData.push_back(d);
        else
            return false;
        return true;
    });
}

void EconomyData::LoadUnlocks(LockManager& locks) { ParseUnlocks(Load("Economy/Unlocks"), locks); }

std::vector<DailyBonusMissionDef> EconomyData::ParseDailyStages(const std::string& text) {
    std::vector<DailyBonusMissionDef> out;
    EachLine(text, "daily race", [&](const std::vector<std::string>& f) {
        // True here means "skip without logging": a false answer would report every day line as
        // refused.
        if (f.empty() || f[0] != "stage") return true;  // the day lines
        // The mission template in f[2] is required, while the stage name in f[1] may be empty.
        if (f.size() != 16 || f[2].empty()) return false;
        DailyBonusMissionDef d;
        d.missionName = f[1];
        d.mission = f[2];
        d.map = f[3];
        d.light = f[4];
        d.direction = f[5];
        auto time = ValueText::ParseFloat(f[6]);
        auto nearMiss = ValueText::ParseFloat(f[7]);
        auto goal = ValueText::ParseFloat(f[9]);
        auto carId = ValueText::ParseInt(f[10]);
        if (!time || !nearMiss || !goal || !carId) return false;
        // The three names are kept as text; parsing them here only makes sure that an unknown map,
        // light or direction is refused at loading and not met later, when the stage is armed.
        if (!LockManager::ParseMap(d.map) || !LockManager::ParseLight(d.light) ||
            !LockManager::ParseDirection(d.direction))
            return false;
        d.careerTime = *time;
        d.nearMissPrizeTime = *nearMiss;
        d.goalType = f[8];
        d.goalValue = *goal;
        d.car.carId = *carId;
        d.car.carName = f[11];
        // A bad list drops the whole stage: d is local and is added to the result only at the end.
        if (!Ints(f[12], d.car.colors) || !Ints(f[13], d.car.windows) ||
            !Ints(f[14], d.car.intriorColors))
            return false;
        d.careerDescription = f[15];
        out.push_back(std::move(d));
        return true;
    });
    return out;
}

std::vector<DailyBonusMissionDef> EconomyData::LoadDailyStages() {
    return ParseDailyStages(Load("Economy/DailyBonus"));
}

std::vector<EconomyData::DayPicture> EconomyData::ParseDayPictures(const std::string& text) {
    std::vector<DayPicture> out;
    EachLine(text, "daily race", [&](const std::vector<std::string>& f) {
        if (f.empty() || f[0] != "day") return true;  // the stage lines
        if (f.size() != 5) return false;
        auto day = ValueText::ParseInt(f[1]);
        auto w = ValueText::ParseFloat(f[2]);
        auto h = ValueText::ParseFloat(f[3]);
        // The range matches the 15 pictures that DailyBonusStrip::PictureIndex chooses from.
        if (!day || *day < 1 || *day > 15 || !w || !h || f[4].empty()) return false;
        out.push_back({*day, *w, *h, f[4]});
        return true;
    });
    // Lines may come in any order, and a repeated day keeps its file order: days 3, 1, 3 become 1,
    // 3, 3. Repeated or missing days are not corrected, so a position in the list equals day - 1
    // only if the table has each day once.
    std::stable_sort(out.begin(), out.end(),
                     [](const DayPicture& a, const DayPicture& b) { return a.day < b.day; });
    return out;
}

std::vector<EconomyData::DayPicture> EconomyData::LoadDayPictures() {
    return ParseDayPictures(Load("Economy/DailyBonus"));
}
