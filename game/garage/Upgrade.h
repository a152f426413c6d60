#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/ResourceManager.h"
#include "game/core/UpgradeDelay.h"
#include "game/data/DbValue.h"
#include "game/data/UpgradeRow.h"

class Car;

// One upgradable statistic of a car (a row of the upgrades table): its level, the gain of a
// level, the silver price of the next one and, while a bought level waits, the time it is
// done. Levels 1 and 2 act at once; every later level waits longer, by the car's class.
class Upgrade : public engine::Behaviour {
    ENGINE_COMPONENT(Upgrade)
public:
    enum class UpgradeType { maxSpeed = 0, accelaration = 1, steering = 2, maxBrake = 3 };

    engine::Ref<ResourceManager> rm;
    int id = 0;
    int carId = 0;
    UpgradeType type = UpgradeType::maxSpeed;
    int upgradeLevel = 0;
    float upgradeAmount = 0;
    int silverCost = 0;
    int xp = 100;
    int maxLevel = 0;
    std::string description;
    std::string upTime;
    bool isUpgraded = true;
    float displayUpgradeAmount = 0;

    // The selected car's row of this statistic. False (fields as they were) when the car has
    // no such row or it cannot be read.
    bool LoadUpgrade();
    // Every field, the type too, from one row of the table. A row whose cells do not read is
    // refused (logged) and leaves the fields as they were.
    bool LoadUpgrade(const DbRow& row);
    bool LoadUpgradeById(int upId);

    // Adds one level of this statistic to the car record.
    void SetUpgradeOnCar(Car& car) const;
    // Books one bought level (already paid): from level 3 on it waits on the trusted clock.
    void UpgradeCar();
    // Finishes the waiting level at once (already paid) and reloads the selected car.
    void ApplyUpgradeNow();

    // Minutes a waiting level takes per level above 2, by the car's class.
    static int MinutesPerStep(const std::string& carClass);
    // The stored form of a finish time (local time of day, invariant form), and back; older
    // saves hold the device's own date form, which is read too.
    static std::string FinishTimeText(std::chrono::system_clock::time_point at);
    static std::optional<std::chrono::system_clock::time_point> ParseFinishTime(
        const std::string& text);

    // Completes a waiting level whose time has come (the resource manager's watch).
    static void DoUpgrade(UpgradeDelay& ud);
    // When every statistic of the car is at its maximum, tells the resource manager.
    static void CheckCarForFullUpgrade(int carId);

    UpgradeRow ToRow() const;
    ResourceManager::UpgradeInfo ToInfo() const;

    // Connects the resource manager's watch to the table (its loadUpgrade and doUpgrade).
    static void ConnectResourceManager();
};
