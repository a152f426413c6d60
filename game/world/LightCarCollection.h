#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

// The scene's side-car templates.
class LightCarCollection : public engine::Behaviour {
    ENGINE_COMPONENT(LightCarCollection)
    std::vector<engine::Ref<engine::GameObject>> lightCars;
    static engine::Ref<LightCarCollection>& instance() {
        return GameContext::Current().Instance<LightCarCollection>();
    }
    int lastRandNo = -1;

    void Awake() override { instance() = this; }
    // A template at random, never the previous one twice in a row (the only one when there is
    // one), or null when there is none.
    engine::GameObject* GetRandomCar();

    // A random index of `count` other than `last`: with one entry that entry, otherwise drawn
    // once among the others (a redraw until it differs would never end with one entry).
    static int PickOther(int count, int last);
};
