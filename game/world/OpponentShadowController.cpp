/*
 * Chooses the shadow each time the object is enabled, so a car has to be turned before it is
 * activated.
 */
#include "game/world/OpponentShadowController.h"

#include "game/world/RaceHooks.h"

void OpponentShadowController::OnEnable() {
    auto day = RaceHooks::LevelDayShadow();
    if (!day) return;  // no race level in this scene
    auto show = [](engine::Ref<engine::GameObject>& o, bool on) {
        if (o) o->SetActive(on);
    };
    if (!*day) {
        show(dayShadow, false);
        show(dayShadowReverse, false);
        show(nightShadow, true);
        return;
    }
    show(nightShadow, false);
    // A yaw of 180 gives a y above 0, a yaw of 0 doesn't.
    bool backward = transform().root()->localRotation.y > 0;
    show(dayShadowReverse, backward);
    show(dayShadow, !backward);
}
