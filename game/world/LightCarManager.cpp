/*
 * Spawns side cars on timed rolls and takes them away on request. Update waits until the player is
 * within distanceBeforeStart, then starts CreateCar at intervals until the viewer passes
 * stopCreationPos; DestroyCar starts RemoveCar. Both routines maintain the cars list, whose size
 * limits the timed spawns.
 */
#include "game/world/LightCarManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/StaticValues.h"
#include "game/world/LightCarCollection.h"

namespace {
float Now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

float LightCarManager::ViewerZ(const engine::Transform* fallback) {
    if (auto* cam = engine::Camera::main()) return cam->transform().position().z;
    return fallback ? fallback->position().z : 0;
}

void LightCarManager::OnEnable() {
    myTransform = &transform();
    lastSetTrans = lastInstanceTime = Now();
    if (StaticValues::graphicLevel == Setting::GraphicLevel::low) {
        gameObject()->SetActive(false);
        return;
    }
    if (StaticValues::graphicLevel == Setting::GraphicLevel::medium) maxCarNumber /= 2;
}

void LightCarManager::Start() {
    cars.clear();
    // One car is requested here at once, without waiting for the distance check in Update.
    StartCoroutine(CreateCar());
}

void LightCarManager::Update() {
    if (Now() - lastSetTrans > 3) {
        myTransform = &transform();
        lastSetTrans = Now();
    }
    if (!playerPos) return;
    if (!started) {
        // The distance is signed: with a limit of 600, a manager 500 ahead starts, and so does one
        // already behind the player.
        if (myTransform->position().z - playerPos->position().z < distanceBeforeStart &&
            StaticValues::graphicLevel > Setting::GraphicLevel::low)
            isActive = started = true;
        return;
    }
    if (!isActive) return;
    // This test precedes the spawn, so a manager started again beyond the stop point creates no
    // car.
    if (stopCreationPos && ViewerZ(playerPos.get()) > stopCreationPos->position().z) {
        isActive = started = false;
        return;
    }
    if (Now() - lastInstanceTime > timeInterval) {
        // The roll gives 0 to 4, so three results in five pass. A failed roll also resets
        // lastInstanceTime, and the next try waits a full interval.
        if (engine::Random::Range(0, 5) > 1 && static_cast<int>(cars.size()) < maxCarNumber) StartCoroutine(CreateCar());
        lastInstanceTime = Now();
    }
}

engine::Routine LightCarManager::CreateCar() {
    int lane = LightCarCollection::PickOther(static_cast<int>(startLocations.size()), lastSelectedLine);
    engine::GameObject* templ =
        LightCarCollection::instance() ? LightCarCollection::instance()->GetRandomCar() : nullptr;
    if (lane >= 0 && templ && startLocations[static_cast<size_t>(lane)]) {
        lastSelectedLine = lane;
        engine::Transform& at = *startLocations[static_cast<size_t>(lane)];
        engine::GameObject* car = engine::Instantiate(templ, at.position(), at.rotation(), &transform());
        cars.push_back(car);
    }
    co_await engine::WaitForFixedUpdate{};
}

void LightCarManager::DestroyCar(engine::GameObject* car) { StartCoroutine(RemoveCar(car)); }

engine::Routine LightCarManager::RemoveCar(engine::Ref<engine::GameObject> car) {
    if (car) {
        // The entry leaves the list along with the car, which frees a place under maxCarNumber.
        std::erase_if(cars, [&](const engine::Ref<engine::GameObject>& c) { return c == car; });
        engine::Object::Destroy(car.get());
    }
    co_await engine::WaitForFixedUpdate{};
}
