/*
 * Loads, buys and completes car upgrades, with the database table as the lasting record. A
 * purchase through UpgradeCar either takes effect at once or stores a finish time with the old
 * level. Such a waiting level is completed by ApplyUpgradeNow or by DoUpgrade, which the resource
 * manager calls through its port. Every path writes the row first and then reads the table or the
 * car again, so what is shown follows what was stored.
 */
#include "game/garage/Upgrade.h"

#include "engine/app/Debug.h"
#include "engine/core/Time.h"
#include "game/core/Car.h"
#include "game/core/DateTime.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/Security.h"
#include "game/data/ValueText.h"
#include "game/garage/UpgradeMenuPanel.h"
#include "platform/TrustedClock.h"

namespace {

// A row's cells in the clear; the row id and car id are plain, the rest scrambled.
struct RowCells {
    int id = 0, carId = 0, type = 0, level = 0, cost = 0, maxLevel = 0;
    float amount = 0, display = 0;
    std::string upTime;
    bool done = true;
};

// Reads a whole row or nothing: on failure it returns nullopt and puts the reason in why for the
// caller's log.
std::optional<RowCells> ReadRow(const DbRow& row, std::string& why) {
    if (row.size() < 10) {
        why = "the row has " + std::to_string(row.size()) + " cells";
        return std::nullopt;
    }
    // Turns the cell at index i into clear text; the numbers and the flag still have to be parsed.
    auto clear = [&](std::size_t i) { return Security::Decrypt(row[i].ToString()); };
    RowCells c;
    try {
        c.id = row[0].ToInt32();
        c.carId = row[1].ToInt32();
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
    auto type = ValueText::ParseInt(clear(2));
    auto level = ValueText::ParseInt(clear(3));
    auto amount = ValueText::ParseFloat(clear(4));
    auto cost = ValueText::ParseInt(clear(5));
    auto maxLevel = ValueText::ParseInt(clear(6));
    auto done = ValueText::ParseBool(clear(8));
    auto display = ValueText::ParseFloat(clear(9));
    // All parsed cells are tested together, so a single bad one refuses the row before any value
    // is used.
    if (!type || !level || !amount || !cost || !maxLevel || !done || !display) {
        why = "a cell does not read";
        return std::nullopt;
    }
    c.type = *type;
    c.level = *level;
    c.amount = *amount;
    c.cost = *cost;
    c.maxLevel = *maxLevel;
    // Kept as text without a check here; ParseFinishTime interprets it when a time is needed.
    c.upTime = clear(7);
    c.done = *done;
    c.display = *display;
    return c;
}

}  // namespace

bool Upgrade::LoadUpgrade(const DbRow& row) {
    std::string why;
    // The fields are assigned only after the complete row has been read, which is what leaves them
    // untouched on a refusal.
    auto c = ReadRow(row, why);
    if (!c) {
        engine::Debug::LogWarning("upgrades: a row is skipped: " + why);
        return false;
    }
    id = c->id;
    carId = c->carId;
    // The number is not range-checked; with a value outside the four types, SetUpgradeOnCar
    // matches no case and changes nothing.
    type = static_cast<UpgradeType>(c->type);
    upgradeLevel = c->level;
    upgradeAmount = c->amount;
    silverCost = c->cost;
    xp = 100;
    maxLevel = c->maxLevel;
    upTime = c->upTime;
    isUpgraded = c->done;
    displayUpgradeAmount = c->display;
    return true;
}

// The type must be set beforehand, since it picks the row. Unreadable rows are logged and passed
// over, and the first row of the right type wins.
bool Upgrade::LoadUpgrade() {
    DbRows rows;
    try {
        rows = ExecDbQuery::LoadCarUpgrade(-1);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("upgrades: the car's rows cannot be read: ") +
                                e.what());
        return false;
    }
    for (const DbRow& row : rows) {
        std::string why;
        auto c = ReadRow(row, why);
        if (!c) {
            engine::Debug::LogWarning("upgrades: a row is skipped: " + why);
            continue;
        }
        if (c->type == static_cast<int>(type)) return LoadUpgrade(row);
    }
    return false;
}

bool Upgrade::LoadUpgradeById(int upId) {
    DbRows rows;
    try {
        rows = ExecDbQuery::LoadUpgradeById(upId);
    } catch (const std::exception& e) {
        engine::Debug::LogError("upgrades: row " + std::to_string(upId) +
                                " cannot be read: " + e.what());
        return false;
    }
    // An id without a row gives false without a log entry.
    return !rows.empty() && LoadUpgrade(rows.front());
}

// Changes only the Car object passed in and writes nothing to the table; each call adds
// upgradeAmount once.
void Upgrade::SetUpgradeOnCar(Car& car) const {
    switch (type) {
        case UpgradeType::maxSpeed:
            car.UpgradeMaxSpeed(upgradeAmount);
            break;
        case UpgradeType::accelaration:
            car.UpgradeAccelaration(upgradeAmount, displayUpgradeAmount);
            break;
        case UpgradeType::steering:
            car.UpgradeSteering(upgradeAmount);
            break;
        case UpgradeType::maxBrake:
            car.UpgradeMaxBrake(upgradeAmount, displayUpgradeAmount);
            break;
    }
}

int Upgrade::MinutesPerStep(const std::string& carClass) {
    if (carClass == "D2") return 50;
    if (carClass == "C" || carClass == "A") return 75;
    if (carClass == "B" || carClass == "S") return 100;
    // Any other class, including the empty text used when no car is selected, takes 15 minutes.
    return 15;
}

std::string Upgrade::FinishTimeText(std::chrono::system_clock::time_point at) {
    return DateTime::FromTimePoint(at).ToIso();
}

std::optional<std::chrono::system_clock::time_point> Upgrade::ParseFinishTime(
    const std::string& text) {
    return ResourceManager::ParseFinishTime(text);
}

// Holds only the values an upgrade changes, plus the row id; type, amounts and maximum level are
// not written back.
UpgradeRow Upgrade::ToRow() const {
    return UpgradeRow{id, upgradeLevel, silverCost, upTime, isUpgraded};
}

ResourceManager::UpgradeInfo Upgrade::ToInfo() const {
    return ResourceManager::UpgradeInfo{id, carId, static_cast<int>(type), upTime, isUpgraded};
}

// The price doubles at purchase, even if the level has to wait, so completing the level later must
// not double it again: 200 becomes 400 here and stays 400.
void Upgrade::UpgradeCar() {
    upgradeLevel = std::min(upgradeLevel + 1, maxLevel);
    silverCost *= 2;
    isUpgraded = true;
    if (upgradeLevel >= 3) {
        const Car* car = SharedMenuData::GetSelectedCar();
        // Going from level 2 to 3 on a class "C" car waits 75 * (3 - 2) = 75 minutes, and from 3
        // to 4 it waits 150.
        const int minutes = MinutesPerStep(car ? car->carClass : "") * (upgradeLevel - 2);
        upTime = FinishTimeText(platform::TrustedClock::Now() + std::chrono::minutes(minutes));
        isUpgraded = false;
        upgradeLevel -= 1;  // the stored level stays the old one until the wait ends
    }
    try {
        ExecDbQuery::UpdateUpgrade(ToRow());
    } catch (const std::exception& e) {
        engine::Debug::LogError("upgrades: row " + std::to_string(id) +
                                " cannot be stored: " + e.what());
    }
    // Reading the row again also replaces the changed fields with the stored ones if the update
    // failed, provided the row can be read.
    LoadUpgrade();
}

void Upgrade::ApplyUpgradeNow() {
    isUpgraded = true;
    // UpgradeCar left the old level in the row, so a waiting level 3 is stored as 2 and becomes 3
    // here.
    upgradeLevel += 1;
    try {
        ExecDbQuery::UpdateUpgrade(ToRow());
    } catch (const std::exception& e) {
        engine::Debug::LogError("upgrades: row " + std::to_string(id) +
                                " cannot be stored: " + e.what());
    }
    // Comes after the update, so the reload happens with the new row already in the table. A
    // failed update is logged and does not stop the reload.
    if (Car* car = SharedMenuData::GetSelectedCar()) {
        try {
            car->LoadCar(true);
        } catch (const std::exception& e) {
            engine::Debug::LogError(
                std::string("upgrades: the selected car cannot be read again: ") + e.what());
        }
    }
}

void Upgrade::CheckCarForFullUpgrade(int carId) {
    DbRows rows;
    try {
        rows = ExecDbQuery::LoadCarUpgrade(carId);
    } catch (const std::exception& e) {
        engine::Debug::LogError("upgrades: the rows of car " + std::to_string(carId) +
                                " cannot be read: " + e.what());
        return;
    }
    // Without this return, a car with no rows would pass the loop below and be reported as fully
    // upgraded.
    if (rows.empty()) return;
    for (const DbRow& row : rows) {
        Upgrade u;
        // One row below its maximum, or one that cannot be read, ends the check: levels 5/5, 5/5
        // and 4/5 report nothing.
        if (!u.LoadUpgrade(row) || u.upgradeLevel < u.maxLevel) return;
    }
    if (auto& rm = GameManager::state().resourceManager)
        rm->SetFullUpgradedCarData(carId, static_cast<float>(engine::Time::time()));
}

// Does not compare the finish time with the clock; the caller decides when it is due. Each call
// adds one level, so it must run once per waiting level.
void Upgrade::DoUpgrade(UpgradeDelay& ud) {
    Upgrade u;
    // Works on a fresh copy of the row, taking only the id from ud.
    if (!u.LoadUpgradeById(ud.upId)) return;
    u.isUpgraded = true;
    u.upgradeLevel += 1;
    try {
        ExecDbQuery::UpdateUpgrade(u.ToRow());
    } catch (const std::exception& e) {
        engine::Debug::LogError("upgrades: row " + std::to_string(u.id) +
                                " cannot be stored: " + e.what());
        // Stops here because the full-upgrade check below reads the table, which would still hold
        // the old level.
        return;
    }
    CheckCarForFullUpgrade(u.carId);
    Car* car = SharedMenuData::GetSelectedCar();
    UpgradeMenuPanel* panel = UpgradeMenuPanel::instance().get();
    // The car and panel are refreshed only if the completed row belongs to the car now selected.
    if (car && car->GetId() == u.carId && panel) {
        try {
            car->LoadCar(true);
        } catch (const std::exception& e) {
            engine::Debug::LogError(
                std::string("upgrades: the selected car cannot be read again: ") + e.what());
            return;
        }
        panel->SetUpgradeAmount(*car, true);
    }
}

// Installs the two callbacks through which the resource manager looks up a row and completes it; a
// row that cannot be loaded reaches it as nullopt.
void Upgrade::ConnectResourceManager() {
    auto& p = ResourceManager::port();
    p.loadUpgrade = [](int upId) -> std::optional<ResourceManager::UpgradeInfo> {
        Upgrade u;
        if (!u.LoadUpgradeById(upId)) return std::nullopt;
        return u.ToInfo();
    };
    p.doUpgrade = [](UpgradeDelay& ud) { DoUpgrade(ud); };
}
