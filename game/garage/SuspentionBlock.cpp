/*
 * Closes the notice on OK: names the customize menu as the top menu, starts the closing animation
 * and then destroys the object.
 */
#include "game/garage/SuspentionBlock.h"

#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/CustomizeTools.h"

void SuspentionBlock::btnOK_Click() {
    CustomizeTools::Block(0.2f);
    SharedMenuData::state().topMenuName = "CustomizeTopMenu";
    CustomizeTools::Click2();
    if (panelAnim) panelAnim->SetTrigger("deactive");
    StartCoroutine(Close());
}

engine::Routine SuspentionBlock::Close() {
    // Destroying the object at once would cut the animation off.
    co_await engine::WaitForSecondsRealtime{0.25};
    engine::Object::Destroy(gameObject());
}
