#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/GameContext.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/Opponent.h"

// Keeps the road ahead of the player filled with traffic from a fixed pool of car objects: a
// shuffled bag of lanes, a spawn every few metres the player drives, caps for the left and the
// right lanes, a pause while the last car is far ahead, no oncoming car for 3 s after a crash
// on an oncoming lane, and in endless mode new traffic speeds and densities now and then.
class OpponentCreator : public engine::Behaviour {
    ENGINE_COMPONENT(OpponentCreator)
    static engine::Ref<OpponentCreator>& instace() {
        return GameContext::Current().Instance<OpponentCreator>();
    }
    engine::Ref<engine::Transform> playerPos;
    float leftSideDensity = 1;
    float rightSideDensity = 1;
    int maxOpponentNo = 10;
    int maxLeftOpponentNo = 12;
    int maxRightOpponentNo = 12;
    float maxDistanceFromPlayer = 100;
    int distanceBeforeNextOppInstantiate = 5;
    float minOppDistanceForInstantiate = 5;
    float minDistance = 50;
    float distance = 0;
    int loadedIndex = 0;
    float lastInstantDistance = 0;
    float lastLeftInstanceDistance = 0;
    bool isBiDirectionRoad = false;
    int lastInitLine = 0;
    std::vector<engine::Ref<engine::GameObject>> opponentCars;
    std::vector<Opponent> opponentsList;
    std::vector<int> instantLine;
    std::vector<int> index;
    int leftOppArraySize = 0;
    int rightOppArraySize = 0;
    float distanceFromLastCar = 0;
    engine::Ref<engine::Transform> lastCarTransform;
    engine::Ref<CarDriveTrain> playerDrivetrain;
    bool blockInstantLeftHandSide = false;
    float changeTrafficStateDistance = 1000;
    // The z of the last traffic change, in the race's shifted coordinates: the floating origin
    // moves it back with the world, so that changes keep coming every 1000 m.
    float trafficStateMarker = 0;

    // A new car is never put down close in front of or behind a car already in its lane
    // (one that is changing into it counts too): the car behind would brake hard for it, and
    // the cars spawned after it behind that one. Such a spawn is refused like any other, and
    // the lane stays at the front of the bag.
    static constexpr float kSpawnClearance = 20;       // m along the road, centre to centre
    static constexpr float kLaneTakenHalfWidth = 2.5f;  // m across, from the lane's centre
    // On a two-way road the race car starts across the centre line, partly in the nearer
    // oncoming lane; for the first seconds no oncoming car is sent down a lane the car stands
    // across, so that a newcomer has time to find the controls before the first one arrives.
    static constexpr double kQuietStartSeconds = 8;

    void Start() override;
    void Update() override;

    void InstantiateOpponents(bool isDefault, float defaultDistance);
    void InstantiateSideOpponent(std::vector<Opponent>& opponents, int maxOpponent, int lineNumber,
                                 bool isDefault, float defaultDistance);
    bool CreateOpponent(int selectedOppCarNo, int lineNumber, float instancePos, int opponentYRotation);
    void DestroyOpponent(engine::GameObject* opponent);
    int GetActiveOpponenetNo() const;
    void BlockLeftHandSide(engine::GameObject* hittedCar);
    static int CalculateLineNumber(engine::GameObject* car);
    void RepositionOpponent(float distance);
    void InstantiateDefaultOpponents();
    void ReloadOpponents();
    void CreateLineModel();
    // Pool entries whose car is free, in pool order.
    std::vector<int> FreeCars() const;

private:
    bool IsFree(size_t poolEntry) const;
    float PlayerZ() const;
    bool LaneTakenNear(int lineNumber, float z) const;
    bool StartLaneQuiet(int lineNumber) const;
    double startTime_ = 0;
    engine::Routine ChangeTrafficState();
    engine::Routine BlockLeftHandSideHandler();

public:
    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        std::vector<Opponent> leftOpponents;
        std::vector<Opponent> rightOpponents;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
