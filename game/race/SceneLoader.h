#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/Car.h"
#include "game/core/StaticValues.h"
#include "game/data/GameContext.h"

class DriveTrainView;

// The race scene's entry: marks the game as running, builds the player's race car 10 m behind
// the start marker, glides the camera's follow point onto the car, and keeps the references
// to the race car that the rest of the race reads.
class SceneLoader : public engine::Behaviour {
    ENGINE_COMPONENT(SceneLoader)

    static engine::Ref<SceneLoader>& instance() {
        return GameContext::Current().Instance<SceneLoader>();
    }

    engine::Ref<engine::Transform> playerCarPosition;  // the start marker, then the follow point
    engine::Ref<engine::GameObject> player;
    // The race car's drive model (a component implementing DriveTrainView).
    engine::Ref<engine::Component> playerDriveTrain;
    Car playerCar;
    engine::Ref<engine::GameObject> temp;
    float defaultXPos = 7;
    float YDistance = 1;
    float XRot = 45;
    float chageXRotSpeed = 2.2f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    DriveTrainView* driveTrain() const;
    void BuildCar(engine::GameObject* carPos, const engine::Vector3& position,
                  const engine::Quaternion& rotation, bool reloadCar);
    // The respawn hand-over: one frame later the crash rules put the same car back.
    void ReBuildPlayerCar(bool needWait);
    void DeletePlayerCar();
    // The car id of the race for a game mode.
    static int RaceCarId(StaticValues::GameMode mode);

private:
    engine::Routine SpawnGlide();
    engine::Routine HeightEase();
    engine::Routine SetViewLater();
    engine::Routine ReBuildRoutine(bool needWait);
    engine::Coroutine heightEase_;

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks to the driving world and the services that join later ---------------------
        // Builds the race car object from its record at a position and rotation, hanging the
        // "CarPos" object under it; null until the race car builder connects it.
        std::function<engine::GameObject*(Car&, engine::GameObject* carPos, const engine::Vector3&,
                                          const engine::Quaternion&)>
            instanciateRaceCar;

        // The record of the daily race's active mission car, or null (no daily race).
        std::function<Car*()> dailyBonusCar;

        // The car id a club event asks for, or -1 (no event).
        std::function<int()> clubEventCarId;

        // Consumes the daily race's gift; nothing until the daily race connects it.
        std::function<void()> applyDailyBonusGift;

        // The selected car's id; until the database connects it, the record on show.
        std::function<int()> selectedCarId;

        // Hands the race car to the traffic spawner; nothing until the traffic connects it.
        std::function<void(engine::Transform*)> setTrafficPlayer;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
