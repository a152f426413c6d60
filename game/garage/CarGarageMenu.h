#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

class CameraRotate;
class GraffitiMenu;
class MainMenu;

// The root of the garage scene "CarGarage": as the garage opens, the player's selected car
// stands in the showroom again (a race hid it), in the garage view and its own paint, the
// banner names it, the live mission pack is loaded and the menu scenes of the way the player
// arrived open over it.
class CarGarageMenu : public engine::Behaviour {
    ENGINE_COMPONENT(CarGarageMenu)

    static engine::Ref<CarGarageMenu>& instance() { return GameContext::Current().Instance<CarGarageMenu>(); }

    engine::Ref<CameraRotate> cameraRotate;
    engine::Ref<engine::GameObject> camera;
    engine::Ref<engine::GameObject> lookAtObject;
    engine::Ref<GraffitiMenu> graffitiMenu;
    engine::Ref<MainMenu> mainMenuScript;
    engine::Ref<engine::GameObject> careers;

    void Start() override;
    void OnDestroy() override;

private:
    static void LoadDefaultCar();
    void SetUpCamera();
};
