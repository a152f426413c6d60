#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

// A frame-rate count: once a second the frames of the last second are kept in `fps` (the
// label that showed it belongs to an immediate-mode interface this engine does not have).
class Move : public engine::Behaviour {
    ENGINE_COMPONENT(Move)
    int fps = 0;
    int frames = 0;
    double since = 0;

    void Update() override {
        ++frames;
        double now = engine::Time::realtimeSinceStartup();
        if (now - since >= 1) {
            fps = frames;
            frames = 0;
            since = now;
        }
    }
};
