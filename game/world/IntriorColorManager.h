#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/data/GameContext.h"

namespace engine {
class Material;
}
class Car;

// The interior paint of one car model: the seats, door cards and dashboard materials take the
// colour of the car's fitted interior colour (the first id of the car row's interior list).
// Painting stores nothing; the interior screen stores a choice through ApplyIntriorColor.
class IntriorColorManager : public engine::Behaviour {
    ENGINE_COMPONENT(IntriorColorManager)
public:
    std::vector<std::shared_ptr<engine::Material>> colorableMaterials;
    int intriorColorId = 1;

    void Awake() override;
    // Takes the fitted colour of the car this model shows (the tutorial race car in the
    // tutorial, else the browsed car) and registers itself on that record, unless a club screen
    // shows another player's car (then it keeps its id); then repaints in every case.
    void InitIntriorColorId(bool forceInit);
    void SetIntriorColor(int colorId);
    void RefreshIntriorColor() { SetIntriorColor(intriorColorId); }
    // Fits and stores a colour on the browsed car record: it goes first in the owned list.
    void ApplyIntriorColor(int colorId);
    // Stores `colorId` as the car's fitted interior colour (cell a1, the record's text); false
    // (logged) when the database refuses it.
    static bool StoreIntriorColor(Car& car, int colorId);

    // The owned list with `selectedColor` first and every other id once: "5-1-3".
    static std::string CreateIntriorColorString(int selectedColor,
                                                const std::vector<std::string>& owned);
    // The record this model belongs to (see InitIntriorColorId), or null.
    static Car* BrowsedCar();

    struct Port {
        // ClubMenu.instance exists: a club screen is open. No club screen until the clubs
        // connect it.
        std::function<bool()> clubMenuOpen;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
