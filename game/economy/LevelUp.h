#pragma once
#include <functional>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// The window shown when experience has raised the level: it pays gold coins equal to the new
// level as it opens, then animates the level count.
class LevelUp : public BaseMenu, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(LevelUp)
public:
    int level = 0;
    engine::Ref<engine::Text> levelText;
    // A template text with a lower-case "x" where the level goes.
    engine::Ref<PersianText> labelText;
    std::string labelTemplate;
    engine::Ref<engine::Text> prizeValue;
    engine::Ref<engine::Animator> messageAnimator;
    engine::Ref<engine::Animator> levelUPAnimator;
    engine::Ref<engine::GameObject> skipAnim;
    engine::Ref<engine::GameObject> mainWindow;
    engine::Ref<engine::Animator> panelAnim;
    int prize = 0;

    void Start() override;
    // Animation events.
    void LevelBarCompleted();
    void AnimationCompleted();
    bool OnAnimationEvent(const std::string& functionName) override;

    void GetPrize();
    void CloseWindow();
    void CloseMenu() override { CloseWindow(); }

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        std::function<void(int, bool)> setGoldCoinNumber;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
