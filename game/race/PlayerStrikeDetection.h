#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/StaticValues.h"
#include "game/data/GameContext.h"

class DriveTrainView;
class OpponentView;
class PlayerScore;
class CameraMoveStrike;
class LevelController;
class DashboardHandController;

// On the player's race car: turns the car's collisions into game events. A wall scrape, a
// light hit on a traffic car and a strike; a strike stops the car, counts, and by game mode
// puts the car back on the road or opens the continue window. It also ends every race.
class PlayerStrikeDetection : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerStrikeDetection)

    enum class Contact { lightHit, strike };
    // What a strike leads to.
    enum class AfterStrike { returnPlayer, continueWindow };

    static engine::Ref<PlayerStrikeDetection>& instance() {
        return GameContext::Current().Instance<PlayerStrikeDetection>();
    }

    bool isShieldActive = false;
    int strikeNo = 0;
    int lifeNo = 0;
    int keyNo = 0;
    engine::Ref<engine::Component> driveTrain;  // a DriveTrainView
    engine::Ref<PlayerScore> playerScore;
    engine::Ref<engine::Transform> playerPos;
    engine::Ref<CameraMoveStrike> cameraMove;
    engine::Ref<LevelController> levelController;
    engine::Ref<engine::Component> collider1st, collider3rd;
    engine::Ref<DashboardHandController> dashboardHandController;
    engine::Ref<engine::Component> oppController;  // an OpponentView
    bool gameEnded = false;
    bool isInCrashExecute = false;
    bool carCrashedSetted = false;
    float crashTime = 0;
    bool finded = false;
    // The size of the car's collision box when the physics cannot tell it.
    engine::Vector3 defaultBoxSize{1.9f, 1.4f, 4.4f};

    // ---- the rules, by themselves ---------------------------------------------------------
    // A contact with a traffic car: a strike when the closing speed is above 12 m/s or the
    // traffic car is oncoming.
    static Contact ClassifyContact(float playerSpeed, float trafficSpeed, bool oncoming);
    // The traffic car ran into the player from behind: the contact point lies within the
    // car's width (plus 0.1 m each side) and behind its middle.
    static bool IsFromBehind(const engine::Vector3& contact, const engine::Vector3& car, float width);
    static AfterStrike NextAfterStrike(StaticValues::GameMode mode, bool shieldAtStrike);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    // The contact steps, with the other object and the first contact point.
    void HandleCollisionEnter(engine::GameObject& other, const engine::Vector3& contact);
    void HandleCollisionStay(engine::GameObject& other, const engine::Vector3& contact);

    void StopPlayer(bool softStop);
    void SetFinishingGameMenu(PlayerScore* = nullptr);
    void SetCarCrashed();
    void SetCareerFinished();
    void SetCareerTimeUp();
    // Ends the race as a stage's time-up does; nothing calls it.
    void EndTimeTrailTime(PlayerScore* = nullptr);
    // The lane of a car: (x - 2.3) and then a third, each cut to a whole number.
    static int CalculateLineNumber(const engine::GameObject& car);
    // Starts the struck traffic car's blink, when one is known.
    void SetOpponentMeshRenderer();
    void SetReturnPlayer();
    void ReturnPlayer(bool needWait);
    void ExecuteReturnPlayerTaskOnNewCar(bool needWait);
    void SetCrashedCar_Layer(bool setToCrashedCar);
    static int LayerOf(const std::string& name);

    DriveTrainView* drive() const;

private:
    engine::Routine StartRoutine();
    engine::Routine ExecuteCollisionEnterTask(engine::Ref<engine::GameObject> other, engine::Vector3 contact);
    void SetCrashedCar_CameraParams(float speed);
    void SetCrashedCars_MoveParams(engine::GameObject* otherRoot);
    engine::Routine ReturnPlayerRoutine(bool needWait);
    engine::Routine ReturnPlayerCarHandler(bool needWait);
    engine::Routine CrashedLayerOn();
    engine::Routine GhostPeriod();
    engine::Routine ReleaseBrakeAfterStop();
    engine::Routine ChangeCarLayer(engine::Ref<engine::GameObject> go, int layer);
    engine::Routine AfterCrashSound();
    void CheckWallCollision(engine::GameObject& other, const engine::Vector3& contact, bool enter);
    void SetCarLayer(int layer);
    OpponentView* Opponent() const;

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks ----------------------------------------------------------------------------
        // Sounds of the sound service; nothing until it connects them.
        std::function<void(const engine::Vector3&)> playCollision, playKnockOut;
        std::function<void()> playAfterCrash, playAfterCrashResume;

        // Overrides of the physics queries, for a race without the physics world: the layer of a
        // layer name,
        std::function<int(const std::string&)> nameToLayer;

        // whether a traffic car overlaps a box (centre, half extents) cast along a direction over
        // length 0,
        std::function<bool(const engine::Vector3&, const engine::Vector3&, const engine::Vector3&)>
            opponentInBox;

        // and the size of a collision box. Unset, the physics world answers.
        std::function<engine::Vector3(engine::Component&)> boxSize;

        // Loads and unloads the race's scenes; until the scene service connects them, the engine's
        // scene manager.
        std::function<void(const std::string&)> loadSceneAdditive, unloadScene;

        // Career stage hooks: whether the active stage's time is up (or 1 s or less left), and
        // marking it as left stopped; a race without a stage answers false.
        std::function<bool()> careerTimeNearlyUp;
        std::function<void()> careerSetCarNotBuilt;

        // Whether the active stage asks to keep the car stopped (and clears the flag).
        std::function<bool()> careerTakeCarNotBuilt;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
