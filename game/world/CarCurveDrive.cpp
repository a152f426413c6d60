/*
 * Runs the traffic of one side road as states in Update: wait until the player is near enough, put
 * cars on the paths, then give them back once the viewer has passed the end point. TakeCar is
 * where pool cars are borrowed, and activeCars holds them until ReturnActiveCarToCollection.
 */
#include "game/world/CarCurveDrive.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/StaticValues.h"
#include "game/world/M4_LightCars.h"
#include "game/world/SceneryAnimation.h"

namespace {
float Now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

void CarCurveDrive::Start() {
    activeCars.clear();
    myTransform = &transform();
    if (auto* cam = engine::Camera::main()) mainCameraTrans = &cam->transform();
}

void CarCurveDrive::Update() {
    if (!mainCameraTrans)
        if (auto* cam = engine::Camera::main()) mainCameraTrans = &cam->transform();
    myTransform = &transform();
    if (!playerPos) return;
    bool aboveLow = StaticValues::graphicLevel > Setting::GraphicLevel::low;
    if (!started) {
        // Positive while the road lies ahead: with the default 400, a player at z 1000 starts a
        // road at z 1300, but not one at 1500 or 900.
        float d = myTransform->position().z - playerPos->position().z;
        if (d > 0 && d < distanceBeforeStart && aboveLow) {
            started = isActive = true;
            if (createDefaultCar) CreateDefaultCar();
        }
        return;
    }
    if (!isActive) return;
    float viewer = mainCameraTrans ? mainCameraTrans->position().z : playerPos->position().z;
    // Clearing started too lets the distance test run again if the road is ahead once more.
    if (stopCreationPos && viewer > stopCreationPos->position().z) {
        started = isActive = false;
        if (!activeCars.empty()) ReturnActiveCarToCollection();
        return;
    }
    if (!createDefaultCar && Now() - lastInstanceTime > timeInterval) {
        if (engine::Random::Range(0, 5) > 1 && static_cast<int>(activeCars.size()) < maxCarNumber)
            StartCoroutine(CreateNewCar());
        // Restarted even when no car was made, so the next try is a full interval away.
        lastInstanceTime = Now();
    }
}

bool CarCurveDrive::TakeCar(float normalizedTime) {
    engine::GameObject* car =
        M4_LightCars::instance() ? M4_LightCars::instance()->GetRandomCar() : nullptr;
    if (!car) return false;
    activeCars.push_back(car);
    car->SetActive(true);
    car->transform().SetParent(myTransform.get(), false);
    const std::string& path = lastLine == 1 ? leftSideCarAnim : rightSideCarAnim;
    if (SceneryAnimation::port().assignPath && SceneryAnimation::port().assignPath(car, path)) {
        // A negative time, as CreateNewCar passes, skips the seek.
        if (normalizedTime >= 0 && SceneryAnimation::port().playFrom)
            SceneryAnimation::port().playFrom(car, normalizedTime);
        lastLine = 1 - lastLine;
    }
    return true;
}

engine::Routine CarCurveDrive::CreateNewCar() {
    TakeCar(-1);
    co_await engine::WaitForFixedUpdate{};
}

void CarCurveDrive::CreateDefaultCar() {
    int n = maxCarNumber;
    // For n = 4 the cars start at 0.8, 0.6, 0.4 and 0.2 of the path, clear of both ends.
    for (int k = 1; k <= n; ++k) TakeCar(1.0f - static_cast<float>(k) / static_cast<float>(n + 1));
}

void CarCurveDrive::ReturnActiveCarToCollection() {
    for (auto& car : activeCars) {
        if (!car) continue;
        car->SetActive(false);
        if (M4_LightCars::instance()) M4_LightCars::instance()->AddCarToList(car.get());
    }
    activeCars.clear();
}
