#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

class CarDashboard;
class CarScoreController;

// On every car model: switches what the model shows for the view (cockpit or body, inner or
// outer windows, the colliders and the side sensor), and blinks the body after a crash.
class CarViewController : public engine::Behaviour {
    ENGINE_COMPONENT(CarViewController)

    enum class CarView { garage = 0, firstPerson = 1, top = 2, thirdPerson = 3 };

    static engine::Ref<CarViewController>& instance() {
        return GameContext::Current().Instance<CarViewController>();
    }

    CarView view = CarView::garage;
    engine::Ref<CarDashboard> carDashboardController;
    engine::Ref<CarScoreController> carScoreController;
    engine::Ref<engine::GameObject> carExtraBody, dashboardHigh, dashboardHighExtra, dashboardLow,
        dashboardParams, raceCheragh, extriorWindow, intriorWindow, sideSensor, wheels;
    // The collision boxes of the driver's-seat and the outside views.
    engine::Ref<engine::Component> collider1st, collider3rd;
    engine::Ref<engine::Transform> firstPersonCameraPosition, frontCameraTargetPosition;
    std::vector<engine::Ref<engine::GameObject>> carObjects_3rd, carObjects_1st;
    // The alpha last written into each window's paint.
    float intriorWindowAlpha = -1, extriorWindowAlpha = -1;

    void Awake() override;
    void OnDestroy() override;

    void SetCarView(CarView v);
    void ChangeCarView(CarView v) {
        SetCarView(v == CarView::firstPerson ? CarView::thirdPerson : CarView::firstPerson);
    }
    void StartCrashCarView();

private:
    engine::Routine CrashBlink();
    void Look(CarView look);
    void SetAlpha(engine::Ref<engine::GameObject>& window, float alpha, float& stored);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks to the drawing and the physics ---------------------------------------------
        // Writes the alpha of a window's first shared material "_Color", keeping its colour.
        std::function<void(engine::GameObject&, float)> setWindowAlpha;

        // Switches a collider; until the physics connects it, a collider behaviour is enabled.
        std::function<void(engine::Component&, bool)> setColliderEnabled;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
