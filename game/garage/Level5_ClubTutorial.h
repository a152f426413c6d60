#pragma once
#include "engine/core/GameObject.h"
#include "game/garage/TutorialBase.h"

// Past level 4, once: an overlay over the main menu that points at the clubs and takes the
// player to the club hub. It waits until the main menu is up with no tutorial step and no
// pop-up window on screen or queued.
class Level5_ClubTutorial : public TutorialBase {
    ENGINE_COMPONENT(Level5_ClubTutorial)
public:
    engine::Ref<engine::GameObject> rootObject;

    void Awake() override;
    void Start() override;
    void btnClub_Click();

    // The main menu is up, no step is on screen and no window is queued or shown.
    static bool MayShow();

private:
    engine::Routine ShowWhenFree();
    bool shown_ = false;
    bool done_ = false;
};
