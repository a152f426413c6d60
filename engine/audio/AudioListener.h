#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the scene. `volume` scales every source; `pause` holds every source.
class AudioListener : public Behaviour {
    ENGINE_COMPONENT(AudioListener)
public:
    static inline float volume = 1;
    static inline bool pause = false;
};

}  // namespace engine
