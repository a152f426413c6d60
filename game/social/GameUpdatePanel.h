#pragma once
#include "engine/core/Behaviour.h"

// The hub's notice that the club server wants a newer game: to the store, or back out of the
// hub.
class GameUpdatePanel : public engine::Behaviour {
    ENGINE_COMPONENT(GameUpdatePanel)
public:
    bool lockClick = false;

    void btnUpdate_Click();
    void btnNoThanks_Click();
};
