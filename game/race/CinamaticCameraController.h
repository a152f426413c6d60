#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows a row of cameras one after another, `time` seconds of game time each; the last one
// stays on.
class CinamaticCameraController : public engine::Behaviour {
    ENGINE_COMPONENT(CinamaticCameraController)

    std::vector<engine::Ref<engine::GameObject>> cinematicCameras;
    float time = 1;

    void Start() override { StartCoroutine(Show()); }

private:
    engine::Routine Show() {
        for (size_t i = 0; i < cinematicCameras.size(); ++i) {
            if (cinematicCameras[i]) cinematicCameras[i]->SetActive(true);
            if (i > 0 && cinematicCameras[i - 1]) cinematicCameras[i - 1]->SetActive(false);
            co_await engine::WaitForSeconds{time};
        }
    }
};
