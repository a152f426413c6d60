#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

// Makes a screen's canvas match the screen's height on "18.5-9" screens and its width on
// every other chosen ratio; before a ratio is chosen the scaler is left as it is.
class CanvasScalerSetter : public engine::Behaviour {
    ENGINE_COMPONENT(CanvasScalerSetter)
public:
    engine::Ref<engine::CanvasScaler> canvasScaler;

    void Awake() override;
};
