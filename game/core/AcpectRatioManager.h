#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// Chooses the name of the device's aspect ratio from a table of named ratios (the nearest one,
// the earlier on equal distances) and keeps it in StaticValues.aspectRatio, which picks the
// scene variants from then on.
class AcpectRatioManager : public engine::Behaviour {
    ENGINE_COMPONENT(AcpectRatioManager)
public:
    struct AspectRatio {
        std::string name;
        float ratio = 0;
    };

    float screenAspectRatio = 0;
    std::string deviceAspectRatioName;
    std::vector<AspectRatio> aspectRatio;

    void Start() override;
    void FindAspectRatio();
    float GetRatioDistance(const AspectRatio& aspect) const;

    // The main camera's aspect: the camera fills the screen.
    static float MainCameraAspect();
};
