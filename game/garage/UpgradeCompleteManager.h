#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The garage's watcher of finished timed upgrades: once a second, while the resource manager
// holds finished upgrades not yet announced, it queues the completed-upgrade window.
class UpgradeCompleteManager : public engine::Behaviour {
    ENGINE_COMPONENT(UpgradeCompleteManager)
public:
    float lastCheckingTime = 0;
    std::string upgradeCompletedWindow = "UpgradeCompletedWindow";

    void Start() override;
    void Update() override;
    bool ExistActive_UpgradeCompleteWindow() const;
};
