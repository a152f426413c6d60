#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/GameContext.h"
#include "game/world/MapTiler.h"
#include "game/world/OpponentCreator.h"

// The floating origin: every 10 s of game time (more while the player steers, brakes or
// crashes) the world is moved back along z by the position of the part under the car, and
// everything that keeps world positions is told.
class WorldPositionChanger : public engine::Behaviour {
    ENGINE_COMPONENT(WorldPositionChanger)
    static engine::Ref<WorldPositionChanger>& instance() {
        return GameContext::Current().Instance<WorldPositionChanger>();
    }
    // Each tyre trail adds its clearing step here once its trail exists.
    std::vector<std::function<void()>> tireTrails;
    float sleepTime = 10;
    float distance = -1;
    engine::Ref<engine::Transform> carPos;
    engine::Ref<engine::Transform> cameraPos;
    engine::Ref<MapTiler> mapTiler;
    engine::Ref<OpponentCreator> opponentCreator;

    void Awake() override;
    void Start() override { StartCoroutine(ChangePosition()); }

    // Whether the player's inputs or a crash hold the shift back.
    static bool ShiftHeldBack();

private:
    engine::Routine ChangePosition();
};
