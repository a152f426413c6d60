#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

// The race's side of a career stage: the hold-off before the stage clock starts and the
// stage's check points along the road.
class CareerManager : public engine::Behaviour {
    ENGINE_COMPONENT(CareerManager)
public:
    static engine::Ref<CareerManager>& instance() {
        return GameContext::Current().Instance<CareerManager>();
    }

    engine::Ref<engine::GameObject> checkPoint;  // the check-point template
    float timeBeforeTimerStart = 2.5f;
    // The placed check points; absent until the first is created.
    std::unique_ptr<std::vector<engine::Ref<engine::Transform>>> checkPoints;

    CareerManager() = default;
    CareerManager(const CareerManager& o)
        : engine::Behaviour(o), checkPoint(o.checkPoint), timeBeforeTimerStart(o.timeBeforeTimerStart) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Places a check point `distance` metres along the road.
    engine::GameObject* CreateCheckPoint(bool isFinal, float distance);
    void RealeseCheckPoints();
    // The world moved back by `distance` metres: so do the check points.
    void RepositionCheckPoints(float distance);
};
