/*
 * Takes the failure notice down: the OK button and CloseMenu share one path, which closing_ lets
 * run a single time.
 */
#include "game/social/DeleteAccountFailedWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"
#include "game/economy/MenuServices.h"

void DeleteAccountFailedWindow::Start() { SetMenuName("DeleteProfileMenu", false); }

void DeleteAccountFailedWindow::btnOK_Click() {
    if (closing_) return;
    closing_ = true;
    StartCoroutine(Close());
}

void DeleteAccountFailedWindow::CloseMenu() { btnOK_Click(); }

engine::Routine DeleteAccountFailedWindow::Close() {
    MenuServices::BlockClicks(0.2f);
    MenuServices::PlayClick1();
    SharedMenuData::state().topMenuName = "ProfileMenu";
    MenuServices::Trigger(panelAnim, "deactive");
    // Gives the animation triggered above a quarter of a second to show before the object goes.
    co_await engine::WaitForSeconds{0.25};
    engine::Object::Destroy(gameObject());
}
