#pragma once
#include "engine/core/Behaviour.h"

// A second, simpler pause button: it opens the pause menu without any check or sound.
class PauseButtonHandler : public engine::Behaviour {
    ENGINE_COMPONENT(PauseButtonHandler)

    void btnPause_Clicked();
};
