#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Side traffic on a road beside the race road: simple cars spawned at lane start points while
// the player is near, removed by the end volume.
class LightCarManager : public engine::Behaviour {
    ENGINE_COMPONENT(LightCarManager)
    engine::Ref<engine::Transform> playerPos;
    float distanceBeforeStart = 600;
    bool started = false;
    engine::Ref<engine::Transform> myTransform;
    std::vector<engine::Ref<engine::Transform>> startLocations;
    engine::Ref<engine::Transform> endLocation;
    engine::Ref<engine::Transform> stopCreationPos;
    int maxCarNumber = 7;
    float timeInterval = 1.5f;
    float lastInstanceTime = 0;
    int lastSelectedLine = -1;
    std::vector<engine::Ref<engine::GameObject>> cars;
    bool isActive = true;
    float lastSetTrans = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void DestroyCar(engine::GameObject* car);

    // Where the camera stands along the road (the main camera's z), or the player's marker when
    // the scene has no camera.
    static float ViewerZ(const engine::Transform* fallback);

private:
    engine::Routine CreateCar();
    engine::Routine RemoveCar(engine::Ref<engine::GameObject> car);
};
