#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/social/EventPrizeData.h"

// Fetches the club-event prizes the server holds for the player once at start-up and offers
// them on the main menu, one window at a time.
class EventPrizeManager : public engine::Behaviour {
    ENGINE_COMPONENT(EventPrizeManager)
public:
    std::string eventPrizeObject = "EventPrizeWindow";  // the window's template
    engine::Ref<engine::GameObject> shownWindow;

    void Start() override;

private:
    engine::Routine StartRoutine();
    engine::Routine ShowRoutine(std::vector<EventPrizeData> prizes);
};
