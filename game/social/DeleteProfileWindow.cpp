#include "game/social/DeleteProfileWindow.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/CloudSave.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"

void DeleteProfileWindow::Start() {
    instance() = this;
    SetMenuName("DeleteAccWindow", false);
    if (!blockWindow)
        if (ResourceManager* rm = GameManager::state().resourceManager.get()) blockWindow = rm->blockWindow;
    InputConfirm_TextChanged();
}

void DeleteProfileWindow::InputConfirm_TextChanged() {
    if (btnConfirm) btnConfirm->setInteractable(txtConfirmField && txtConfirmField->text() == kConfirmWord);
}

bool DeleteProfileWindow::Waiting() const { return waitPanel && waitPanel->activeSelf(); }
bool DeleteProfileWindow::Deleted() const { return exitGamePanel && exitGamePanel->activeSelf(); }

void DeleteProfileWindow::btnConfirm_Click() {
    if (!txtConfirmField || txtConfirmField->text() != kConfirmWord) {
        if (btnConfirm) btnConfirm->setInteractable(false);
        return;
    }
    if (Waiting() || Deleted() || closing_) return;
    if (panelAnim) panelAnim->setEnabled(false);
    MenuServices::SetActive(defaultPanel, false);
    MenuServices::SetActive(waitPanel, true);
    // The cloud save answers every deletion, signed in or not; without one there is nothing
    // that could delete, which is a failure too.
    if (CloudSave* cloud = CloudSave::instance().get()) {
        cloud->DeleteSavedGame(kSavedGameName);
    } else {
        engine::Debug::LogWarning("account deletion: no cloud save service");
        OnDeleteFailed();
    }
}

void DeleteProfileWindow::btnQuitGame_Click() { engine::Application::Quit(); }

void DeleteProfileWindow::CloseMenu() {
    // Not while the deletion runs, and not after it: the database is gone, quitting is the way on.
    if (Waiting() || Deleted()) return;
    CloseWindow();
}

void DeleteProfileWindow::CloseWindow() {
    if (closing_) return;
    if (StaticValues::blocked && blockWindow) {
        engine::GameObject* again = engine::Instantiate(blockWindow.get());
        again->tag = "BlockWindow";
    }
    MenuServices::BlockClicks(0.2f);
    StartCoroutine(Closing(true));
}

void DeleteProfileWindow::OnAccountDeleted() {
    MenuServices::SetActive(waitPanel, false);
    MenuServices::SetActive(exitGamePanel, true);
    StartCoroutine(Closing(false));
}

void DeleteProfileWindow::OnDeleteFailed() {
    MenuServices::SetActive(waitPanel, false);
    if (deleteAccountFailedWindow) engine::Instantiate(deleteAccountFailedWindow.get());
    StartCoroutine(Closing(true));
}

engine::Routine DeleteProfileWindow::Closing(bool destroy) {
    closing_ = destroy;
    MenuServices::PlayClick1();
    if (panelAnim) {
        panelAnim->setEnabled(true);
        panelAnim->SetTrigger("deactive");
    }
    co_await engine::WaitForSeconds{0.25};
    if (destroy) engine::Object::Destroy(gameObject());
    else MenuServices::SetActive(defaultPanel, false);
    // The profile is on top again, unless a window opened since (the failure notice, the
    // blocked-account notice) has taken the top; the back key then still reaches that one.
    if (SharedMenuData::state().topMenuName == menuName) SharedMenuData::state().topMenuName = "ProfileMenu";
}
