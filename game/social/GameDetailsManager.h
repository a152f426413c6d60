#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

class Car;

// Builds the player details: the descriptors of every owned car, which the club login sends
// so that other players can look at this player's cars. A descriptor is one car's 17 fields
// joined by "↓"; the details join the descriptors by "↔".
class GameDetailsManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameDetailsManager)
public:
    static engine::Ref<GameDetailsManager>& instance() {
        return GameContext::Current().Instance<GameDetailsManager>();
    }

    // The descriptors of the last build, one per owned car.
    std::vector<std::string> registeredOwnedCarDetails;

    void Start() override;
    // Builds the details now, before the club scene opens.
    void StartGatheringData();
    void MakeCarDetails();

    // One car's descriptor; the one writer of it.
    static std::string MakeCarDetail(const Car& car);
    // The player details of these cars (the owned ones, in list order).
    static std::string MakePlayerDetails(const std::vector<Car>& cars,
                                         std::vector<std::string>* descriptors = nullptr);

    static std::vector<std::string> GetSplitedPart(const std::string& text, const std::string& separator);
    // Each text split at the separator, the field at `index` as a whole number; a text without
    // that field, or whose field is not a whole number, gives nothing.
    static std::vector<int> GetSplitedAtIndexPart(const std::vector<std::string>& texts,
                                                  const std::string& separator, std::size_t index);

    static constexpr const char* kFieldSeparator = "\xE2\x86\x93";  // "↓"
    static constexpr const char* kCarSeparator = "\xE2\x86\x94";    // "↔"
    static constexpr const char* kImageSeparator = "\xE2\x96\xB2";  // "▲"
};
