/*
 * Places pooled traffic cars ahead of the player and tracks the live ones in two lists, lanes 0
 * and 1 on the left, 2 and 3 on the right. Update measures the player's progress and calls
 * InstantiateOpponents, which reads the lane at the front of the shuffled bag;
 * InstantiateSideOpponent picks a free car, and CreateOpponent makes the last checks, places it
 * and takes the lane out of the bag. DestroyOpponent returns a car to the pool by deactivating it.
 * Start has to build the pool before a car can spawn.
 */
#include "game/world/OpponentCreator.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/world/AIController.h"
#include "game/world/RaceHooks.h"
#include "game/world/RoadLanes.h"

float OpponentCreator::PlayerZ() const { return playerPos ? playerPos->position().z : 0; }

void OpponentCreator::Start() {
    instace() = this;
    if (!playerPos)
        if (auto* p = engine::GameObject::FindWithTag("PlayerPosition"))
            playerPos = &p->transform();
    using GM = StaticValues::GameMode;
    if (StaticValues::gameMode != GM::freeRide) SharedMenuData::state().freeRideTraphicSpeed = 1;
    switch (StaticValues::gameMode) {
        case GM::career:
            if (RaceHooks::port().activeCareerTraffic)
                if (auto t = RaceHooks::port().activeCareerTraffic()) {
                    leftSideDensity = t->leftSideDensity;
                    rightSideDensity = t->rightSideDensity;
                }
            break;
        case GM::freeRide:
            leftSideDensity = rightSideDensity = SharedMenuData::state().freeRideTraphicDensity;
            break;
        case GM::clubEvent:
        case GM::clubLocalEvent:
            if (RaceHooks::port().activeEventTraffic)
                if (auto t = RaceHooks::port().activeEventTraffic()) {
                    leftSideDensity = t->leftSideDensity;
                    rightSideDensity = t->rightSideDensity;
                }
            break;
        default:
            break;
    }
    CreateLineModel();
    opponentsList.clear();
    for (auto& car : opponentCars) {
        if (!car) continue;
        opponentsList.push_back({car, &car->transform()});
        car->transform().SetParent(nullptr);
    }
    if (StaticValues::gameModeDirection == StaticValues::GameModeDirection::twoWay)
        isBiDirectionRoad = true;
    // The cap is cut to a whole number: a density of 1.5 gives 7.5, so 7 cars. A one-way road
    // keeps the field's own cap.
    if (isBiDirectionRoad) maxLeftOpponentNo = static_cast<int>(leftSideDensity * 5);
    state().leftOpponents.clear();
    state().rightOpponents.clear();
    startTime_ = engine::Time::time();
    AIController::state().raceStartTime = startTime_;
    if (StaticValues::gameMode == GM::endless) StartCoroutine(ChangeTrafficState());
}

// Fills the bag with each of lanes 0 to 3 twice. index holds the positions still unfilled; the
// first two random picks get lane 0 (0 / 2 and 1 / 2), the next two lane 1, and so on.
void OpponentCreator::CreateLineModel() {
    instantLine.assign(8, 0);
    index.clear();
    for (int i = 0; i < 8; ++i) index.push_back(i);
    int count = 0;
    while (!index.empty()) {
        int pick = engine::Random::Range(0, static_cast<int>(index.size()));
        instantLine[static_cast<size_t>(index[static_cast<size_t>(pick)])] = count / 2;
        index.erase(index.begin() + pick);
        ++count;
    }
}

void OpponentCreator::Update() {
    if (!playerDrivetrain) {
        if (auto* car = engine::GameObject::FindWithTag("PlayerCar"))
            playerDrivetrain = car->GetComponent<CarDriveTrain>();
        return;
    }
    if (!playerPos) {
        // The race car may come after this component's start; its follow point with it.
        if (auto* p = engine::GameObject::FindWithTag("PlayerPosition"))
            playerPos = &p->transform();
        return;
    }
    float pz = PlayerZ();
    // With no last car the distance is 0, so the pause in CreateOpponent doesn't hold back the
    // first spawn. It is computed before the spawn below, which reads it.
    distanceFromLastCar = lastCarTransform ? lastCarTransform->position().z - pz : 0;
    if (pz - lastInstantDistance > distanceBeforeNextOppInstantiate) {
        ++loadedIndex;
        // Moved forward even if the spawn is refused, so the next try comes after another stretch
        // of road, not on the next frame.
        lastInstantDistance = pz;
        InstantiateOpponents(false, 0);
    }
    leftOppArraySize = static_cast<int>(state().leftOpponents.size());
    rightOppArraySize = static_cast<int>(state().rightOpponents.size());
}

// The front lane is only read here and stays until a car is really placed. While a left lane is at
// the front and refused, the right lanes behind it wait too.
void OpponentCreator::InstantiateOpponents(bool isDefault, float defaultDistance) {
    if (instantLine.empty()) CreateLineModel();
    int lane = instantLine.front();
    lastInitLine = lane;
    if (lane == 2 || lane == 3) {
        InstantiateSideOpponent(state().rightOpponents, maxRightOpponentNo, lane, isDefault,
                                defaultDistance);
        return;
    }
    if (blockInstantLeftHandSide) return;
    if (isBiDirectionRoad && !(PlayerZ() - lastLeftInstanceDistance > 12)) return;
    InstantiateSideOpponent(state().leftOpponents, maxLeftOpponentNo, lane, isDefault,
                            defaultDistance);
    lastLeftInstanceDistance = PlayerZ();
}

bool OpponentCreator::IsFree(size_t i) const {
    return opponentsList[i].gameobject && !opponentsList[i].gameobject->activeSelf();
}

std::vector<int> OpponentCreator::FreeCars() const {
    std::vector<int> free;
    for (size_t i = 0; i < opponentsList.size(); ++i)
        if (IsFree(i)) free.push_back(static_cast<int>(i));
    return free;
}

void OpponentCreator::InstantiateSideOpponent(std::vector<Opponent>& opponents, int maxOpponent,
                                              int lineNumber, bool isDefault,
                                              float defaultDistance) {
    if (static_cast<int>(opponents.size()) >= maxOpponent) return;
    int yaw = (lineNumber == 0 || lineNumber == 1) && isBiDirectionRoad ? 180 : 0;
    distance = isDefault ? defaultDistance : maxDistanceFromPlayer;
    // Only free cars are drawn; an exhausted pool refuses the spawn instead of waiting forever.
    // (Counted and then walked again rather than listed: a spawn is tried every few frames.)
    int freeCount = 0;
    for (size_t i = 0; i < opponentsList.size(); ++i) freeCount += IsFree(i) ? 1 : 0;
    if (freeCount == 0) {
        engine::Debug::LogWarning("traffic pool exhausted: no free car for lane " +
                                  std::to_string(lineNumber));
        return;
    }
    // Draws the nth free car. With free entries 1, 4 and 6 and nth at 1, entry 1 lowers nth to 0
    // and entry 4 is picked. A freeCount above 0 is what lets the loop run without an upper bound.
    int nth = engine::Random::Range(0, freeCount), pick = -1;
    for (size_t i = 0; pick < 0; ++i)
        if (IsFree(i) && nth-- == 0) pick = static_cast<int>(i);
    CreateOpponent(pick, lineNumber, PlayerZ() + distance, yaw);
}

bool OpponentCreator::CreateOpponent(int selectedOppCarNo, int lineNumber, float instancePos,
                                     int opponentYRotation) {
    // At a right density of 1 the pause begins beyond 270 m. The left lanes of a two-way road are
    // exempt, as cars spawned there don't become lastCarTransform.
    float pause = 240 + 30 * rightSideDensity;
    if (distanceFromLastCar > pause && (!isBiDirectionRoad || lineNumber >= 2)) return false;
    if (selectedOppCarNo < 0 || selectedOppCarNo >= static_cast<int>(opponentsList.size()))
        return false;
    if (LaneTakenNear(lineNumber, instancePos) || StartLaneQuiet(lineNumber)) return false;
    Opponent& o = opponentsList[static_cast<size_t>(selectedOppCarNo)];
    if (!o.gameobject) return false;
    o.transform->setPosition({RoadLanes::Centre(lineNumber), 0, instancePos});
    o.transform->setRotation(
        engine::Quaternion::Euler(0, static_cast<float>(opponentYRotation), 0));
    (lineNumber <= 1 ? state().leftOpponents : state().rightOpponents).push_back(o);
    // Takes out one copy of the lane, so a second copy still in the bag comes up later;
    // InstantiateOpponents refills the bag once it is empty.
    if (auto it = std::find(instantLine.begin(), instantLine.end(), lineNumber);
        it != instantLine.end())
        instantLine.erase(it);
    // Activated after being placed and turned, because OpponentShadowController reads the rotation
    // in OnEnable.
    o.gameobject->SetActive(true);
    if (lineNumber >= 2 || !isBiDirectionRoad) lastCarTransform = o.transform;
    return true;
}

bool OpponentCreator::StartLaneQuiet(int lineNumber) const {
    if (!isBiDirectionRoad || lineNumber > 1) return false;
    if (engine::Time::time() - startTime_ >= kQuietStartSeconds) return false;
    const engine::Transform* car = playerDrivetrain ? &playerDrivetrain->transform() : playerPos.get();
    return car && std::fabs(car->position().x - RoadLanes::Centre(lineNumber)) < kLaneTakenHalfWidth;
}

bool OpponentCreator::LaneTakenNear(int lineNumber, float z) const {
    const float x = RoadLanes::Centre(lineNumber);
    for (const auto* list : {&state().leftOpponents, &state().rightOpponents})
        for (const Opponent& o : *list) {
            if (!o.transform || !o.gameobject || !o.gameobject->activeSelf()) continue;
            const engine::Vector3 p = o.transform->position();
            if (std::fabs(p.x - x) < kLaneTakenHalfWidth && std::fabs(p.z - z) < kSpawnClearance)
                return true;
        }
    return false;
}

void OpponentCreator::DestroyOpponent(engine::GameObject* opponent) {
    if (!opponent) return;
    for (auto* list : {&state().leftOpponents, &state().rightOpponents}) {
        // Cars are matched by name, so the pool's cars need distinct names; a shared one could
        // remove another car's entry.
        auto it = std::find_if(list->begin(), list->end(), [&](const Opponent& o) {
            return o.gameobject && o.gameobject->name == opponent->name;
        });
        if (it != list->end()) list->erase(it);
    }
    opponent->SetActive(false);
}

int OpponentCreator::GetActiveOpponenetNo() const {
    return static_cast<int>(state().leftOpponents.size() + state().rightOpponents.size());
}

void OpponentCreator::BlockLeftHandSide(engine::GameObject* hittedCar) {
    if (blockInstantLeftHandSide || !isBiDirectionRoad) return;
    int lane = CalculateLineNumber(hittedCar);
    if (lane == 0 || lane == 1) StartCoroutine(BlockLeftHandSideHandler());
}

// The flag also keeps BlockLeftHandSide from starting a second wait, so another crash within the 3
// s does not extend the pause.
engine::Routine OpponentCreator::BlockLeftHandSideHandler() {
    blockInstantLeftHandSide = true;
    co_await engine::WaitForSeconds{3};
    blockInstantLeftHandSide = false;
}

int OpponentCreator::CalculateLineNumber(engine::GameObject* car) {
    if (!car) return -1;
    // The cast comes before the division, so both steps truncate: x = 6 gives 3.7, then 3, then
    // lane 1; x = 9.5 gives 7, then lane 2.
    return static_cast<int>(car->transform().position().x - 2.3f) / 3;
}

void OpponentCreator::RepositionOpponent(float d) {
    for (auto* list : {&state().leftOpponents, &state().rightOpponents})
        for (auto& o : *list)
            if (o.transform) {
                engine::Vector3 p = o.transform->position();
                o.transform->setPosition({p.x, p.y, p.z - d});
            }
    // The last car may be missing (none spawned yet, or gone with its scene).
    if (lastCarTransform && !lastCarTransform->gameObject()->activeSelf()) {
        // An active last car was already moved through its list. Only an inactive one is moved
        // here, which keeps distanceFromLastCar unchanged by the shift.
        engine::Vector3 p = lastCarTransform->position();
        lastCarTransform->setPosition({p.x, p.y, p.z - d});
    }
    // Without these shifts the player's z would fall d behind the markers, and spawns would stall
    // until that distance had been driven again.
    lastInstantDistance -= d;
    lastLeftInstanceDistance -= d;
    trafficStateMarker -= d;
}

engine::Routine OpponentCreator::ChangeTrafficState() {
    trafficStateMarker = 0;
    while (true) {
        float pz = PlayerZ();
        if (playerPos && pz > trafficStateMarker + changeTrafficStateDistance) {
            trafficStateMarker = pz;
            SharedMenuData::state().freeRideTraphicSpeed = engine::Random::Range(0.5f, 1.8f);
            // A right density above 1 draws from the lower range next, any other from the higher
            // one, so traffic tends to swing between thin and dense.
            rightSideDensity = rightSideDensity > 1 ? engine::Random::Range(0.5f, 1.2f)
                                                    : engine::Random::Range(0.9f, 1.55f);
            if (isBiDirectionRoad) {
                leftSideDensity = engine::Random::Range(0.21f, 2.0f);
                // Even the lowest draw, 0.21, gives 1.05 and so a cap of 1; the cap doesn't reach
                // 0 here.
                maxLeftOpponentNo = static_cast<int>(leftSideDensity * 5);
            } else {
                leftSideDensity = rightSideDensity;
            }
        }
        co_await engine::WaitForSeconds{10};
    }
}

void OpponentCreator::InstantiateDefaultOpponents() {
    int n = (maxLeftOpponentNo + maxRightOpponentNo) / 2;
    if (n < 1) return;
    // With both caps at 12, n is 12 and step is 21, so cars are tried at 20, 41 and on to 251 m
    // ahead. The check above prevents a division by zero.
    int step = 260 / n;
    for (int i = 0; i < n; ++i) InstantiateOpponents(true, static_cast<float>(20 + i * step));
}

// Deactivates the pool and empties both lists together, since the caps count list entries. The
// lane bag and the distance markers are kept.
void OpponentCreator::ReloadOpponents() {
    for (auto& o : opponentsList)
        if (o.gameobject) o.gameobject->SetActive(false);
    state().leftOpponents.clear();
    state().rightOpponents.clear();
}
