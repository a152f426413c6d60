#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/economy/GiftWindow.h"

// The garage's gift button: one gold coin for a rewarded video, at most once every
// `timeBeforeNextGift` seconds of the trusted clock (a change of the device time does not
// move it), from career stage 3 on.
class GiftController : public engine::Behaviour {
    ENGINE_COMPONENT(GiftController)
public:
    float lastTime = 0;
    engine::Ref<engine::Text> txtTimer;
    engine::Ref<engine::GameObject> giftObject;
    engine::Ref<engine::Animator> giftAnim;
    engine::Ref<GiftWindow> giftWindow;
    engine::Ref<engine::GameObject> timerObject;
    float timeBeforeNextGift = 500;

    void Start() override;
    void Update() override;
    void btnGift_Click();

    // Seconds until the next gift on the trusted clock (negative once it is due).
    static double SecondsToGift();

private:
    void Tick();
    void ApplyGift();
};
