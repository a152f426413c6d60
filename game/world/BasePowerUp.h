#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// A timed effect the player picks up: the timer and the life cycle. Its kinds hold the
// effects. Times are game time.
class BasePowerUp : public engine::Behaviour {
    ENGINE_COMPONENT(BasePowerUp)
    enum class PowerUpType { score = 0, key = 1, nitro = 2 };

    std::string powerUpHeader;
    std::string powerUpDescription;
    PowerUpType powerUpType = PowerUpType::score;
    float powerUpTime = 10;
    float remainPowerUpTime = 0;
    float startTime = 0;
    bool isActive = false;

    void Start() override {}
    void Update() override;
    virtual void ExecutePowerUpTask() {}
    virtual void PowerUp_TimeUp();

    void ApplyPowerUp();
    void DestroyPowerUp();

private:
    engine::Routine DestroyAfter(double seconds);
};
