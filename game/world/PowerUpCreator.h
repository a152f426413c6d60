#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/GameContext.h"

class BasePowerUp;

// The race's power-up service: hangs a power-up behind a traffic car and keeps the record of
// the active one.
//
// Placement (the game's rule): after every `placementDistance` metres the player drives, while
// no power-up waits on the road or runs, one of `powerUps` (chosen at random) is hung behind the
// nearest traffic car driving the player's way between `minCarDistance` and `maxCarDistance`
// metres ahead; a record whose `createWhenAnotherPowerUpExist` is set may also come while one
// runs. With no such car the placement is tried again every frame.
class PowerUpCreator : public engine::Behaviour {
    ENGINE_COMPONENT(PowerUpCreator)
    class PowerUp {
    public:
        engine::Ref<engine::GameObject> gameObject;  // the template
        bool createWhenAnotherPowerUpExist = false;
        int instantiateAfterTileCount = 1;
    };

    engine::Ref<engine::Transform> playerPos;
    static engine::Ref<PowerUpCreator>& instance() {
        return GameContext::Current().Instance<PowerUpCreator>();
    }
    std::vector<PowerUp> powerUps;
    int activePowerUpNo = -1;
    engine::Ref<engine::GameObject> activePowerUp;
    int tileNo = 0;
    int lastPowerUpTile = -1;
    float placementDistance = 1200;
    float minCarDistance = 60;
    float maxCarDistance = 160;
    // Metres the player has driven, continuous across shifts of the floating origin.
    float travelled = 0;

    void Start() override;
    void Update() override;

    engine::GameObject* CreatePowerUpObject(engine::GameObject* trafficCar, engine::GameObject* powerUp);
    // Forgets the active power-up when it is the one named (or when none is named), and notes
    // the stretch of road where a power-up ended.
    void DeactivePowerUp(const BasePowerUp* powerUp = nullptr);
    void DestroyActivePowerUp();

private:
    void TryPlacement();
    float lastZ_ = 0;
    bool hasLastZ_ = false;
    float lastPlacement_ = 0;
    engine::Ref<BasePowerUp> running_;
};
