/*
 * Builds a car's figures from its database row or from a descriptor text sent for another player's
 * car. Both ways read the stock figures first and then let SetUpgrades add the upgrade amounts on
 * top. Bad cells throw DbException; LoadCar lets it pass to its caller, while ReadDescriptor turns
 * it into a refusal text. The Change methods write a new part to the database and then to the
 * object, and the Upgrade methods raise the figures in memory only. Speeds are held in metres per
 * second, though rows and upgrade amounts use km/h.
 */
#include "game/core/Car.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "engine/core/Utf16.h"
#include "game/data/ValueText.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/Security.h"
#include "game/core/CarStatic.h"

namespace {

// The separator is several bytes long in UTF-8, so fields are split by string and not by a single
// char.
const char* const kDescriptorField = "\xE2\x86\x93";  // "↓"

// Most cells are stored encrypted and are read through here. The range check turns a short row
// into a DbException instead of an access past its end.
std::string Clear(const DbRow& row, std::size_t i) {
    if (i >= row.size()) throw DbException("car: the row has no cell " + std::to_string(i));
    return Security::Decrypt(row[i].ToString());
}

// For the cells that hold a plain number, such as the colour ids; these must not go through
// Decrypt.
int PlainInt(const DbRow& row, std::size_t i) {
    if (i >= row.size()) throw DbException("car: the row has no cell " + std::to_string(i));
    return row[i].ToInt32();
}

// A cell that does not parse throws, so a damaged row cannot pass as a car with zero values.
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
    // Refused up front, so "1,5" is never accepted, whatever the parser would make of the comma.
    if (t.find(',') != std::string::npos) return std::nullopt;
    return ValueText::ParseFloat(t);
}

// The car's stock figures from its row: top speed (km/h in the row, m/s here), acceleration,
// steering, brakes, acceleration time and braking distance.
void ReadDriveFigures(Car& car, const DbRow& row) {
    // A row value of 180 km/h becomes 50 m/s. minSpeed keeps the stock speed, while upgrades raise
    // only maxSpeed; minAccelerationTime stands beside accelerationTime in the same way.
    car.minSpeed = car.maxSpeed = FloatCell(row, 12) / 3.6f;
    car.accelaration = FloatCell(row, 13);
    car.steering = FloatCell(row, 14);
    car.maxBrake = FloatCell(row, 15);
    car.accelerationTime = car.minAccelerationTime = FloatCell(row, 22);
    car.brakeDistance = FloatCell(row, 23);
}

}  // namespace

Car::Car(int carId) : id(carId) {}

// Without the hook or a matching body the wheel fields keep their present values. Both callers set
// company and name before this runs.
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
    // The first tire and spoiler are the defaults only when no name is set yet; with upgrades, the
    // fitted parts from the row replace them below.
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

    // This puts the figures back to stock, so it must come before SetUpgrades, which adds to them.
    // Without it a second load would stack the upgrades twice.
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

    // With no hook or no price for this car, cost keeps its earlier value.
    if (port().carCost) {
        if (auto price = port().carCost(GetCarName())) cost = *price;
    }

    // The part colours are looked up by part name, so tireName, spoilerName and decalName must be
    // final by now.
    rimColorId = ExecDbQuery::GetRimColorId(id, tireName);
    spoilerColorId = ExecDbQuery::GetSpoilerColorId(id, spoilerName);
    // Zero or less means no usable colour, so colour 1 is taken.
    if (spoilerColorId <= 0) spoilerColorId = 1;
    decalColorId = ExecDbQuery::GetDecalColorId(id, decalName);

    // The level list is empty because the player's own levels are read from the upgrade rows.
    if (withUpgrade) SetUpgrades(*this, {}, true);
}

bool Car::LoadClubMemberCar(const std::string& carData) {
    isClubMemberCar = true;
    // Another player's text: read into a record of its own, so a refused descriptor leaves
    // this one as it was.
    Car seen;
    // An empty text means the descriptor was accepted; otherwise it holds the reason for the log.
    std::string refusal = seen.ReadDescriptor(carData);
    if (!refusal.empty()) {
        engine::Debug::LogWarning("Car: a club member's car is refused: " + refusal);
        return false;
    }
    *this = std::move(seen);
    return true;
}

// Returns an empty string on success, or else the reason for refusal. Fields are written as they
// are read, so a refusal can leave the record half filled; LoadClubMemberCar therefore calls it on
// a temporary one.
std::string Car::ReadDescriptor(const std::string& carData) {
    isClubMemberCar = true;
    if (carData.empty()) return "the descriptor is empty";
    std::vector<std::string> f = SplitText(carData, kDescriptorField);
    if (f.size() != kDescriptorFields)
        return "it has " + std::to_string(f.size()) + " fields";

    std::string refusal;
    // Writes out only when the field parses and lies within low to high, both included. Messages
    // count fields from 1, so index 8 is reported as field 9.
    auto intField = [&](std::size_t i, int& out, int low, int high) {
        auto v = DescriptorInt(f[i]);
        if (!v || *v < low || *v > high) {
            if (refusal.empty()) refusal = "field " + std::to_string(i + 1) + " is out of range";
            return false;
        }
        out = *v;
        return true;
    };
    auto floatField = [&](std::size_t i, float& out, float low, float high) {
        auto v = DescriptorFloat(f[i]);
        // The finite check is needed because NaN compares false with both limits and would
        // otherwise pass.
        if (!v || !std::isfinite(*v) || *v < low || *v > high) {
            if (refusal.empty()) refusal = "field " + std::to_string(i + 1) + " is out of range";
            return false;
        }
        out = *v;
        return true;
    };
    const int kMaxId = 1000000;
    int speedLevel = 0, accelerationLevel = 0, steeringLevel = 0, brakeLevel = 0;
    // The chain stops at the first bad field, and refusal then names it. Upgrade levels get only a
    // rough limit here; SetUpgrades compares them with each upgrade's own maximum.
    bool ok = intField(0, id, 1, kMaxId) && intField(1, colorId, 0, kMaxId) &&
              intField(2, windowColorId, 0, kMaxId) && floatField(8, carHeight, -kMaxCarHeight, kMaxCarHeight) &&
              floatField(9, odoMeter, 0, kMaxOdoMeter) && intField(10, speedLevel, 0, kMaxId) &&
              intField(11, accelerationLevel, 0, kMaxId) && intField(12, steeringLevel, 0, kMaxId) &&
              intField(13, brakeLevel, 0, kMaxId) && intField(14, rimColorId, 0, kMaxId) &&
              intField(15, spoilerColorId, 0, kMaxId) && intField(16, decalColorId, 0, kMaxId);
    if (!ok) return refusal;

    // The interior colours: whole numbers joined by "-", the fitted one first.
    intriorColorId = f[3];
    // The size limit bounds the work of splitting the text and checking its pieces.
    if (intriorColorId.empty() || intriorColorId.size() > 256) return "the interior colours do not read";
    for (const std::string& piece : SplitText(intriorColorId, '-')) {
        auto v = DescriptorInt(piece);
        if (!v || *v < 0 || *v > kMaxId) return "the interior colours do not read";
    }
    spoilerName = f[4];
    decalName = f[5];
    tireName = f[6];
    carPlate = f[7];
    // The length is counted in UTF-16 units, so a Persian letter counts as one although it takes
    // two bytes in UTF-8.
    if (engine::Utf16Length(carPlate) > kMaxPlateLength) return "the plate is too long";
    // The unsigned type matters: as negative chars, the bytes of non-Latin letters would fall
    // below 0x20 and be refused.
    for (unsigned char c : carPlate)
        if (c < 0x20 || c == 0x7F) return "the plate holds a control character";

    // An exception from the queries or the cell readers becomes the refusal text, so it does not
    // reach the caller.
    try {
        DbRows rows = ExecDbQuery::LoadCar(id);
        if (rows.empty()) return "there is no car " + std::to_string(id);
        // The parts must be this car's own, and every colour one the game has.
        ExecDbQuery::GetRimColorId(id, tireName);
        ExecDbQuery::GetSpoilerColorId(id, spoilerName);
        ExecDbQuery::GetDecalColorId(id, decalName);
        for (int colour : {colorId, windowColorId, rimColorId, spoilerColorId, decalColorId})
            if (ExecDbQuery::GetColorById(colour).empty())
                return "there is no colour " + std::to_string(colour);

        const DbRow& row = rows.front();
        company = Clear(row, 3);
        name = Clear(row, 4);
        // Weight, like the drive figures and class below, comes from the local database row and
        // not from the descriptor.
        carWeight = FloatCell(row, 11);
        available = true;
        owned = true;
        selected = false;
        ReadBodyStatic();
        ReadDriveFigures(*this, row);
        carClass = Clear(row, 5);
        // The list order must match the type numbers in SetUpgrades: 0 speed, 1 acceleration, 2
        // steering, 3 brakes.
        SetUpgrades(*this, {speedLevel, accelerationLevel, steeringLevel, brakeLevel}, false);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Adds each upgrade's amount once per level to the car's present figures, so they must be at stock
// when it is called. For the player the level comes from the row; otherwise it comes from
// upgradesLevel, indexed by upgrade type.
void Car::SetUpgrades(Car& car, const std::vector<int>& upgradesLevel, bool isPlayer) {
    DbRows rows = ExecDbQuery::GetCarUpgrades(car.id);
    for (const DbRow& row : rows) {
        float amount = FloatCell(row, 4);
        float displayAmount = FloatCell(row, 9);
        const int maxLevel = IntCell(row, 6);
        int type = IntCell(row, 2);
        // A type outside the given list stays at level 0 and adds nothing.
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
                // Amounts are in km/h: three levels of 7.2 add 2 m/s each, 6 m/s in all.
                for (int i = 0; i < level; ++i) car.maxSpeed += amount / 3.6f;
                break;
            case 1:
                car.accelerationUpgradeLevel = level;
                for (int i = 0; i < level; ++i) {
                    car.accelaration += amount;
                    // The display amount is added, so it has to be negative for an upgrade to
                    // shorten the time; the braking distance below works the same way.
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
            // Other upgrade types are skipped without an error.
            default: break;
        }
    }
}

float Car::GetCarPower() const {
    // 36.111 m/s is 130 km/h, where the speed part equals 90. At 50 m/s it is about 173. With
    // accelerationUpLevel 2 and a stock time of 6.3, the second part is 10 plus 5 times 19, the
    // 19.4 being cut to 19, so the power is about 278.
    float a = (maxSpeed - 36.111f) * 3.6f * 1.66f + 90.0f;
    float b = accelerationUpLevel * 5.0f +
              5.0f * static_cast<float>(static_cast<int>((16.0f - minAccelerationTime) * 2.0f));
    return a + b;
}

// Each figure is divided by a reference value, and the sum is scaled by 100 and cut to a whole
// number. Brakes 30, speed 55.555, acceleration 10 and steering 500 each give about a half, so the
// grade is around 200. No car gives 0.
int Car::CalcCarGrade(const Car* car) {
    if (car == nullptr) return 0;
    return static_cast<int>((car->maxBrake / 60.0f + car->maxSpeed / 111.11f +
                             car->accelaration / 20.0f + car->steering / 1000.0f) *
                            100.0f);
}

// The pieces stay text, in stored order.
std::vector<std::string> Car::GetOwnedIntriorColorsId() const { return SplitText(intriorColorId, "-"); }

// Without the hook no purchase can take place, so the answer is false.
bool Car::BuyCar(int buyType) {
    return port().buyCarHook ? port().buyCarHook(*this, buyType) : false;
}

void Car::ChangeDecal(const std::string& newDecalName) {
    // The database is written first, so if that throws, the object still names the old decal.
    // ChangeTire and ChangeSpoiler keep the same order.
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

// The amount is in km/h and is converted, as in SetUpgrades.
void Car::UpgradeMaxSpeed(float amount) { maxSpeed += amount / 3.6f; }

void Car::UpgradeAccelaration(float amount, float displayAmount) {
    accelaration += amount;
    accelerationTime += displayAmount;
    // GetCarPower adds 5 for each of these levels and ignores accelerationTime, so the count has
    // to rise with every upgrade.
    accelerationUpLevel += 1;
}

void Car::UpgradeSteering(float amount) { steering += amount; }

void Car::UpgradeMaxBrake(float amount, float displayAmount) {
    maxBrake += amount;
    brakeDistance += displayAmount;
}

void Car::UpgradeNitro(float amount) {
    // Below half a second the upgrade gives a flat 3 and ignores amount: from 0 the time becomes
    // 3, and a further upgrade of 0.5 makes it 3.5.
    if (nitroTime < 0.5f) nitroTime += 3;
    else nitroTime += amount;
}
