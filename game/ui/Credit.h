#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/BaseMenu.h"

// The credits: a list that scrolls by itself in real time, stops while the player holds it
// (kept between `endScroll` and `startScroll`), starts again `delayTime` seconds after the last
// touch and wraps to the top once it has passed the end.
class Credit : public BaseMenu {
    ENGINE_COMPONENT(Credit)
public:
    float scroll = 1;
    engine::Ref<engine::ScrollRect> scrollRect;
    float scrollSpeed = 0.05f;
    float startScroll = 0.75f;
    float endScroll = 0.05f;
    float delayTime = 0.7f;
    float currentScrollSpeed = 0;
    float lastTouchTime = 0;
    // The close button, bound when the window starts.
    engine::Ref<engine::Button> btnClose;

    void Start() override;
    void Update() override;
    void CloseMenu() override;
    void CloseWindow();

    // The primary pointer (a touch, or the left mouse button) is held down; the input module
    // is asked unless a test or another source answers.
    static bool PointerHeld();
};
