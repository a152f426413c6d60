#pragma once
#include <chrono>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The root of the club-event page the server publishes: the count-down to the event's close
// and the button that enters the event.
class ClubEventLogin : public engine::Behaviour {
    ENGINE_COMPONENT(ClubEventLogin)
public:
    engine::Ref<engine::Text> txtRemainTime;
    bool inited = false;
    std::chrono::system_clock::time_point finishTime{};
    // The published page says so when no event runs.
    bool noEvent = true;

    // "Finished!", already in right-to-left presentation form.
    static constexpr const char* kFinished =
        "! \u0647\uFEAA\uFEF4\uFEB3\u0631 \u0645\uFE8E\uFEE4\uFE97\uFE8D \uFEEA\uFE91";

    void SetRemainTime(std::chrono::system_clock::time_point finish);
    void Update() override;
    void btnLogin_Click();

    // "hh:mm:ss" (hours past 24 kept) of the seconds left; empty when none are left.
    static std::string RemainText(double seconds);
};
