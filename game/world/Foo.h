#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Logs the advance width of "s" in its text's font each frame (a font check).
class Foo : public engine::Behaviour {
    ENGINE_COMPONENT(Foo)
    engine::Ref<engine::Text> text;
    void Update() override;
};
