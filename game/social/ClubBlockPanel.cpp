/*
 * Wires the buttons of the blocked-player notice to a chat link, a mail draft and the way out of
 * the hub.
 */
#include "game/social/ClubBlockPanel.h"

#include "game/economy/MenuServices.h"
#include "game/net/URLManager.h"
#include "game/social/ClubMenu.h"
#include "platform/DesktopOpener.h"
#include "platform/InstalledPackages.h"

bool ClubBlockPanel::IsAppInstalled(const std::string& package) {
    return !package.empty() && platform::InstalledPackages::IsInstalled(package);
}

void ClubBlockPanel::btnTelegram_Click() {
    MenuServices::PlayClick1();
    // An empty package name counts as not installed, so the general address is opened then too.
    platform::DesktopOpener::OpenURL(IsAppInstalled(URLManager::telegramPackageName())
                                         ? URLManager::inAppTelegramAdminAccount()
                                         : URLManager::generalTelegramAdminAccount());
}

void ClubBlockPanel::ChatInMail() {
    MenuServices::PlayClick1();
    // The subject is encoded as a mail link wants it.
    platform::DesktopOpener::OpenMail(URLManager::supportMailUrl(), kMailSubject, "");
}

// Without a live hub the press does nothing.
void ClubBlockPanel::btnNoThanks_Click() {
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->LeaveHub(lockClick);
}
