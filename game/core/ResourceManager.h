#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/AssetLoader.h"
#include "game/core/UpgradeDelay.h"
#include "game/data/GameContext.h"

class UpgradeItem;

// The long-lived service on a child of the persistent object: the packaged asset lists and
// the global window templates set on it, the once-a-second watch of pending timed upgrades
// against the trusted clock, the local-notification schedule, and the host of the routines
// that must outlive a scene (scene loads and unloads, delayed destroys).
class ResourceManager : public engine::Behaviour {
    ENGINE_COMPONENT(ResourceManager)
public:
    // Asset lists (scene data).
    std::vector<AssetLoader> carBodies;
    std::vector<AssetLoader> tires;
    std::vector<AssetLoader> spoilers;
    std::vector<AssetLoader> decals;
    std::vector<AssetLoader> companyLogos;
    std::vector<AssetLoader> profilePictures;
    std::vector<AssetLoader> clubPictures;
    AssetLoader goldMedal;
    AssetLoader silverMedal;
    AssetLoader bronzeMedal;

    // Window templates (scene data).
    engine::Ref<engine::GameObject> notificationWindow;
    engine::Ref<engine::GameObject> appReviewWindow;
    engine::Ref<engine::GameObject> offerWindow;
    engine::Ref<engine::GameObject> prizeWindow;
    engine::Ref<engine::GameObject> blockWindow;
    engine::Ref<engine::GameObject> continueGameAfterCrash;
    engine::Ref<engine::GameObject> continueGameAfterTimeUp;

    // The timed-upgrade watch.
    std::vector<engine::Coroutine> unsettedUpgrades;
    std::vector<UpgradeDelay> upgradeDelays;
    std::vector<UpgradeDelay> completedUpgrades;
    float fullUpgradeCarTime = -1;
    int fullUpgradeCarId = -1;
    // The item whose waiting level the delayed-upgrade window talks about; the window may
    // outlive the menu, so it is held weakly.
    engine::Ref<UpgradeItem> selectedUpgradeItem;

    void Start() override;
    engine::Routine StartRoutine();
    void OnApplicationPause(bool paused) override;

    void StartUnsettedUpgrades();
    void ManageNotifications();
    void SetFullUpgradedCarData(int id, float time);
    engine::Routine CalcTimeToUpgrade(int index);

    // The asset of a list whose name is `name`, or null.
    static const AssetLoader* Find(const std::vector<AssetLoader>& list, const std::string& name);

    // ---- services of the garage, reached through these until it connects them ---------
    // One row of the upgrades table as the upgrade record reads it (Upgrade.LoadUpgradeById).
    struct UpgradeInfo {
        int id = 0;
        int carId = 0;
        int type = 0;  // 0 speed, 1 acceleration, 2 steering, 3 brake
        std::string upTime;
        bool isUpgraded = false;
    };

    // The finish time of a pending upgrade, or none when its text does not parse.
    static std::optional<std::chrono::system_clock::time_point> ParseFinishTime(
        const std::string& timeToUp);

private:
    // Upgrades whose finish time could not be read, logged once each.
    std::vector<int> unreadable_;
    void LogUnreadable(const UpgradeDelay& ud);

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        std::function<std::optional<UpgradeInfo>(int upId)> loadUpgrade;

        // UpgradeDelay.DoUpgrade: completes a finished upgrade.
        std::function<void(UpgradeDelay&)> doUpgrade;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
