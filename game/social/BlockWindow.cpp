#include "game/social/BlockWindow.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/net/URLManager.h"
#include "platform/DesktopOpener.h"

void BlockWindow::Start() {
    SetMenuName("BlockWindow", false);
    // The notice stays over every scene until the server lifts the block.
    engine::Object::DontDestroyOnLoad(gameObject());
    MenuServices::SetText(txtUserName, StaticValues::username);
    MenuServices::SetText(txtUserId, StaticValues::userStringId);
}

void BlockWindow::ChatInTelegram() { platform::DesktopOpener::OpenURL(URLManager::generalTelegramAdminAccount()); }

std::string BlockWindow::MailLink() {
    return platform::DesktopOpener::MailToUrl(URLManager::supportMailUrl(), kMailSubject, "");
}

void BlockWindow::ChatInMail() {
    platform::DesktopOpener::OpenMail(URLManager::supportMailUrl(), kMailSubject, "");
}

void BlockWindow::btnDeleteAccount_Click() {
    if (closing_) return;
    if (deleteAccountWindow) engine::Instantiate(deleteAccountWindow.get());
    CloseWindow();
}

void BlockWindow::ExitGame() { engine::Application::Quit(); }

void BlockWindow::CloseWindow() {
    if (closing_) return;
    closing_ = true;
    // The tag goes at once: the deletion window or the server client may raise a new notice
    // before this one is gone.
    gameObject()->tag = "Untagged";
    StartCoroutine(Close());
}

engine::Routine BlockWindow::Close() {
    MenuServices::Trigger(panelAnim, "deactive");
    SharedMenuData::state().topMenuName = "MainMenu";
    co_await engine::WaitForSeconds{0.25};
    engine::Object::Destroy(gameObject());
}
