/*
 * Takes random cars out of the pool and accepts returned ones.
 */
#include "game/world/M4_LightCars.h"

#include <algorithm>

#include "engine/core/Random.h"

engine::GameObject* M4_LightCars::GetRandomCar() {
    // Dead references go first, so the random index can land only on a live car.
    std::erase_if(cars, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    if (cars.empty()) return nullptr;
    size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cars.size())));
    engine::GameObject* car = cars[i].get();
    cars.erase(cars.begin() + static_cast<long>(i));
    return car;
}

void M4_LightCars::AddCarToList(engine::GameObject* car) {
    if (!car) return;
    // A car returned twice is listed once, so it cannot be handed to two takers.
    if (std::find_if(cars.begin(), cars.end(), [&](const engine::Ref<engine::GameObject>& c) { return c == car; }) ==
        cars.end())
        cars.push_back(car);
}
