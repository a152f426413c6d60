#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/ui/PersianText.h"

class UpgradeItem;

// The countdown of an upgrade item's waiting level, shown while its delay panel is: the time
// left on the trusted clock and the gold price of finishing it now, refreshed once a second.
class TimeToUpgradeCalculate : public engine::Behaviour {
    ENGINE_COMPONENT(TimeToUpgradeCalculate)
public:
    float t = 0;
    engine::Ref<ResourceManager> rm;
    engine::Ref<UpgradeItem> upgradeItem;
    engine::Ref<PersianText> pt;
    engine::Ref<engine::Text> lblUpNowCost;
    float totalTimeToUp = 0;
    double tToUp = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Seconds left of the item's waiting level (0 once its time has passed).
    double TimeToUpgrade() const;
    int CalculateUpgradeNowCost() const;

    // Seconds left until the stored finish time, on the trusted clock; 0 once it has passed
    // (or when the text does not read).
    static double SecondsLeft(const std::string& upTime);
    // One gold coin per started quarter hour left, at least 1 and at most 200.
    static int UpgradeNowCost(double secondsLeft);
    // The countdown as shown: "ss:m  ثانیه" (seconds of the minute with two digits, then the
    // whole minutes).
    static std::string CountdownText(double secondsLeft);

private:
    void ShowCountdown();
};
