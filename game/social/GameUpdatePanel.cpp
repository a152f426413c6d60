/*
 * Sends the player to the store page or out of the hub; a press on the update button is ignored
 * while lockClick is set.
 */
#include "game/social/GameUpdatePanel.h"

#include "game/economy/MenuServices.h"
#include "game/net/URLManager.h"
#include "game/social/ClubMenu.h"
#include "platform/DesktopOpener.h"

void GameUpdatePanel::btnUpdate_Click() {
    if (lockClick) return;
    MenuServices::PlayClick1();
    const std::string page = URLManager::generalKorvandTrafficStoreUrl();
    // An empty address opens nothing.
    if (!page.empty()) platform::DesktopOpener::OpenURL(page);
}

void GameUpdatePanel::btnNoThanks_Click() {
    // The hub leaves once, however often the button is pressed.
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->LeaveHub(lockClick);
}
