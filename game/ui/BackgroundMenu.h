/*
 * Gives other screens access to the backdrop, its image and its fade-out.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/GameContext.h"

// The backdrop scene "BackgroundMenu" that stays open behind the race-setup screens.
class BackgroundMenu : public engine::Behaviour {
    ENGINE_COMPONENT(BackgroundMenu)
public:
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::Image> backgroundImage;
    // Returns the context's slot by reference, so Start can assign to it; the slot belongs to the
    // current context.
    static engine::Ref<BackgroundMenu>& instance() {
        return GameContext::Current().Instance<BackgroundMenu>();
    }

    void Start() override;
    void UnloadMenu();
    engine::Routine UnloadMenuHandler();
};
