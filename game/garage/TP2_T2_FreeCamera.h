#pragma once
#include "engine/core/GameObject.h"
#include "game/garage/TutorialBase.h"

// The free camera explained: a top and a bottom panel while the player turns the car round;
// its capture button takes the garage's screenshot with the panels out of the picture. Done
// once the main menu is back.
class TP2_T2_FreeCamera : public TutorialBase {
    ENGINE_COMPONENT(TP2_T2_FreeCamera)
public:
    engine::Ref<engine::GameObject> topPanel, bottomPanel;
    engine::Ref<engine::Animator> topAnim, bottomAnim;
    // Shown only while the garage can take its screenshot.
    engine::Ref<engine::GameObject> captureButton;

    void Start() override;
    void Update() override;
    void btnCapture_Click();

private:
    engine::Routine CaptureHandler();
    void ShowPanels(bool shown);
    bool capturing_ = false;
};
