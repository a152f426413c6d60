/*
 * Opens the missions menu through the tab bar once the target is ready, as an ordinary click
 * without forceCheck, then ends the step.
 */
#include "game/garage/TP4_T1_Mission.h"

#include "game/core/SharedMenuData.h"
#include "game/garage/TopMenu_Buttons.h"

void TP4_T1_Mission::Start() { StartCoroutine(MarkActiveWhenTargetReady()); }

void TP4_T1_Mission::btnMission_Click() {
    if (finished() || !TargetReady()) return;
    if (TopMenu_Buttons* tabs = SharedMenuData::state().topMenu_Buttons.get()) tabs->btnMission_Click(false);
    Finish();
    engine::Object::Destroy(gameObject());
}
