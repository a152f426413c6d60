#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Cars that follow the curved paths of a road beside the race road, taken from and returned
// to the scene's pool (M4_LightCars). The paths are animation controllers, named here.
class CarCurveDrive : public engine::Behaviour {
    ENGINE_COMPONENT(CarCurveDrive)
    std::vector<engine::Ref<engine::GameObject>> activeCars;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Transform> mainCameraTrans;
    bool started = false;
    bool isActive = false;
    std::string leftSideCarAnim = "LeftSidePath";
    std::string rightSideCarAnim = "RightSidePath";
    bool createDefaultCar = false;
    engine::Ref<engine::Transform> playerPos;
    engine::Ref<engine::Transform> stopCreationPos;
    float lastInstanceTime = 0;
    float distanceBeforeStart = 400;
    float timeInterval = 0.5f;
    int maxCarNumber = 4;
    int lastLine = 0;

    void Start() override;
    void Update() override;
    void CreateDefaultCar();
    void ReturnActiveCarToCollection();

private:
    engine::Routine CreateNewCar();
    // Parents a pool car to the path and gives it its side; false when the pool is empty.
    bool TakeCar(float normalizedTime);
};
