#include "game/core/Car.h"

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "game/data/ValueText.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/Security.h"
#include "game/core/CarStatic.h"

namespace {

const char* const kDescriptorField = "\xE2\x86\x93";  // "↓"

std::string Clear(const DbRow& row, std::size_t i) {
    if (i >= row.size()) throw DbException("car: the row has no cell " + std::to_string(i));
    return Security::Decrypt(row[i].ToString());
}

int PlainInt(const DbRow& row, std::size_t i) {
    if (i >= row.size()) throw DbException("car: the row has no cell " + std::to_string(i));
    return row[i].ToInt32();
}

int IntCell(const DbRow& row, std::size_t i) {
    auto v = ValueText::ParseInt(Clear(row, i));
    if (!v) throw DbException("car: cell " + std::to_string(i) + " is not a whole number");
    return *v;
}

float FloatCell(const DbRow& row, std::size_t i) {
    auto v = ValueText::ParseFloat(Clear(row, i));
    if (!v) throw DbException("car: cell " + std::to_string(i) + " is not a number");
    return *v;
}

bool BoolCell(const DbRow& row, std::size_t i) {
    auto v = ValueText::ParseBool(Clear(row, i));
    if (!v) throw DbException("car: cell " + std::to_string(i) + " is not true or false");
    return *v;
}

using engine::SplitText;

// The descriptor's numbers are plain decimal text; a "." decimal point.
std::optional<int> DescriptorInt(const std::string& t) { return ValueText::ParseInt(t); }
std::optional<float> DescriptorFloat(const std::string& t) {
    if (t.find(',') != std::string::npos) return std::nullopt;
    return ValueText::ParseFloat(t);
}

// The car's stock figures from its row: top speed (km/h in the row, m/s here), acceleration,
// steering, brakes, acceleration time and braking distance.
void ReadDriveFigures(Car& car, const DbRow& row) {
    car.minSpeed = car.maxSpeed = FloatCell(row, 12) / 3.6f;
    car.accelaration = FloatCell(row, 13);
    car.steering = FloatCell(row, 14);
    car.maxBrake = FloatCell(row, 15);
    car.accelerationTime = car.minAccelerationTime = FloatCell(row, 22);
    car.brakeDistance = FloatCell(row, 23);
}

}  // namespace

Car::Car(int carId) : id(carId) {}

void Car::ReadBodyStatic() {
    if (!port().findCarBody) return;
    CarStatic* body = port().findCarBody(GetCarName() + " Body");
    if (body == nullptr) return;
    wheelsY = body->wheelsY;
    rimRadius = body->rimRadius;
    rimWidth = body->rimWidth;
    order = body->order;
}

void Car::LoadCar(bool withUpgrade) {
    DbRows rows = ExecDbQuery::LoadCar(id);
    if (rows.empty()) throw DbException("car: there is no row for car " + std::to_string(id));
    const DbRow& row = rows.front();

    company = Clear(row, 3);
    name = Clear(row, 4);
    if (tireName.empty()) tireName = company + " " + name + " Tire1";
    if (spoilerName.empty()) spoilerName = company + " " + name + " Spoiler1";
    windowColorId = 14;
    if (withUpgrade) {
        carPlate = Clear(row, 9);
        tireName = Clear(row, 8);
        spoilerName = Clear(row, 6);
        carHeight = FloatCell(row, 10);
        carWeight = FloatCell(row, 11);
        windowColorId = PlainInt(row, 2);
        available = BoolCell(row, 20);
    }
    ReadBodyStatic();

    ReadDriveFigures(*this, row);
    owned = BoolCell(row, 18);
    selected = BoolCell(row, 19);
    decalName = Clear(row, 7);
    colorId = PlainInt(row, 1);
    intriorColorId = Clear(row, 26);
    carClass = Clear(row, 5);
    odoMeter = FloatCell(row, 21);
    unlockKeyNumber = IntCell(row, 24);
    unlocked = BoolCell(row, 25);

    if (port().carCost) {
        if (auto price = port().carCost(GetCarName())) cost = *price;
    }

    rimColorId = ExecDbQuery::GetRimColorId(id, tireName);
    spoilerColorId = ExecDbQuery::GetSpoilerColorId(id, spoilerName);
    if (spoilerColorId <= 0) spoilerColorId = 1;
    decalColorId = ExecDbQuery::GetDecalColorId(id, decalName);

    if (withUpgrade) SetUpgrades(*this, {}, true);
}

bool Car::LoadClubMemberCar(const std::string& carData) {
    isClubMemberCar = true;
    if (carData.empty()) return false;
    std::vector<std::string> f = SplitText(carData, kDescriptorField);

    // Fields in order; the first that does not parse ends the reading, the earlier stay.
    auto intField = [&](std::size_t i, int& out) {
        if (i >= f.size()) return false;
        auto v = DescriptorInt(f[i]);
        if (!v) return false;
        out = *v;
        return true;
    };
    auto floatField = [&](std::size_t i, float& out) {
        if (i >= f.size()) return false;
        auto v = DescriptorFloat(f[i]);
        if (!v) return false;
        out = *v;
        return true;
    };
    auto textField = [&](std::size_t i, std::string& out) {
        if (i >= f.size()) return false;
        out = f[i];
        return true;
    };
    int speedLevel = 0, accelerationLevel = 0, steeringLevel = 0, brakeLevel = 0;
    bool ok = intField(0, id) && intField(1, colorId) && intField(2, windowColorId) &&
              textField(3, intriorColorId) && textField(4, spoilerName) &&
              textField(5, decalName) && textField(6, tireName) && textField(7, carPlate) &&
              floatField(8, carHeight) && floatField(9, odoMeter) &&
              intField(10, speedLevel) && intField(11, accelerationLevel) &&
              intField(12, steeringLevel) && intField(13, brakeLevel) &&
              intField(14, rimColorId) && intField(15, spoilerColorId) &&
              intField(16, decalColorId);
    if (!ok || f.size() < 17) {
        engine::Debug::LogWarning("Car: a car descriptor that does not read");
        return false;
    }

    try {
        DbRows rows = ExecDbQuery::LoadCar(id);
        if (rows.empty()) return false;
        const DbRow& row = rows.front();
        company = Clear(row, 3);
        name = Clear(row, 4);
        carWeight = FloatCell(row, 11);
        available = true;
        owned = true;
        selected = false;
        ReadBodyStatic();
        ReadDriveFigures(*this, row);
        carClass = Clear(row, 5);
        SetUpgrades(*this, {speedLevel, accelerationLevel, steeringLevel, brakeLevel}, false);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Car: a club member's car does not load: ") +
                                  e.what());
        return false;
    }
    return true;
}

void Car::SetUpgrades(Car& car, const std::vector<int>& upgradesLevel, bool isPlayer) {
    DbRows rows = ExecDbQuery::GetCarUpgrades(car.id);
    for (const DbRow& row : rows) {
        float amount = FloatCell(row, 4);
        float displayAmount = FloatCell(row, 9);
        const int maxLevel = IntCell(row, 6);
        int type = IntCell(row, 2);
        int level = 0;
        if (isPlayer) {
            level = IntCell(row, 3);
        } else if (type >= 0 && type < static_cast<int>(upgradesLevel.size())) {
            level = upgradesLevel[static_cast<std::size_t>(type)];
            // Another player's levels come from outside; each level costs one step below, so
            // a level past the upgrade's maximum is refused rather than counted out.
            if (level > maxLevel)
                throw DbException("car: upgrade level " + std::to_string(level) +
                                  " is above the maximum " + std::to_string(maxLevel));
        }
        switch (type) {
            case 0:
                car.speedUpgradeLevel = level;
                for (int i = 0; i < level; ++i) car.maxSpeed += amount / 3.6f;
                break;
            case 1:
                car.accelerationUpgradeLevel = level;
                for (int i = 0; i < level; ++i) {
                    car.accelaration += amount;
                    car.accelerationTime += displayAmount;
                    car.accelerationUpLevel = static_cast<float>(level);
                }
                break;
            case 2:
                car.steeringUpgradeLevel = level;
                for (int i = 0; i < level; ++i) car.steering += amount;
                break;
            case 3:
                car.brakeUpgradeLevel = level;
                for (int i = 0; i < level; ++i) {
                    car.maxBrake += amount;
                    car.brakeDistance += displayAmount;
                }
                break;
            default: break;
        }
    }
}

float Car::GetCarPower() const {
    float a = (maxSpeed - 36.111f) * 3.6f * 1.66f + 90.0f;
    float b = accelerationUpLevel * 5.0f +
              5.0f * static_cast<float>(static_cast<int>((16.0f - minAccelerationTime) * 2.0f));
    return a + b;
}

int Car::CalcCarGrade(const Car* car) {
    if (car == nullptr) return 0;
    return static_cast<int>((car->maxBrake / 60.0f + car->maxSpeed / 111.11f +
                             car->accelaration / 20.0f + car->steering / 1000.0f) *
                            100.0f);
}

std::vector<std::string> Car::GetOwnedIntriorColorsId() const { return SplitText(intriorColorId, "-"); }

bool Car::BuyCar(int buyType) {
    return port().buyCarHook ? port().buyCarHook(*this, buyType) : false;
}

void Car::ChangeDecal(const std::string& newDecalName) {
    ExecDbQuery::ChangeDecal(newDecalName, id);
    decalName = newDecalName;
}

void Car::ChangeTire(const std::string& newTireName) {
    ExecDbQuery::ChangeTire(newTireName, CarRow{id, company, name});
    tireName = newTireName;
}

void Car::ChangeSpoiler(const std::string& newSpoilerName) {
    ExecDbQuery::ChangeSpoiler(newSpoilerName, CarRow{id, company, name});
    spoilerName = newSpoilerName;
}

void Car::BuildCar(engine::Transform* carCenter, engine::GameObject* carsParent,
                   CarQuality quality) {
    if (port().buildCarHook) port().buildCarHook(*this, carCenter, carsParent, quality);
}

void Car::UpgradeMaxSpeed(float amount) { maxSpeed += amount / 3.6f; }

void Car::UpgradeAccelaration(float amount, float displayAmount) {
    accelaration += amount;
    accelerationTime += displayAmount;
    accelerationUpLevel += 1;
}

void Car::UpgradeSteering(float amount) { steering += amount; }

void Car::UpgradeMaxBrake(float amount, float displayAmount) {
    maxBrake += amount;
    brakeDistance += displayAmount;
}

void Car::UpgradeNitro(float amount) {
    if (nitroTime < 0.5f) nitroTime += 3;
    else nitroTime += amount;
}
