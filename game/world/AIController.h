#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/data/GameContext.h"
#include "game/world/CrashedCarController.h"
#include "game/world/MasevaDriveTrain.h"
#include "game/world/OpponentLightController.h"

// A traffic car's behaviour: set up at each activation by the spawner, it keeps its lane at
// a randomised speed, follows the car ahead with three forward rays, now and then changes
// lane after checking the neighbouring lane with box tests, stops behind a crash, flashes its
// headlight at a player coming toward it in its lane, and hands itself back to the pool when
// it leaves the visible range. It only writes its drive model's inputs and its body's drag.
class AIController : public engine::Behaviour {
    ENGINE_COMPONENT(AIController)
    enum class OpponentState { move = 0, brake = 1 };
    enum class RayPosition { forwardLeft = 0, forwardRight = 1, left = 2, right = 3 };

    OpponentState oppState = OpponentState::move;
    engine::Ref<MasevaDriveTrain> driveTrain;
    engine::Ref<OpponentLightController> lightController;
    engine::Ref<engine::Animator> crashAnim;   // may be empty
    engine::Ref<engine::AudioSource> horn;     // may be empty
    float minCarSpeed = 70;
    float maxCarSpeed = 90;
    float maxPossibleSpeed = 110;
    engine::Ref<engine::Transform> leftFrontSensor, centerFrontSensor, rightFrontSensor;
    engine::Ref<engine::Transform> leftSideSensor, rightSideSensor;
    std::vector<engine::Ref<engine::Renderer>> meshRenderers;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<CrashedCarController> crashController;
    int raycastlayerMask = 0;
    float maxRaycastDistance = 50;
    engine::Ref<engine::Transform> oppTransform;
    engine::Ref<engine::Transform> playerPos;
    float cameraFarView = 200;
    float maxBackDistance = 50;
    bool changeLine = false;
    float sideColliderSize = 4.5f;
    bool isHittedByPlayer = false;
    bool isCrashed = false;
    bool isDestroyedObject = false;
    bool changeLineBrake = false;
    bool isBiDirectionalRoad = false;
    float autoChangeLineTime = 0;
    bool findCrashedCar = false;
    int frameLate = 10;
    float distanceFromPlayer = 0;
    bool inited = false;
    bool needWaitForPlayer = true;
    engine::Ref<engine::Transform> myTransform;
    float maxSpeed = 0;
    int playerLifeNoInCrash = 0;
    float lastChangeSpeedTime = 0;
    float hitDistance = -1;
    bool ShowLog = false;
    bool decreasePowerForce = false;
    float powerForce = 0;
    float lastDistance = -1;
    float lastActionFrame = 0;
    int changeLineChance = 450;
    int wonChanceNo = 448;
    std::vector<int> validLines;
    mutable std::vector<engine::Collider*> sideFound_, sideHits_;
    bool changeLineLock = false;
    int lineIndex = 0;
    int selectedLine = 0;
    engine::Ref<engine::Transform> changeLineRayPosition;
    float finalXPosition = 0;
    bool checkChangeLineLock = false;
    engine::Vector3 changeLineOppTransform;
    bool lockChangeLineBrake = false;
    float changeLineSpeed = 0;
    std::string brakeOppName;
    float extraSideColliderSize = 10;

    void OnEnable() override;
    void FixedUpdate() override;

    void Init();
    int CalculateLineNumber() const;
    float CalculateXPosition(int lane) const;
    static int CalculateLineIndex(const engine::Transform& t);

    // Crash interface of the crash rules.
    void SetRightCrash();
    void SetLeftCrash();
    void SetBackCrash();
    void SetHittedByPlayer();
    bool getHittedByPlayer() const { return isHittedByPlayer; }
    void StopOpponent();
    void SetOpponentMeshRenderer();
    void SetCrashedOpponentColliders();
    void SetOpponentCrash();
    void setChangeLine() { changeLine = true; }
    void setChangeLineBrake(float maxMoveSpeed, const engine::Vector3& position, const std::string& name);

    // Exposed for tests: one decision's parts.
    void HandleOpponentMovement(float hitDistance, float hitedOppSpeed, bool isHandlingSteer, bool isPlayer);
    std::vector<int> CalculateChangableLine(int lane);
    bool CheckOpponentSide(const engine::Transform& sensor, float r) const;

private:
    engine::Ref<engine::Rigidbody> Body();
    engine::Collider* CalculateHitDistance();
    void HandleOpponentMove();
    void SetCrashedCarParams();
    void HandleChangeLineTask();
    void ExecuteChangeLineTask();
    void ChangeOpponentLine(float finalX);
    bool CalculateValidHitedOpponent(const engine::Collider& hit) const;
    void HandleValidHitedOpponentBrake(const engine::Collider& hit);
    void CallOffChangeLine();
    void ExecuteChangeLineBrake();
    void CrashSimulation(float yaw);
    engine::Transform* SensorToward(bool largerX) const;
    float OwnLength() const;
    // The cars beside a sensor, in a list kept by the controller (valid until the next call).
    const std::vector<engine::Collider*>& SideHits(const engine::Transform& sensor, float r) const;
    void FindChangableLines(int lane);

    engine::Routine ReAnimateOpponent();
    void PlayHorn();
    engine::Routine RotationRoutine(float finalYaw);
    engine::Routine DragRoutine();
    engine::Routine PowerRoutine();
    engine::Routine StopOpponentRoutine();
    engine::Routine MeshRendererRoutine();
    engine::Routine CollidersOffRoutine();

    engine::Ref<engine::Collider> lastHit_;
    engine::Ref<engine::Rigidbody> body_;

public:
    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        // Game time at which the race scene was set up (the spawner's start); the distance drag of
        // a one-way road changes 20 s after it.
        double raceStartTime = 0;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
