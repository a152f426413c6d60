#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// A looping horn sound, optionally looping a section of its clip.
class HornControllerA : public engine::Behaviour {
    ENGINE_COMPONENT(HornControllerA)

    engine::Ref<engine::AudioSource> horn;
    bool repeat = false;
    float repeatPoint = 0, reapetEnd = 0;

    void Start() override {
        if (horn) horn->Play();
    }
    void Update() override {
        if (!horn) return;
        // The source keeps its own play position; a section loop starts the clip again.
        if (repeat && horn->time() > reapetEnd) horn->Play();
        if (!horn->isPlaying()) horn->Play();
    }
};
