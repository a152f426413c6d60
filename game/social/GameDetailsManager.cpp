/*
 * Turns the owned cars into one text and reads such texts back. MakeCarDetails takes the cars from
 * SharedMenuData, lets MakePlayerDetails join one descriptor per owned car, and puts the result
 * both in StaticValues and under its stored key. The static methods touch no shared state, so they
 * also work on any other list or text.
 */
#include "game/social/GameDetailsManager.h"

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/data/ValueText.h"

void GameDetailsManager::Start() { instance() = engine::Ref<GameDetailsManager>(this); }

void GameDetailsManager::StartGatheringData() { MakeCarDetails(); }

void GameDetailsManager::MakeCarDetails() {
    // MakePlayerDetails only appends to this list, so without the clear a second build would hold
    // each car twice.
    registeredOwnedCarDetails.clear();
    const std::string details = MakePlayerDetails(SharedMenuData::state().cars, &registeredOwnedCarDetails);
    StaticValues::playerDetails = details;
    StaticValues::UpdateData(StoredKeys::playerDetails, details);
}

std::string GameDetailsManager::MakeCarDetail(const Car& car) {
    // The order is the format: GetSplitedAtIndexPart picks a field by position (id is 0, carPlate
    // 7, decalColorId 16), so a field inserted in the middle shifts the later ones.
    const std::string fields[] = {ValueText::FormatInt(car.id),
                                  ValueText::FormatInt(car.colorId),
                                  ValueText::FormatInt(car.windowColorId),
                                  car.intriorColorId,
                                  car.spoilerName,
                                  car.decalName,
                                  car.tireName,
                                  car.carPlate,
                                  ValueText::FormatFloat(car.carHeight),
                                  ValueText::FormatFloat(car.odoMeter),
                                  ValueText::FormatInt(car.speedUpgradeLevel),
                                  ValueText::FormatInt(car.accelerationUpgradeLevel),
                                  ValueText::FormatInt(car.steeringUpgradeLevel),
                                  ValueText::FormatInt(car.brakeUpgradeLevel),
                                  ValueText::FormatInt(car.rimColorId),
                                  ValueText::FormatInt(car.spoilerColorId),
                                  ValueText::FormatInt(car.decalColorId)};
    std::string text;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        if (i > 0) text += kFieldSeparator;
        text += fields[i];
    }
    return text;
}

std::string GameDetailsManager::MakePlayerDetails(const std::vector<Car>& cars,
                                                  std::vector<std::string>* descriptors) {
    std::string details;
    for (const Car& car : cars) {
        if (!car.owned) continue;
        std::string one = MakeCarDetail(car);
        // Goes before each car but the first: two owned cars give "A↔B", none gives an empty text.
        if (!details.empty()) details += kCarSeparator;
        details += one;
        // Moved only after its text has been added to the details.
        if (descriptors) descriptors->push_back(std::move(one));
    }
    return details;
}

std::vector<std::string> GameDetailsManager::GetSplitedPart(const std::string& text,
                                                           const std::string& separator) {
    return engine::SplitText(text, separator);
}

std::vector<int> GameDetailsManager::GetSplitedAtIndexPart(const std::vector<std::string>& texts,
                                                          const std::string& separator,
                                                          std::size_t index) {
    std::vector<int> values;
    for (const std::string& text : texts) {
        const std::vector<std::string> fields = engine::SplitText(text, separator);
        // A skipped text leaves no gap, so positions in the result need not match those in texts:
        // "5↓1", "7" and "9↓x" at index 1 give just {1}.
        if (index >= fields.size()) continue;
        if (auto v = ValueText::ParseInt(fields[index])) values.push_back(*v);
    }
    return values;
}
