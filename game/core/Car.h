#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/CarStatic.h"
#include "game/core/ItemPrice.h"
#include "game/data/GameContext.h"

// The record of one car: identity, driving stats (speeds in m/s), customisation, upgrade
// levels, price, ownership and unlock state. Built from the car's row of the cars table or
// from another player's car descriptor; the one car type the garage, the race, the economy and
// the clubs pass around. Not a component.
class Car {
public:
    enum class CarQuality { low = 0, high = 1 };

    bool isClubMemberCar = false;
    bool isTestCar = false;
    int id = 0;
    std::string company;
    std::string name;
    std::string tireName;
    std::string spoilerName;
    float minSpeed = 0;
    float maxSpeed = 0;
    float accelaration = 0;
    float steering = 0;
    float maxBrake = 0;
    float brakeDistance = 0;
    float accelerationTime = 0;
    float minAccelerationTime = 0;
    float carHeight = 0;
    float rimRadius = 0;
    float rimWidth = 0;
    float wheelsY = 0;
    float carWeight = 0;
    bool owned = false;
    bool selected = false;
    ItemPrice cost;  // CostManager::Cost
    std::string decalName = "none";
    int colorId = 0;
    std::string intriorColorId;
    int windowColorId = 14;
    float nitroTime = 0;
    std::string carClass;
    int order = 0;
    std::string carPlate = "Korvand";
    bool available = true;
    float odoMeter = 0;
    int unlockKeyNumber = 0;
    bool unlocked = false;
    int speedUpgradeLevel = 0;
    int accelerationUpgradeLevel = 0;
    int steeringUpgradeLevel = 0;
    int brakeUpgradeLevel = 0;
    int rimColorId = 0;
    int spoilerColorId = 0;
    int decalColorId = 0;
    engine::Ref<engine::GameObject> carPrefab;
    float accelerationUpLevel = 0;
    engine::Ref<CarStatic> carStatic;
    float rearWheelScale = 1;
    engine::Ref<engine::Component> intriorColorManager;

    Car() = default;
    explicit Car(int carId);

    // Fills the record from its row of the cars table; with `withUpgrade` also the plate,
    // parts, height, weight, window colour and available flag, and the upgrades. Raises
    // DbException when the row or a fitted part's row is missing or a cell does not parse.
    void LoadCar(bool withUpgrade);
    // Fills the record from a car descriptor and the local row of the same car. False for a
    // bad descriptor or a car without a local row; never raises.
    bool LoadClubMemberCar(const std::string& carData);

    // A car descriptor is exactly this many fields, each in its range: the suspension within
    // a metre either way, the odometer not negative, the plate no longer than a plate can be
    // typed, the parts the car's own and the colours ones the game has.
    static constexpr std::size_t kDescriptorFields = 17;
    static constexpr float kMaxCarHeight = 1.0f;
    static constexpr float kMaxOdoMeter = 1e9f;
    static constexpr std::size_t kMaxPlateLength = 16;
    // The lent car of the daily race: the player's own row, then today's look.
    template <class DailyBonusCarData>
    void LoadDailyBunosCar(const DailyBonusCarData& data) {
        LoadCar(true);
        colorId = data.colorId;
        windowColorId = data.windowColorId;
        intriorColorId = std::to_string(data.intriorColorId);
    }

    // Applies the car's upgrade rows: the stored levels for the player's own car, else the
    // given levels (speed, acceleration, steering, brake). Raises DbException for a row that
    // does not parse, and for a given level above the row's maximum level.
    static void SetUpgrades(Car& car, const std::vector<int>& upgradesLevel, bool isPlayer);

    float GetCarPower() const;
    static int CalcCarGrade(const Car* car);

    std::string GetCarName() const { return company + " " + name; }
    int GetId() const { return id; }
    std::string GetCompanyName() const { return company; }
    int GetUnlockKeyNumber() const { return unlockKeyNumber; }
    std::vector<std::string> GetOwnedIntriorColorsId() const;

    // Pays for the car through the purchase service; false while it is not connected.
    bool BuyCar(int buyType);

    // Saving single choices: one cell of the car's row, then the field.
    void ChangeDecal(const std::string& newDecalName);
    void ChangeTire(const std::string& newTireName);
    void ChangeSpoiler(const std::string& newSpoilerName);

    // Builds the car's garage model (the model assembly connects the hook).
    void BuildCar(engine::Transform* carCenter, engine::GameObject* carsParent, CarQuality quality);

    void UpgradeMaxSpeed(float amount);
    void UpgradeAccelaration(float amount, float displayAmount);
    void UpgradeSteering(float amount);
    void UpgradeMaxBrake(float amount, float displayAmount);
    void UpgradeNitro(float amount);

private:
    void ReadBodyStatic();
    // Fills the record from a descriptor; empty on success, else why it was refused.
    std::string ReadDescriptor(const std::string& carData);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks to services built elsewhere ----------------------------------------------
        // The car's price from the price tables (CostManager.GetCarCost), or nothing while the
        // price service is not there; connected by the economy at start-up.
        std::function<std::optional<ItemPrice>(const std::string& carName)> carCost;

        // The body asset "<company> <name> Body" among the resource manager's car bodies, or
        // null; until the resource manager connects it the body's data is not read.
        std::function<CarStatic*(const std::string& bodyName)> findCarBody;

        // PurchaseManager.BuyCar (car, buy type); unconnected it answers false.
        std::function<bool(Car&, int buyType)> buyCarHook;

        // The model assembly: builds, places and names the garage model and makes it the model
        // on show. Nothing happens until it is connected.
        std::function<void(Car&, engine::Transform*, engine::GameObject*, CarQuality)> buildCarHook;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
