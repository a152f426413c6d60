/*
 * Update adds up the metres driven from the player marker's z and, once placementDistance has
 * passed since the last placement, calls TryPlacement. That draws a template, finds a traffic car
 * ahead and has CreatePowerUpObject attach a copy to it. The copy and its index are kept in
 * activePowerUp and activePowerUpNo, and that record holds back later placements until it is
 * cleared.
 */
#include "game/world/PowerUpCreator.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Random.h"
#include "game/world/AIController.h"
#include "game/world/BasePowerUp.h"
#include "game/world/OpponentCreator.h"

void PowerUpCreator::Start() { instance() = this; }

// Records the new object but not its index, so the caller sets activePowerUpNo itself. Returns
// null, with the record untouched, when either argument is missing.
engine::GameObject* PowerUpCreator::CreatePowerUpObject(engine::GameObject* trafficCar,
                                                        engine::GameObject* powerUp) {
    if (!trafficCar || !powerUp) return nullptr;
    auto* ai = trafficCar->GetComponent<AIController>();
    float L = ai && ai->boxCollider ? ai->boxCollider->size.z : 4.5f;
    engine::Debug::Log("Create Shod for: " + trafficCar->name);
    engine::GameObject* made = engine::Instantiate(powerUp, &trafficCar->transform());
    // A car turned half round has its local +z pointing back down the road, so the offset changes
    // sign to stay on the same side. With L = 4.5 the offset is 17.25 for such a car and -17.25
    // otherwise.
    bool backward = trafficCar->transform().localRotation.y > 0;
    made->transform().localPosition = backward ? engine::Vector3(0, 0.7f, L / 2 + 15)
                                               : engine::Vector3(0, 0.7f, -15 - L / 2);
    made->transform().localRotation = engine::Quaternion::identity();
    activePowerUp = made;
    return made;
}

void PowerUpCreator::DeactivePowerUp(const BasePowerUp* powerUp) {
    // A power-up that ends clears the record only when the record is that power-up: an older
    // one running out must not forget a newer one.
    if (!powerUp || !activePowerUp || activePowerUp == powerUp->gameObject()) {
        activePowerUpNo = -1;
        activePowerUp = nullptr;
    }
    float z = playerPos ? playerPos->position().z : 0;
    // The stretch is 600 m long and the division is cut to a whole number, so z = 1500 gives 2.
    lastPowerUpTile = static_cast<int>(z / 600);
}

// Unlike DeactivePowerUp, this destroys the object too and clears the record whichever power-up it
// names.
void PowerUpCreator::DestroyActivePowerUp() {
    if (activePowerUp) engine::Object::Destroy(activePowerUp.get());
    activePowerUpNo = -1;
    activePowerUp = nullptr;
    float z = playerPos ? playerPos->position().z : 0;
    lastPowerUpTile = static_cast<int>(z / 600);
}

void PowerUpCreator::Update() {
    if (!playerPos) {
        if (auto* p = engine::GameObject::FindWithTag("PlayerPosition")) playerPos = &p->transform();
        return;
    }
    float z = playerPos->position().z;
    // The first sample only sets lastZ_, so the starting position is not counted as distance
    // driven.
    if (hasLastZ_) {
        float dz = z - lastZ_;
        // A jump back by whole map parts is the floating origin, not driving.
        if (dz > -100) travelled += std::max(0.0f, dz);
    }
    // Stored after a jump as well, so the next frame measures from the shifted position.
    lastZ_ = z;
    hasLastZ_ = true;
    // lastPlacement_ moves only on success, so a failed attempt stays due. A placement at 1230 m
    // makes the next one due at 2430 m.
    if (travelled - lastPlacement_ >= placementDistance) TryPlacement();
}

void PowerUpCreator::TryPlacement() {
    if (powerUps.empty() || !OpponentCreator::instace()) return;
    // One left waiting on a traffic car that went back to the pool is taken off the road.
    if (activePowerUp && !activePowerUp->activeInHierarchy()) {
        auto* p = activePowerUp->GetComponent<BasePowerUp>();
        // A running power-up stays on the record even while its object is inactive.
        if (!p || !p->isActive) {
            engine::Object::Destroy(activePowerUp.get());
            activePowerUp = nullptr;
            activePowerUpNo = -1;
        }
    }
    // A power-up that waits on the road, or one that runs, holds the next one back.
    bool running = false;
    if (activePowerUp)
        if (auto* p = activePowerUp->GetComponent<BasePowerUp>()) running = p->isActive;
    // Drawn before the hold-back test because the chosen record's own flag decides whether it may
    // join a running one.
    int pick = engine::Random::Range(0, static_cast<int>(powerUps.size()));
    const PowerUp& record = powerUps[static_cast<size_t>(pick)];
    if (activePowerUp && !(running && record.createWhenAnotherPowerUpExist)) return;
    if (!record.gameObject) return;
    float pz = playerPos->position().z;
    engine::GameObject* best = nullptr;
    float bestGap = 1e9f;
    // The nearest car inside the window wins: with limits 60 and 160, gaps of 50, 90 and 140 pick
    // the car at 90.
    for (const Opponent& o : OpponentCreator::state().rightOpponents) {
        if (!o.gameobject || !o.gameobject->activeInHierarchy()) continue;
        float gap = o.transform->position().z - pz;
        if (gap >= minCarDistance && gap <= maxCarDistance && gap < bestGap) {
            bestGap = gap;
            best = o.gameobject.get();
        }
    }
    // On a one-way road the left lanes drive the player's way too, so their cars compete against
    // the same bestGap.
    if (!OpponentCreator::instace()->isBiDirectionRoad)
        for (const Opponent& o : OpponentCreator::state().leftOpponents) {
            if (!o.gameobject || !o.gameobject->activeInHierarchy()) continue;
            float gap = o.transform->position().z - pz;
            if (gap >= minCarDistance && gap <= maxCarDistance && gap < bestGap) {
                bestGap = gap;
                best = o.gameobject.get();
            }
        }
    if (!best) return;
    CreatePowerUpObject(best, record.gameObject.get());
    activePowerUpNo = pick;
    lastPlacement_ = travelled;
}
