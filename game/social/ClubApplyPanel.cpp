/*
 * Runs the club hub's dialog by switching its frames and bodies on and off, one body at a time. A
 * Show method first resets the dialog to the frame without a close button and no body, then turns
 * on what it needs. The button handlers act through the hub, the stored member item or the hub's
 * hooks, and most of them then hide the dialog. Hooks may be unset, so each is tested before it is
 * called.
 */
#include "game/social/ClubApplyPanel.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Prefabs.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CarGarageMenu.h"
#include "game/garage/GraffitiMenu.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMemberItem.h"
#include "game/social/ClubMenu.h"
#include "game/social/MyClubPanel.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) { MenuServices::SetActive(go, shown); }

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

std::string Lowered(std::string type) {
    // The unsigned char parameter matters: tolower is undefined for negative char values, which
    // bytes beyond ASCII can be.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type;
}

bool IsSilver(const std::string& type) { return Lowered(type) == "silver"; }

// What the player holds of the coin a further play is priced in: silver, keys, else gold.
int BalanceIn(const std::string& type) {
    const std::string coin = Lowered(type);
    if (coin == "silver") return StaticValues::silverCoinNo;
    if (coin == "key") return StaticValues::keyNumber;
    // An unknown or empty coin name counts as gold, so an unset price-type hook is checked against
    // the gold balance.
    return StaticValues::goldCoinNo;
}

}  // namespace

void ClubApplyPanel::Reset() {
    Show(panelWithoutCloseButton, true);
    Show(panelWithCloseButton, false);
    // ShownBody walks the same list. A new body belongs in both, or it would stay visible under
    // the next one and never be reported.
    for (auto* body : {&userWantToRemovePanel, &adminWantToRemovePanel, &adminWantToRemoveUserPanel, &levelIsLowPanel,
                       &carLimitPanel, &clubRemovedPanel, &createLocalEventPanel, &underestandPanel,
                       &eventEnterCoinPanel, &localEventEnterCoinPanel})
        Show(*body, false);
}

void ClubApplyPanel::ShowBody(const engine::Ref<engine::GameObject>& body) {
    Reset();
    Show(body, true);
}

engine::GameObject* ClubApplyPanel::ShownBody() const {
    // Reads each body's own active flag, not whether its parents are visible, so a body still
    // counts as shown after the dialog around it has been hidden.
    for (auto* body : {&userWantToRemovePanel, &adminWantToRemovePanel, &adminWantToRemoveUserPanel, &levelIsLowPanel,
                       &carLimitPanel, &clubRemovedPanel, &createLocalEventPanel, &underestandPanel,
                       &eventEnterCoinPanel, &localEventEnterCoinPanel})
        if (*body && (*body)->activeSelf()) return body->get();
    return nullptr;
}

void ClubApplyPanel::Hide() {
    // With a hub, the object it registers as the dialog is switched off; without one, this
    // component's own object is.
    if (ClubMenu* hub = ClubMenu::instance().get())
        Show(hub->applyChangePanel, false);
    else
        gameObject()->SetActive(false);
}

void ClubApplyPanel::ShowAdminWantToRemoveUser(ClubMemberItem* item) {
    // Kept until the OK button, which removes this member; the item is tested again there before
    // use.
    memberItem = item;
    ShowBody(adminWantToRemoveUserPanel);
}

void ClubApplyPanel::ShowUnderstandPanel(const std::string& message, bool action) {
    // Remembered for btnClose_ClicK: true makes closing the notice also leave through the hub's
    // back button.
    needAction = action;
    ShowBody(underestandPanel);
    MenuServices::SetText(txtUnderstandMessage, message);
}

void ClubApplyPanel::ShowCarLimitPanel() {
    if (CameraManager* cameras = GameManager::state().cameraManager.get()) cameras->SetCameraPosition("MainMenu", false);
    ShowBody(carLimitPanel);
}

void ClubApplyPanel::ShowEventEnterCoinPanel(const std::string& coinMessage) {
    Reset();
    // Reset has just chosen the frame without a close button, so the swap has to come after it.
    Show(panelWithoutCloseButton, false);
    Show(panelWithCloseButton, true);
    Show(eventEnterCoinPanel, true);
    const auto& h = ClubMenu::hooks();
    const bool silver = h.extraPlayCoinType && IsSilver(h.extraPlayCoinType());
    ShowImage(imgSilver, silver);
    ShowImage(imgGold, !silver);
    // A price of 3 reads "×3"; without the hook it reads "×0".
    MenuServices::SetText(txtCoinCount, "×" + std::to_string(h.extraPlayCoinNo ? h.extraPlayCoinNo() : 0));
    MenuServices::SetText(txtEventEnterCoinMessage, MenuServices::Replace(kEventEnterCoinMessage, "X", coinMessage));
}

void ClubApplyPanel::ShowLocalEventEnterCoinPanel(CoinType coinType, int amount) {
    Reset();
    Show(panelWithoutCloseButton, false);
    Show(panelWithCloseButton, true);
    Show(localEventEnterCoinPanel, true);
    const bool silver = coinType == CoinType::silver;
    ShowImage(imgLocalSilver, silver);
    ShowImage(imgLocalGold, !silver);
    // The amount appears twice: 50 silver gives "×50" beside the coin image and "50 سکه نقره" in
    // place of the X in the sentence.
    const std::string price = std::to_string(amount) + (silver ? " سکه نقره" : " سکه طلا");
    MenuServices::SetText(txtLocalCoinCount, "×" + std::to_string(amount));
    MenuServices::SetText(txtLocalEventEnterCoinMessage, MenuServices::Replace(kLocalEventEnterCoinMessage, "X", price));
}

// ---- buttons ------------------------------------------------------------------------------------

void ClubApplyPanel::btnUserWantToRemove_OK_Click() {
    MenuServices::PlayClick1();
    if (ClubMenu* hub = ClubMenu::instance().get())
        if (hub->myClubScript) hub->myClubScript->ApplyDeleteUser();
    Hide();
}

// Both leave confirmations end in the same call, ApplyDeleteUser on the hub's club panel; only
// their bodies differ.
void ClubApplyPanel::btnAdminWantToRemoveClub_OK_Click() { btnUserWantToRemove_OK_Click(); }

void ClubApplyPanel::btnAdminWantToRemoveUser_OK_Click() {
    MenuServices::PlayClick1();
    if (memberItem) memberItem->ApplyDeleteUser();
    Hide();
}

void ClubApplyPanel::btnGotoGarage_Click() {
    MenuServices::PlayClick1();
    CarGarageMenu* garage = CarGarageMenu::instance().get();
    // Without a garage menu nothing is torn down, and the player stays in the club.
    if (garage == nullptr || lockGarage_) return;
    // Set before the scene calls, so a second press cannot load the menus twice.
    lockGarage_ = true;
    const auto& h = ClubMenu::hooks();
    if (h.releaseActiveEvent) h.releaseActiveEvent();
    StaticValues::gameMode = StaticValues::GameMode::endless;
    // The club is marked as not loaded because its scene is unloaded below.
    ClubData::state().userClubLoaded = false;
    if (garage->camera) garage->camera->SetActive(true);
    if (engine::GameObject* car = SharedMenuData::state().selectedCar.get()) car->SetActive(true);
    if (const Car* car = SharedMenuData::GetSelectedCar())
        if (GraffitiMenu* graffiti = SharedMenuData::state().graffitiMenu.get()) graffiti->SetMenu(*car);
    // The menu scenes are added to those already open, hence the explicit unloading of the
    // background and club scenes afterwards.
    SceneManagerPro::LoadSceneAsync("TopMenu_Buttons", engine::LoadSceneMode::Additive);
    SceneManagerPro::LoadSceneAsync("MainMenu", engine::LoadSceneMode::Additive);
    SceneManagerPro::UnloadScene("BackgroundMenu");
    SceneManagerPro::UnloadScene("ClubMenu");
}

void ClubApplyPanel::btnClubRemoved_OK_Click() {
    MenuServices::PlayClick1();
    ClubMenu* hub = ClubMenu::instance().get();
    if (hub == nullptr) return;
    // The dialog goes with the notice, so the way back is not covered by it.
    Hide();
    // With the right panel missing or hidden, the player goes back through the hub; otherwise the
    // last selected club item is selected again.
    if (!hub->rightPanel || !hub->rightPanel->activeSelf())
        hub->btnBack_Click();
    else
        hub->SetSelectedClubItem(hub->lastSelectedItem, false, true);
}

void ClubApplyPanel::btnPayClubEvent_Click() {
    MenuServices::PlayClick1();
    const auto& h = ClubMenu::hooks();
    const int price = h.extraPlayCoinNo ? h.extraPlayCoinNo() : 0;
    const int balance = BalanceIn(h.extraPlayCoinType ? h.extraPlayCoinType() : std::string());
    // The comparison is strict, so a balance of 3 covers a price of 3. With 2, the
    // not-enough-coins window opens and the dialog stays up. Nothing is deducted in this method.
    if (balance < price) {
        if (engine::Prefabs::Has(noCoinWindow)) engine::Prefabs::Instantiate(noCoinWindow);
        return;
    }
    if (h.startEventRace) h.startEventRace();
    Hide();
}

void ClubApplyPanel::btnClose_ClicK() {
    MenuServices::PlayClick1();
    // Copied and cleared before the dialog hides, so the request to go back is used up by one
    // press and does not carry over to a later close.
    const bool back = needAction;
    needAction = false;
    Hide();
    if (back)
        if (ClubMenu* hub = ClubMenu::instance().get()) hub->btnBack_Click();
}

void ClubApplyPanel::btnCreateLocalEvent_Click() {
    MenuServices::PlayClick1();
    if (ClubMenu::hooks().applyCreateLocalEvent) ClubMenu::hooks().applyCreateLocalEvent();
    Hide();
}

void ClubApplyPanel::btnJoinToLocalEvent_Click() {
    MenuServices::PlayClick1();
    if (ClubMenu::hooks().applyEnterToLocalEvent) ClubMenu::hooks().applyEnterToLocalEvent();
    Hide();
}
