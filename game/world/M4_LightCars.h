#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

// The scene's pool of ready-made curve cars: switched on when taken, off when returned.
class M4_LightCars : public engine::Behaviour {
    ENGINE_COMPONENT(M4_LightCars)
    static engine::Ref<M4_LightCars>& instance() {
        return GameContext::Current().Instance<M4_LightCars>();
    }
    std::vector<engine::Ref<engine::GameObject>> cars;

    void Awake() override { instance() = this; }
    // A random pool car, taken out of the pool, or null when the pool is empty.
    engine::GameObject* GetRandomCar();
    void AddCarToList(engine::GameObject* car);
};
