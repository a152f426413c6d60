/*
 * Drives one traffic car: it picks a speed, follows or brakes for whatever its front sensors meet,
 * changes lanes, and reacts to crashes. FixedUpdate is the hub and hands its decisions to the
 * drive train as power, brake and steer factors and to the rigidbody as drag. Lane changes run
 * over many steps through shared flags, and cars slow each other by calling setChangeLineBrake.
 * OnEnable must run first, because it calls Init, which resets all this state; the crash effects
 * run beside it as coroutines.
 */
#include "game/world/AIController.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/core/CarStatic.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/OpponentCreator.h"
#include "game/world/RaceHooks.h"
#include "game/world/RoadLanes.h"

using engine::Mathf;
using engine::Vector3;

namespace {
float Now() { return static_cast<float>(engine::Time::time()); }
CarStatic* StaticOf(engine::Transform* root) {
    return root ? root->gameObject()->GetComponentInChildren<CarStatic>(true) : nullptr;
}
}  // namespace

engine::Ref<engine::Rigidbody> AIController::Body() {
    if (!body_) body_ = GetComponent<engine::Rigidbody>();
    return body_;
}

// Runs each time the car is enabled, so a car used again starts from a fresh Init.
// needWaitForPlayer takes the old value of inited: false on the first enable, true on later ones.
void AIController::OnEnable() {
    using RC = engine::RigidbodyConstraints;
    myTransform = &transform();
    if (auto rb = Body()) rb->constraints = RC::FreezePositionY | RC::FreezeRotation;
    Init();
    needWaitForPlayer = inited;
    inited = true;
}

void AIController::Init() {
    StartCoroutine(ReAnimateOpponent());
    oppState = OpponentState::move;
    isBiDirectionalRoad =
        StaticValues::gameModeDirection == StaticValues::GameModeDirection::twoWay;
    oppTransform = &transform();
    if (!playerPos)
        if (auto* p = engine::GameObject::FindWithTag("PlayerPosition"))
            playerPos = &p->transform();
    if (!driveTrain) driveTrain = GetComponent<MasevaDriveTrain>();
    if (lightController) {
        lightController->TurnOffSignalLight();
        lightController->TurnOffUpLight();
    }
    int lane = CalculateLineNumber();
    // Lanes 0 and 1 of a two-way road share one fixed speed, 70 km/h in metres per second, so cars
    // there do not catch up with each other by their start speed. Elsewhere the range is in km/h
    // and is divided by 3.6.
    float speed = isBiDirectionalRoad && (lane == 0 || lane == 1)
                      ? 19.444445f
                      : engine::Random::Range(minCarSpeed, maxCarSpeed) / 3.6f;
    float factor = 1;
    using GM = StaticValues::GameMode;
    // The factor stays 1 when a mode has no entry here, its hook is not installed, or the hook
    // returns nothing.
    switch (StaticValues::gameMode) {
        case GM::career:
            if (RaceHooks::port().activeCareerTraffic)
                if (auto t = RaceHooks::port().activeCareerTraffic()) factor = t->masevaSpeed;
            break;
        case GM::endless:
        case GM::freeRide:
            factor = SharedMenuData::state().freeRideTraphicSpeed;
            break;
        case GM::clubEvent:
        case GM::clubLocalEvent:
            if (RaceHooks::port().activeEventTraffic)
                if (auto t = RaceHooks::port().activeEventTraffic()) factor = t->masevaSpeed;
            break;
        default:
            break;
    }
    // The cap comes after the factor: 80 km/h with a factor of 1.5 asks for 120 km/h, but a
    // maxPossibleSpeed of 100 leaves 27.8 m/s.
    maxSpeed = Mathf::Clamp(speed * factor, 0, maxPossibleSpeed / 3.6f);
    if (driveTrain) {
        driveTrain->findCrashedCar = false;
        driveTrain->brakeFactor = 0;
        driveTrain->powerFactor = 1;
        driveTrain->steerFactor = 0;
        driveTrain->SetInitialSpeeds(maxSpeed, maxSpeed);
    }
    auto rb = Body();
    if (rb) rb->isKinematic = false;
    if (crashController) crashController->SetLiveLayer();
    autoChangeLineTime = 0;
    findCrashedCar = changeLine = checkChangeLineLock = isHittedByPlayer = isCrashed = false;
    isDestroyedObject = changeLineBrake = changeLineLock = lockChangeLineBrake = false;
    // Both lane fields start on the car's own lane, so no change is pending.
    lineIndex = selectedLine = lane;
    finalXPosition = CalculateXPosition(lane);
    if (rb) {
        rb->drag = 0.1f;
        rb->mass = 1100;
    }
}

engine::Routine AIController::ReAnimateOpponent() {
    // The object to switch back on is the collider's parent, or the collider's own object when it
    // has no parent.
    engine::GameObject* body = boxCollider ? boxCollider->transform().parent()
                                                 ? boxCollider->transform().parent()->gameObject()
                                                 : boxCollider->gameObject()
                                           : nullptr;
    if (crashAnim) {
        crashAnim->setEnabled(true);
        crashAnim->Play("BackToNormalStateAfterCrash");
        co_await engine::NextFrame{};
        // The animator is tested again after the wait, since it may have been destroyed during
        // that frame.
        if (crashAnim) crashAnim->setEnabled(false);
        isDestroyedObject = false;
        co_await engine::NextFrame{};
        if (boxCollider && body) body->SetActive(true);
    } else if (body) {
        body->SetActive(true);
    }
}

int AIController::CalculateLineNumber() const {
    // Lanes are 3 units apart, with gaps between the accepted bands. x = 5 gives v = 0.9 and lane
    // 1, while x = 4 gives about 0.57, which lies between lanes 0 and 1 and returns 404. Callers
    // must expect 404; FindChangableLines offers no lane for it.
    float v = (transform().position().x - 2.3f) / 3;
    if (v < 0.22f) return 0;
    if (v >= 0.72f && v < 1.26f) return 1;
    if (v >= 1.88f && v < 2.4f) return 2;
    if (v >= 2.9f) return 3;
    return 404;
}

float AIController::CalculateXPosition(int lane) const {
    // The aim lies 0.2 beyond the centre as seen from the car. ChangeOpponentLine ends within 0.2
    // of the aim, so a car coming from x = 5 to a centre at 8 aims at 8.2 and stops steering just
    // past 8. The result depends on where the car stands when this is called.
    float centre = RoadLanes::Centre(lane);
    return centre > transform().position().x ? centre + 0.2f : centre - 0.2f;
}

int AIController::CalculateLineIndex(const engine::Transform& t) {
    // Unlike CalculateLineNumber this leaves no gaps: x = 8.5 gives 6.2, cut to 6, and integer
    // division gives lane 2.
    return static_cast<int>(t.position().x - 2.3f) / 3;
}

void AIController::FixedUpdate() {
    if (!inited || !driveTrain) return;
    auto rb = Body();
    if (!rb) return;
    float now = Now();
    // Speed variation.
    if (now > lastChangeSpeedTime + 3) {
        // The upper bound is left out, so 19 of 100 rolls change the speed. The time is noted
        // below whether or not the roll wins, which keeps the tries three seconds apart.
        if (engine::Random::Range(0, 100) >= 81) {
            driveTrain->maxSpeedForward =
                Mathf::Clamp(driveTrain->maxSpeedForward + engine::Random::Range(-5.0f, 5.0f),
                             minCarSpeed / 3.6f, std::min(maxCarSpeed, maxPossibleSpeed) / 3.6f);
        }
        lastChangeSpeedTime = now;
    }
    // Distance drag: traffic far ahead waits for the player.
    bool early = engine::Time::time() - state().raceStartTime < 20;
    if ((early || isBiDirectionalRoad) && driveTrain->brakeFactor == 0 &&
        transform().rotation().y == 0) {
        // The curve takes over almost smoothly from 0.1: at 70 it gives about 0.11, at 150 it
        // gives 0.5 and at 300 it gives 2. The distance is the one measured at the last decision.
        rb->drag =
            distanceFromPlayer <= 70 ? 0.1f : distanceFromPlayer * distanceFromPlayer / 45000.0f;
    } else if (!isBiDirectionalRoad && !early && !findCrashedCar) {
        rb->drag = 0.1f;
    }
    // Decisions come every 11th frame, and every step while changing lane or braking.
    if (engine::Time::frameCount() % 11 != frameLate && !changeLine && driveTrain->brakeFactor <= 0)
        return;
    // A car that only found a crash stops hard. One that the player hit rolls on until isCrashed
    // is set, and then brakes with less drag.
    if (findCrashedCar) {
        if (!isHittedByPlayer) {
            rb->drag = 3;
            driveTrain->brakeFactor = 1;
            driveTrain->powerFactor = 0;
        } else if (isCrashed) {
            rb->drag = 1;
            driveTrain->brakeFactor = 1;
            driveTrain->powerFactor = 0;
        }
        // Once the two numbers are equal the car leaves the crash state. The hit flag is cleared
        // only in lanes 0 and 1 of a two-way road; elsewhere a hit car keeps it, so it casts no
        // front rays and stays in the hit branch of HandleOpponentMovement.
        if (RaceHooks::StrikeNo() == RaceHooks::LifeNo()) {
            findCrashedCar = false;
            driveTrain->findCrashedCar = false;
            int lane = CalculateLineNumber();
            if (isHittedByPlayer && isBiDirectionalRoad && (lane == 0 || lane == 1)) {
                rb->isKinematic = false;
                isHittedByPlayer = false;
                rb->drag = 0.1f;
            }
        }
    } else if (!isDestroyedObject) {
        // The lane task goes first because it may set lockChangeLineBrake. Without that test, a
        // clear road ahead would make HandleOpponentMove overwrite the yielding brake with full
        // power in the same step.
        HandleChangeLineTask();
        if (!lockChangeLineBrake) HandleOpponentMove();
    }
    // Range check.
    if (!playerPos) return;
    Vector3 p = transform().position();
    float pz = playerPos->position().z;
    distanceFromPlayer = std::fabs(p.z - pz);
    if (!isDestroyedObject &&
        (p.z > pz + cameraFarView || p.z < pz - maxBackDistance || p.y < -10 || p.y > 0.3f)) {
        // Set before the call, so the creator is asked only once until the car is set up again.
        isDestroyedObject = true;
        if (OpponentCreator::instace()) OpponentCreator::instace()->DestroyOpponent(gameObject());
    }
}

// Leaves the nearest hit of the three front sensors in hitDistance, or -1 when nothing is met. A
// car hit by the player casts no rays and so reads the road as clear.
engine::Collider* AIController::CalculateHitDistance() {
    hitDistance = -1;
    lastHit_ = nullptr;
    if (isHittedByPlayer) return nullptr;
    engine::Collider* best = nullptr;
    for (auto* s : {centerFrontSensor.get(), leftFrontSensor.get(), rightFrontSensor.get()}) {
        if (!s) continue;
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(s->position(), s->forward(), hit, maxRaycastDistance,
                                     raycastlayerMask) &&
            (hitDistance < 0 || hit.distance < hitDistance)) {
            hitDistance = hit.distance;
            best = hit.collider;
        }
    }
    lastHit_ = best;
    return best;
}

// Reduces what stands ahead to a distance and a speed for HandleOpponentMovement. A speed of -1
// stands for an obstacle whose speed is unknown or that has crashed, and makes the braking depend
// on distance alone.
void AIController::HandleOpponentMove() {
    engine::Collider* hit = CalculateHitDistance();
    if (!(hitDistance > 0) || !hit) {
        HandleOpponentMovement(0, -1, false, false);
        return;
    }
    engine::GameObject* obj = hit->gameObject();
    engine::Transform* root = obj->transform().root();
    if (obj->CompareTag("Opponent")) {
        // The collider may sit deep inside the other car, while its drive train is looked up on
        // the root.
        auto* other = root->gameObject()->GetComponent<MasevaDriveTrain>();
        if (other && other->findCrashedCar) {
            // From the next decision on, the crash branch of FixedUpdate takes over; the call
            // below covers the present step.
            SetCrashedCarParams();
            HandleOpponentMovement(hitDistance, -1, false, false);
        } else {
            HandleOpponentMovement(hitDistance, other ? other->GetSpeed() : -1, false, false);
        }
        return;
    }
    if (auto* player = root->gameObject()->GetComponent<CarDriveTrain>()) {
        if (player->findCrashedCar) {
            SetCrashedCarParams();
            HandleOpponentMovement(hitDistance, -1, false, false);
        } else {
            HandleOpponentMovement(hitDistance, player->GetSpeed(), false, true);
        }
        return;
    }
    HandleOpponentMovement(hitDistance, -1, false, false);
}

// Shared by a car that sees a crash ahead and by one the player hits; SetHittedByPlayer raises its
// own flag first to tell the two apart.
void AIController::SetCrashedCarParams() {
    findCrashedCar = true;
    if (driveTrain) driveTrain->SetCrashedCarDrag();
    playerLifeNoInCrash = RaceHooks::LifeNo();
    if (OpponentCreator::instace()) OpponentCreator::instace()->BlockLeftHandSide(gameObject());
}

// Sets power, brake and drag from the gap `hitDist` and the other's speed `h`. With
// isHandlingSteer the gap is to a yielding point and not to a sensor hit, so oppState and the up
// light are left alone. Power and brake are worked out in local copies and written together at the
// end.
void AIController::HandleOpponentMovement(float hitDist, float h, bool isHandlingSteer,
                                          bool isPlayer) {
    if (!driveTrain) return;
    auto rb = Body();
    float v = driveTrain->GetSpeed();
    if (!isHandlingSteer) {
        // A car turned about the y axis that meets the player shows its up light and drives on at
        // full power. It returns early, so oppState and lastDistance keep their earlier values.
        if (transform().localRotation.y > 0 && isPlayer) {
            if (lightController) lightController->TurnOnUpLight();
            driveTrain->powerFactor = 1;
            driveTrain->brakeFactor = 0;
            return;
        }
        if (lightController) lightController->TurnOffUpLight();
    }
    float power = driveTrain->powerFactor;
    float brake = driveTrain->brakeFactor;
    auto setDrag = [&](float d) {
        if (rb) rb->drag = d;
    };
    if (isHittedByPlayer) {
        if (isCrashed) {
            power = 0;
            brake = 1;
        } else {
            brake = 0;
        }
    } else if (hitDist > 0 && hitDist < 35) {
        if (!isHandlingSteer) oppState = OpponentState::brake;
        // Braking grows as the gap shrinks and as this car is faster. With a 50 m ray, a 20 m gap,
        // v = 20 and h = 10 it is 0.6 * 10 / 21, about 0.29. An h of -1 makes the second factor 1,
        // and an h at or above v makes it 0.
        float b = (1 - hitDist / maxRaycastDistance) * Mathf::Clamp01((v - h) / (v + 1));
        // Weak braking is dropped to exactly 0, which opens the finer following rules further
        // down.
        if (b < 0.1f) b = 0;
        bool followOn = true;  // the "5 m or more" rules
        bool keepDrag = false;
        if (hitDist < 5 && isPlayer && !isHandlingSteer) {
            setDrag(5);
            driveTrain->maxSpeedForward = h - 1;
            power = 0;
            brake = 1;
            followOn = false;
        } else if (hitDist < 5 && isHandlingSteer) {
            // While yielding, the top speed is held just under the other car's, but only when this
            // car is the faster one. The drag is kept, and the rules below still choose power and
            // brake.
            if (h < v) driveTrain->maxSpeedForward = h - 1;
            keepDrag = true;
        } else if (hitDist < 5) {
            if (h > v + 5) {
                setDrag(4);
                brake = 1;
            } else if (h > v + 3) {
                setDrag(3);
                brake = 0.85f;
            } else if (h > v + 2) {
                setDrag(2);
                brake = 0.55f;
            } else {
                setDrag(0.1f);
                brake = 0.1f;
            }
            power = 0;
            followOn = false;
        }
        if (followOn) {
            if (!keepDrag) setDrag(0.1f);
            power = 0;
            brake = b;
            if (b == 0) {
                long long frame = engine::Time::frameCount();
                // Following a moving car: the throttle is corrected by whether the gap grew since
                // the last call. From 0.5 it goes to 0.65 when the gap grew, and to 0.25 when it
                // shrank or stayed the same.
                if (hitDist > 12 && h > 0) {
                    decreasePowerForce = false;
                    if (lastDistance > 0) {
                        // Ordinary decisions are 11 frames apart and pass this test. During a lane
                        // change or braking the calls come every step, and those in between coast
                        // with no power.
                        if (frame - static_cast<long long>(lastActionFrame) > 10) {
                            powerForce = Mathf::Clamp01(powerForce +
                                                        (lastDistance < hitDist ? 0.15f : -0.25f));
                            power = powerForce;
                            lastActionFrame = static_cast<float>(frame);
                        } else {
                            power = 0;
                        }
                    } else {
                        // lastDistance is 0 after a clear road, so there is no gap to compare with
                        // yet and the throttle starts at one half.
                        power = powerForce = 0.5f;
                        lastActionFrame = static_cast<float>(frame);
                    }
                } else if (hitDist >= 15) {
                    power = 0;
                    brake = 0;
                } else if (isPlayer) {
                    setDrag(1);
                    power = 0;
                    brake = 1;
                } else {
                    // The stored throttle is lowered once per approach and not on each step; the
                    // flag is released when the car again follows a moving one from more than 12
                    // m.
                    if (!decreasePowerForce) {
                        powerForce = Mathf::Clamp01(powerForce - 0.05f);
                        decreasePowerForce = true;
                    }
                    power = 0;
                    brake = 0.1f;
                }
            }
        }
    } else {
        if (!isHandlingSteer) oppState = OpponentState::move;
        power = 1;
        brake = 0;
    }
    // Kept for the next call, which compares gaps to see whether the car ahead is drawing away.
    lastDistance = hitDist;
    if (lightController) lightController->SetBrakeLight(brake);
    driveTrain->powerFactor = power;
    driveTrain->brakeFactor = brake;
}

void AIController::HandleChangeLineTask() {
    float now = Now();
    // A new change needs ten seconds since the last one, a player within 80 m along the road, and
    // a won roll.
    if (!changeLine && playerPos && now - autoChangeLineTime > 10 &&
        std::fabs(transform().position().z - playerPos->position().z) < 80 &&
        engine::Random::Range(0, changeLineChance) > wonChanceNo) {
        changeLine = true;
        autoChangeLineTime = now;
    }
    if (changeLine) {
        // Refreshed on each step of the change, so the ten seconds count from its end. When no
        // lane is free, changeLine stays set and the search is repeated on the next step.
        autoChangeLineTime = now;
        if (!checkChangeLineLock) ExecuteChangeLineTask();
    }
    // The order lets a lane chosen above be steered for in the same step, and a yield raised while
    // steering begin in that step too.
    if (changeLineLock) ChangeOpponentLine(finalXPosition);
    if (changeLineBrake) ExecuteChangeLineBrake();
}

engine::Transform* AIController::SensorToward(bool largerX) const {
    engine::Transform* l = leftSideSensor.get();
    engine::Transform* r = rightSideSensor.get();
    // With one sensor missing, the other serves both sides.
    if (!l || !r) return l ? l : r;
    // The side sensors are taken by where they stand, so that a car driving along -z checks
    // the lane it is moving into.
    bool rightIsLarger = r->position().x > l->position().x;
    return largerX == rightIsLarger ? r : l;
}

// Returns the colliders beside the sensor without the car's own, which the box can also touch. The
// list lives in sideHits_ and is refilled by the next call, so use it before calling again.
const std::vector<engine::Collider*>& AIController::SideHits(const engine::Transform& sensor,
                                                             float r) const {
    engine::Physics::OverlapBox(sensor.position(), {1.25f, 0.1f, r}, transform().rotation(), sideFound_,
                                raycastlayerMask);
    sideHits_.clear();
    for (engine::Collider* c : sideFound_)
        if (!c->transform().IsChildOf(&transform())) sideHits_.push_back(c);
    return sideHits_;
}

bool AIController::CheckOpponentSide(const engine::Transform& sensor, float r) const {
    return SideHits(sensor, r).empty();
}

std::vector<int> AIController::CalculateChangableLine(int lane) {
    FindChangableLines(lane);
    return validLines;
}

// Fills validLines with the neighbouring lanes whose side is free. On a two-way road lanes 1 and 2
// are not joined, so a car stays within 0 and 1 or within 2 and 3. A side without a sensor counts
// as taken.
void AIController::FindChangableLines(int lane) {
    validLines.clear();
    float r = sideColliderSize * 0.5f + extraSideColliderSize;
    auto clear = [&](bool largerX) {
        engine::Transform* s = SensorToward(largerX);
        return s && CheckOpponentSide(*s, r);
    };
    switch (lane) {
        case 0:
            if (clear(true)) validLines.push_back(1);
            break;
        case 1:
            if (!isBiDirectionalRoad && clear(true)) validLines.push_back(2);
            if (clear(false)) validLines.push_back(0);
            break;
        case 2:
            if (!isBiDirectionalRoad && clear(false)) validLines.push_back(1);
            if (clear(true)) validLines.push_back(3);
            break;
        case 3:
            if (clear(false)) validLines.push_back(2);
            break;
        default:
            break;
    }
}

void AIController::ExecuteChangeLineTask() {
    if (changeLineLock) return;
    lineIndex = CalculateLineNumber();
    FindChangableLines(lineIndex);
    const std::vector<int>& lanes = validLines;
    if (lanes.empty()) return;
    int target =
        lanes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lanes.size())))];
    float targetX = RoadLanes::Centre(target);
    // Kept for the whole change, so ChangeOpponentLine goes on watching the side the car is moving
    // to.
    changeLineRayPosition = SensorToward(targetX > transform().position().x);
    selectedLine = target;
    // Taken now, while the car is still in its old lane, because the side on which the 0.2 is
    // added depends on the present position.
    finalXPosition = CalculateXPosition(target);
    changeLineLock = checkChangeLineLock = true;
    if (lightController) lightController->SetSignalLight(lineIndex, target, isBiDirectionalRoad);
}

// One step of the lane change. It needs driveTrain, which FixedUpdate has checked. The target is
// read from finalXPosition after the loop, since a hit handled there may call the change off and
// move the target back.
void AIController::ChangeOpponentLine(float) {
    if (changeLineRayPosition)
        for (engine::Collider* hit : SideHits(*changeLineRayPosition, 55))
            if (CalculateValidHitedOpponent(*hit)) HandleValidHitedOpponentBrake(*hit);
    float x = transform().position().x;
    driveTrain->steerFactor = finalXPosition > x ? 1.0f : -1.0f;
    // A change that was called off ends here as well: selectedLine is then the old lane again, and
    // the flags are released once the car is back in it.
    if (std::fabs(x - finalXPosition) < 0.2f) {
        changeLineLock = checkChangeLineLock = changeLine = false;
        lineIndex = selectedLine;
        driveTrain->steerFactor = 0;
        if (lightController) lightController->TurnOffSignalLight();
    }
}

// Tells whether a car found at the side matters for the chosen lane. For the outer lanes 0 and 3
// its centre only has to lie on that side. For the inner lanes its near edge must reach over the
// lane's border: moving from 3 to 2, a car 2 wide at x = 6.5 reaches 7.5, past 6.95, and counts,
// while one at 5.3 reaches 6.3 and does not.
bool AIController::CalculateValidHitedOpponent(const engine::Collider& hit) const {
    Vector3 p = hit.transform().position();
    float x = transform().position().x;
    float w = 2;
    if (!hit.gameObject()->CompareTag("Opponent"))
        if (auto* cs = StaticOf(hit.transform().root())) w = cs->carWidth;
    switch (selectedLine) {
        case 3:
            return p.x > x;
        case 0:
            return p.x < x;
        case 2:
            return lineIndex < 2 ? p.x - w / 2 < 10.25f : p.x + w / 2 > 6.95f;
        case 1:
            return lineIndex == 0 ? p.x - w / 2 < 6.95f : p.x + w / 2 > 3.7f;
        default:
            return false;
    }
}

float AIController::OwnLength() const { return boxCollider ? boxCollider->size.z : 4.5f; }

// Aims back at the old lane but leaves changeLineLock set, so ChangeOpponentLine steers the car
// back and closes the change.
void AIController::CallOffChangeLine() {
    if (lightController) lightController->TurnOffSignalLight();
    selectedLine = lineIndex;
    finalXPosition = CalculateXPosition(lineIndex);
}

// Sorts the other car by its place along z: ahead, beside or behind. With both cars 4.5 long,
// centres more than 4.75 apart count as clear of each other. Ahead, this car slows; beside, it
// gives up the change; behind, the other car is told to slow.
void AIController::HandleValidHitedOpponentBrake(const engine::Collider& hit) {
    Vector3 p = hit.transform().position();
    engine::Transform* root = hit.transform().root();
    auto* otherAi = root->gameObject()->GetComponent<AIController>();
    float L = 4.5f;
    if (hit.gameObject()->CompareTag("Opponent")) {
        if (otherAi && otherAi->boxCollider) L = otherAi->boxCollider->size.z;
    } else if (auto* cs = StaticOf(root)) {
        L = cs->carLength;
    }
    float z = transform().position().z;
    float l = OwnLength();
    if (p.z - L / 2 > z + l / 2 + 0.25f) {
        static const std::string none;
        const std::string& playerName =
            SharedMenuData::state().selectedCar ? SharedMenuData::state().selectedCar->name : none;
        // The name is compared by its beginning, so a suffix on the object's name does not matter.
        // For the player's car the change is given up, as only other traffic is yielded to.
        if (root->gameObject()->name.rfind(playerName, 0) == 0 &&
            root->gameObject()->GetComponent<CarDriveTrain>()) {
            CallOffChangeLine();
        } else if (otherAi) {
            // The point to keep behind is the other car's tail, taken at this car's own x so that
            // the distance runs along the road.
            setChangeLineBrake(otherAi->driveTrain ? otherAi->driveTrain->GetSpeed() : 0,
                               {transform().position().x, p.y, p.z - L / 2},
                               root->gameObject()->name);
        }
        return;
    }
    if (p.z + L / 2 > z - l / 2 - 0.25f && p.z - L / 2 < z + l / 2 + 0.25f) {
        CallOffChangeLine();
        return;
    }
    if (p.z + L / 2 < z - l / 2 - 0.25f && otherAi)
        otherAi->setChangeLineBrake(driveTrain ? driveTrain->GetSpeed() : 0,
                                    {p.x, transform().position().y, z - l / 2}, gameObject()->name);
}

// Starts a yield towards `position` at the given speed. It is called by a car on itself or on the
// one behind it, and withholds HandleOpponentMove until ExecuteChangeLineBrake releases the lock.
void AIController::setChangeLineBrake(float maxMoveSpeed, const Vector3& position,
                                      const std::string& name) {
    changeLineSpeed = maxMoveSpeed;
    brakeOppName = name;
    changeLineOppTransform = position;
    changeLineBrake = true;
    lockChangeLineBrake = true;
}

void AIController::ExecuteChangeLineBrake() {
    if (oppState == OpponentState::brake) {
        lockChangeLineBrake = changeLineBrake = false;
    } else if (lockChangeLineBrake) {
        // HandleOpponentMove is withheld during a yield, so the rays are cast here. A real
        // obstacle ahead releases the lock and ordinary braking takes over.
        CalculateHitDistance();
        if (hitDistance > 0) {
            lockChangeLineBrake = false;
        } else {
            Vector3 p = transform().position();
            Vector3 front{p.x, p.y, p.z + OwnLength() / 2};
            // Passing true for isHandlingSteer keeps oppState from becoming brake, which the first
            // test above would take as the end of the yield.
            HandleOpponentMovement(Vector3::Distance(front, changeLineOppTransform),
                                   changeLineSpeed, true, false);
        }
    }
}

// Starts turning, rising drag and fading power as separate coroutines, each ending at its own
// limit, so the car comes to rest over several frames.
void AIController::CrashSimulation(float yaw) {
    if (crashController) crashController->SetCrashCarLayer();
    StartCoroutine(RotationRoutine(yaw));
    StartCoroutine(DragRoutine());
    StartCoroutine(PowerRoutine());
    if (crashAnim) {
        crashAnim->setEnabled(true);
        crashAnim->SetTrigger("crash");
    }
    if (lightController) lightController->TurnOnFlusher();
}

void AIController::PlayHorn() {
    if (!horn) return;
    // Set before each sound, so a changed sound setting holds from the next horn on.
    horn->mute = StaticValues::carSound == Setting::onOrOff::off;
    horn->Play();
}

// A car hit on its side sounds its horn; one that ran into the player from behind does not.
void AIController::SetRightCrash() {
    PlayHorn();
    CrashSimulation(-5);
}
void AIController::SetLeftCrash() {
    PlayHorn();
    CrashSimulation(5);
}
void AIController::SetBackCrash() { CrashSimulation(0); }

engine::Routine AIController::RotationRoutine(float finalYaw) {
    if (driveTrain) driveTrain->steerFactor = finalYaw < 1 ? -1.0f : 1.0f;
    engine::Quaternion target = engine::Quaternion::Euler(0, finalYaw, 0);
    // Each frame covers a share of the angle that is left, so the target is approached but not
    // met; the tolerance of 0.5 ends the loop.
    while (Mathf::Angle(transform().rotation(), target) > 0.5f) {
        transform().setRotation(Mathf::Slerp(transform().rotation(), target,
                                             static_cast<float>(engine::Time::deltaTime()) * 0.8f));
        co_await engine::NextFrame{};
    }
}

engine::Routine AIController::DragRoutine() {
    while (true) {
        // Fetched again on each pass, because the body may be gone after a wait.
        auto rb = Body();
        if (!rb || rb->drag >= 0.8f) break;
        // The goal of 2 lies above the exit limit of 0.8, so the limit is reached while the drag
        // is still climbing.
        rb->drag = Mathf::Lerp(rb->drag, 2, static_cast<float>(engine::Time::deltaTime()) * 0.85f);
        co_await engine::NextFrame{};
    }
}

engine::Routine AIController::PowerRoutine() {
    // Fading towards 0 by shares does not arrive at 0, hence the limit of 0.05.
    while (driveTrain && driveTrain->powerFactor > 0.05f) {
        driveTrain->powerFactor = Mathf::Lerp(driveTrain->powerFactor, 0,
                                              static_cast<float>(engine::Time::deltaTime()) * 0.5f);
        co_await engine::NextFrame{};
    }
}

void AIController::SetHittedByPlayer() {
    isHittedByPlayer = true;
    SetCrashedCarParams();
}

void AIController::StopOpponent() { StartCoroutine(StopOpponentRoutine()); }

engine::Routine AIController::StopOpponentRoutine() {
    // Holds the body still until Init makes it movable again.
    if (auto rb = Body()) rb->isKinematic = true;
    if (lightController) {
        lightController->TurnOffSignalLight();
        lightController->SetBrakeLight(0);
    }
    co_await engine::NextFrame{};
}

void AIController::SetOpponentMeshRenderer() { StartCoroutine(MeshRendererRoutine()); }

engine::Routine AIController::MeshRendererRoutine() {
    int layer = engine::LayerMask::NameToLayer("CrashedCar");
    // Walks the whole tree from the root with its own stack, so parts at any depth get the layer.
    std::vector<engine::Transform*> stack{transform().root()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->layer = layer;
        for (auto* c : t->children()) stack.push_back(c);
    }
    bool visible = true;
    // Blinks the meshes every 0.2 seconds until the range check in FixedUpdate marks the car as
    // destroyed.
    while (!isDestroyedObject) {
        visible = !visible;
        for (auto& r : meshRenderers)
            if (r) r->setEnabled(visible);
        co_await engine::WaitForSeconds{0.2};
    }
}

void AIController::SetCrashedOpponentColliders() { StartCoroutine(CollidersOffRoutine()); }

engine::Routine AIController::CollidersOffRoutine() {
    // The colliders stay on for the frame of the call and go off in the next; those on inactive
    // children are included.
    co_await engine::NextFrame{};
    for (auto* b : gameObject()->GetComponentsInChildren<engine::BoxCollider>(true))
        b->setEnabled(false);
}

// Removes the car only when it is changing lanes and is more than 150 ahead of the player;
// otherwise the call does nothing.
void AIController::SetOpponentCrash() {
    if (changeLine && playerPos && playerPos->position().z < transform().position().z - 150)
        engine::Object::Destroy(gameObject());
}
