/*
 * Runs the club hub: it logs the player in, decides which entries the player may see, and switches
 * between the screens. Start leads to Login, whose reply goes through OnLogin to
 * SetActiveItemAfterLogin, which picks the first screen. From then on screen changes pass through
 * SetSelectedClubItem, which keeps the three-step history that btnBack_Click walks back. Opening
 * the hub hides the garage camera and car, and LeaveHub brings them back. Event and chat features
 * are reached through optional hooks, tested before they are called.
 */
#include "game/social/ClubMenu.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/garage/CarGarageMenu.h"
#include "game/garage/GraffitiMenu.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/ClubApplyPanel.h"
#include "game/social/ClubData.h"
#include "game/social/MyClubPanel.h"

namespace {

using Item = ClubMenu::ClubItem;

// Indexed by the numeric value of ClubItem, so the order here must follow the enum. These names
// are also matched against itemName of the packs and the names the buttons pass. A new item needs
// the bound 14 raised in ItemName and ItemNamed.
const char* const kItemNames[] = {"none",         "myClub",      "createClub",       "editClub",
                                  "favoriteClub", "searchClub",  "topClubs",         "clubInfo",
                                  "userProfile",  "chat",        "clubEvent",        "clubEventDetail",
                                  "clubLocalEvent", "clubLocalEventDetail", "systemMessage"};

void Show(const engine::Ref<engine::GameObject>& go, bool shown) { MenuServices::SetActive(go, shown); }

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

InternetTaskExecuter* Net() { return InternetTaskExecuter::instance().get(); }

void SetGarageCamera(bool on) {
    if (CarGarageMenu* garage = CarGarageMenu::instance().get())
        if (garage->camera) garage->camera->SetActive(on);
}

void SetGarageCar(bool shown) {
    if (engine::GameObject* car = SharedMenuData::state().selectedCar.get()) car->SetActive(shown);
}

}  // namespace

std::string ClubMenu::ItemName(ClubItem item) {
    const int i = static_cast<int>(item);
    if (i < 0 || i > 14) return "none";
    return kItemNames[i];
}

// "none" is a valid name and gives ClubItem::none; an unknown name gives nothing.
std::optional<ClubMenu::ClubItem> ClubMenu::ItemNamed(const std::string& name) {
    for (int i = 0; i <= 14; ++i)
        if (name == kItemNames[i]) return static_cast<ClubItem>(i);
    return std::nullopt;
}

// The highlight always follows active, while the list entry and the screen change only when their
// flags ask for it. The tips toggle is switched off each time, even when a pack is being closed.
void ClubMenu::ClubItemPack::SetActive(bool active, bool impactMasterItem, bool impactOnDetailPanel) {
    ClubMenu* hub = ClubMenu::instance().get();
    if (impactMasterItem) {
        Show(masterItem, active);
        if (hub) hub->RefreshList();
    }
    Show(itemHighlight, active);
    if (impactOnDetailPanel) Show(detailPanel, active);
    if (hub && hub->toggleTips) hub->toggleTips->setIsOn(false);
}

// ---- opening and the login ---------------------------------------------------------------------

void ClubMenu::OnEnable() {
    // The instance is set here, before Start, so packs and member rows can find the hub by the
    // time the login begins.
    SetMenuName("ClubMenu", false);
    instance() = this;
    SetGarageCamera(false);
    StartCoroutine(ListResetRoutine());
}

void ClubMenu::Start() {
    SetGarageCar(false);
    // Set before Login, because the reply may load the player's club through this script.
    if (myClubScript) myClubScript->comeForFirstLogin = true;
    Login();
}

void ClubMenu::OnDestroy() {
    // Clears the instance only if it still points here, so a hub that has already taken over is
    // not unregistered.
    if (instance().get() == this) instance() = nullptr;
}

// Lets the list move elastically for one frame while it is put at the top (1 is the top, 0 the
// bottom), then clamps it again. The board is looked up afresh after the wait because it may be
// gone by then.
engine::Routine ClubMenu::ListResetRoutine() {
    engine::ScrollRect* scroll = itemBoard ? itemBoard->sliderScrollRect.get() : nullptr;
    if (scroll) {
        scroll->movementType = engine::ScrollRect::MovementType::Elastic;
        scroll->setVerticalNormalizedPosition(1);
    }
    co_await engine::NextFrame{};
    if (itemBoard && itemBoard->sliderScrollRect)
        itemBoard->sliderScrollRect->movementType = engine::ScrollRect::MovementType::Clamped;
}

void ClubMenu::Login() {
    SetActive_BigWaitPanel(true);
    InternetTaskExecuter* net = Net();
    // This case skips the retries, since waiting would not give the player an id.
    if (StaticValues::userId == "0" || StaticValues::userId.empty() || net == nullptr) {
        // An unregistered player cannot reach the clubs.
        SetActive_BigWaitPanel(false);
        loginFailer = true;
        SetActive_CannotConnectPanel(false);
        return;
    }
    engine::Ref<ClubMenu> self(this);
    net->ClubLogin([self](const NetResponse<std::string>& r) {
        if (self) self->OnLogin(r);
    });
}

// Sorts the reply: a failed call is retried, two fixed words end in a notice, a third asks for
// statistics first, and other text is read as club data.
void ClubMenu::OnLogin(const NetResponse<std::string>& response) {
    if (!response.Successful) {
        LoginFailed();
        return;
    }
    loginRetries_ = 0;
    const std::string& body = response.Body;
    if (body == "VERSIONERROR" || body == "BLOCKED") {
        // This leaves open false, so Back relies on NoticeShown to leave the hub from these
        // notices.
        ChangeRightPanelState(false);
        SetActive_BigWaitPanel(false);
        Show(body == "BLOCKED" ? blockPanel : upgradePanel, true);
        return;
    }
    if (body == "SETANALYTIC") {
        // The server wants the player's statistics before it lets the player in.
        InternetTaskExecuter* net = Net();
        // The limit breaks an endless exchange in which each upload is answered by the same
        // request. The counter grows only when there is a net object, and it returns to 0 once a
        // login gets past this step.
        if (net == nullptr || ++analyticRounds_ > kMaxAnalyticRounds) {
            engine::Debug::LogWarning("clubs: the server keeps asking for the statistics; the login stops");
            analyticRounds_ = 0;
            // Marks the retries as used up, so LoginFailed goes straight to the failure panel
            // instead of starting another round.
            loginRetries_ = static_cast<int>(std::size(kLoginRetryWaits));
            LoginFailed();
            return;
        }
        engine::Ref<ClubMenu> self(this);
        net->UpdateAnaliticData([self](const NetResponse<std::string>& r) {
            if (!self) return;
            if (r.Successful)
                self->Login();
            else
                self->LoginFailed();
        });
        return;
    }
    analyticRounds_ = 0;
    SetActive_BigWaitPanel(false);
    if (!ClubData::LoadClubData(body)) {
        loginFailer = true;
        SetActive_CannotConnectPanel(false);
        return;
    }
    SetSystemMessageNotif(ClubData::state().hasMessage);
    SetActiveItemAfterLogin();
}

// Takes the next wait from kLoginRetryWaits and tries again, once per entry. The big wait panel
// stays up in between and comes down only when the waits run out. The counter then returns to 0,
// so a later login has its full set of retries.
void ClubMenu::LoginFailed() {
    if (loginRetries_ < static_cast<int>(std::size(kLoginRetryWaits))) {
        const float wait = kLoginRetryWaits[loginRetries_++];
        StartCoroutine(LoginAgainRoutine(wait));
        return;
    }
    loginRetries_ = 0;
    SetActive_BigWaitPanel(false);
    loginFailer = true;
    SetActive_CannotConnectPanel(false);
}

engine::Routine ClubMenu::LoginAgainRoutine(float wait) {
    // Real time, so the retry also comes while the game's time scale is 0.
    co_await engine::WaitForSecondsRealtime{wait};
    Login();
}

// ---- panels -------------------------------------------------------------------------------------

void ClubMenu::SetActive_WaitPanel(bool active) { Show(waitPanel, active); }
void ClubMenu::SetActive_BigWaitPanel(bool active) { Show(bigWaitPanel, active); }

// The panel is shown whatever the argument is. The argument only decides whether the selected item
// also loses its highlight and screen; its list entry stays.
void ClubMenu::SetActive_CannotConnectPanel(bool deselectClubItem) {
    Show(cannotConnectPanel, true);
    if (deselectClubItem && selectedItem != ClubItem::none)
        if (ClubItemPack* pack = GetItemPack(selectedItem)) pack->SetActive(false, false, true);
}

void ClubMenu::SetSystemMessageNotif(bool shown) { Show(imgNotif, shown); }

void ClubMenu::ShowWorkFinishedPanel(const std::string& message) {
    Show(workFinishedPanel, true);
    if (hooks().showWorkFinishedMessage) hooks().showWorkFinishedMessage(message);
}

// Hides the hub through the canvas group instead of deactivating its object, so its coroutines
// keep running. At alpha 0 it must also stop taking raycasts, or it would block what lies under
// it.
void ClubMenu::SetActive(bool shown) {
    if (shown) SetMenuName("ClubMenu", false);
    if (canvasGroup) {
        canvasGroup->alpha = shown ? 1.0f : 0.0f;
        canvasGroup->blocksRaycasts = shown;
        canvasGroup->interactable = shown;
    }
}

bool ClubMenu::NoticeShown() const { return Shown(upgradePanel) || Shown(blockPanel); }

// ---- the screens --------------------------------------------------------------------------------

ClubMenu::ClubItemPack* ClubMenu::GetItemPack(ClubItem item) {
    const std::string name = ItemName(item);
    for (auto& pack : itemPack)
        if (pack.itemName == name) return &pack;
    return nullptr;
}

void ClubMenu::ShowPack(ClubItem item, bool entry, bool screen) {
    if (ClubItemPack* pack = GetItemPack(item)) {
        // Compared before the entry is switched, since afterwards the old state is lost. The list
        // is rebuilt only when the entry really appears or disappears.
        const bool moved = pack->masterItem && pack->masterItem->activeSelf() != entry;
        Show(pack->masterItem, entry);
        // A hidden entry drops its highlight, so it does not come back still marked.
        if (!entry) Show(pack->itemHighlight, false);
        Show(pack->detailPanel, screen);
        // The entries below close up (or make room).
        if (moved) RefreshList();
    }
}

void ClubMenu::RefreshList() {
    if (itemBoard) itemBoard->RefreshItems();
}

void ClubMenu::ChangeRightPanelState(bool openPanel) {
    open = openPanel;
    Show(rightPanel, openPanel);
    if (leftPanelTrans) {
        // The right edge moves in; the left edge stays where it is.
        engine::RectTransform& r = *leftPanelTrans;
        // Example with a panel width of 300: x -500, width 1000 and pivot 0.5 put the left edge at
        // -1000. Opening sets the right edge to -300, so the width becomes 700 and x becomes -650.
        // Closing finds -1000 again and restores 1000 and -500, so repeated calls do not drift.
        const float left = r.anchoredPosition.x - r.sizeDelta.x * r.pivot.x;
        const float right = openPanel ? -kRightPanelWidth : 0.0f;
        r.sizeDelta.x = right - left;
        r.anchoredPosition.x = left + r.sizeDelta.x * r.pivot.x;
    }
    if (toggleTips) toggleTips->gameObject()->SetActive(openPanel);
}

void ClubMenu::SetActiveItemAfterLogin() {
    const auto& club = ClubData::state();
    if (!ClubData::HasClub()) {
        ShowPack(ClubItem::createClub, true, true);
        ShowPack(ClubItem::myClub, false, false);
        ShowPack(ClubItem::editClub, false, false);
        if (ClubItemPack* p = GetItemPack(ClubItem::clubEvent)) Show(p->masterItem, false);
        if (ClubItemPack* p = GetItemPack(ClubItem::clubLocalEvent)) Show(p->masterItem, false);
        // Selecting searchClub closes the createClub screen opened above but keeps its list entry,
        // so the player lands on the search with creation on offer.
        SetSelectedClubItem(ClubItem::searchClub, false, true);
        RefreshList();
        return;
    }
    if (ClubItemPack* p = GetItemPack(ClubItem::myClub)) Show(p->masterItem, true);
    // A player whose request is still pending sees the myClub entry but neither of the event
    // entries.
    const bool member = club.role != ClubData::UserRole::waitForAdminConfirm;
    if (ClubItemPack* p = GetItemPack(ClubItem::clubEvent)) Show(p->masterItem, member);
    if (ClubItemPack* p = GetItemPack(ClubItem::clubLocalEvent)) Show(p->masterItem, member);
    if (member && hooks().checkLocalEvent) hooks().checkLocalEvent(ClubData::clubId());
    ShowPack(ClubItem::createClub, false, false);
    if (ClubItemPack* p = GetItemPack(ClubItem::editClub)) {
        Show(p->masterItem, club.role == ClubData::UserRole::creator);
        if (club.role != ClubData::UserRole::creator) Show(p->detailPanel, false);
    }
    Entry& from = entry();
    if (from.comeFromClubEvent) {
        // The flag is used once: cleared here, it does not send the next login back to the event.
        // The detail is asked to reload before its screen is selected.
        from.comeFromClubEvent = false;
        if (hooks().reloadClubEventDetail) hooks().reloadClubEventDetail();
        SetSelectedClubItem(ClubItem::clubEventDetail, false, true);
    } else if (from.comeFromLocalClubEvent) {
        from.comeFromLocalClubEvent = false;
        if (hooks().reloadLocalEventDetail) hooks().reloadLocalEventDetail();
        // A test event returns to the event list, since only the other kind goes back to the
        // detail.
        const bool test = hooks().isComeFromTestLocalEvent && hooks().isComeFromTestLocalEvent();
        SetSelectedClubItem(test ? ClubItem::clubLocalEvent : ClubItem::clubLocalEventDetail, false, true);
    } else {
        SetSelectedClubItem(ClubItem::myClub, false, true);
        ChangeRightPanelState(true);
    }
    RefreshList();
}

// Makes item the selected screen, shifts the history and, with execRequireTask, runs the work that
// belongs to the screen. impactMasterItem also shows the item's list entry, which the temporary
// screens need.
void ClubMenu::SetSelectedClubItem(ClubItem item, bool impactMasterItem, bool execRequireTask) {
    const ClubItem current = selectedItem;
    if (current == ClubItem::clubLocalEvent && item != current && hooks().localEventPanelSetActive)
        hooks().localEventPanelSetActive(false);
    if (current == ClubItem::clubEvent && item != current && hooks().eventPanelSetActive)
        hooks().eventPanelSetActive(false);
    // The order matters, as each value is saved before it is overwritten. With myClub selected and
    // searchClub before it, choosing topClubs leaves topClubs selected, myClub last and searchClub
    // second last.
    secondLastSelectedItem = lastSelectedItem;
    lastSelectedItem = current;
    selectedItem = item;
    if (item != ClubItem::none) {
        // The temporary entries close when another screen is chosen.
        if (current == ClubItem::userProfile && item != ClubItem::userProfile) {
            ShowPack(ClubItem::userProfile, false, false);
            ChangeRightPanelState(true);
        } else if (current == ClubItem::clubInfo && item != ClubItem::clubInfo) {
            ShowPack(ClubItem::clubInfo, false, false);
            ChangeRightPanelState(true);
        } else if (current == ClubItem::clubEvent && item != ClubItem::clubEvent && hooks().eventPanelSetActive) {
            hooks().eventPanelSetActive(false);
        }
        for (auto& pack : itemPack) {
            // These three lose their highlight here but keep their detail panel; the two event
            // panels are switched through their hooks instead.
            const bool keepsScreen =
                pack.itemName == "chat" || pack.itemName == "clubEvent" || pack.itemName == "clubLocalEvent";
            pack.SetActive(false, false, !keepsScreen);
        }
        if (ClubItemPack* pack = GetItemPack(item)) pack->SetActive(true, impactMasterItem, true);
    }
    if (!execRequireTask) return;
    switch (item) {
        case ClubItem::myClub:
            if (myClubScript) myClubScript->LoadClubInfo(ClubData::clubId(), ClubData::state().role, true);
            break;
        case ClubItem::searchClub: ChangeRightPanelState(true); break;
        case ClubItem::clubInfo: ShowClubInfo(ClubData::state().requestedClubId); break;
        case ClubItem::clubEvent:
            ChangeRightPanelState(true);
            ShowPack(ClubItem::clubEventDetail, false, false);
            if (hooks().eventPanelSetActive) hooks().eventPanelSetActive(true);
            break;
        case ClubItem::clubEventDetail:
            // A detail screen goes back to its event list wherever it was opened from, so the
            // history is overwritten.
            lastSelectedItem = ClubItem::clubEvent;
            ChangeRightPanelState(false);
            break;
        case ClubItem::clubLocalEvent:
            ChangeRightPanelState(true);
            ShowPack(ClubItem::clubLocalEventDetail, false, false);
            if (hooks().localEventPanelSetActive) hooks().localEventPanelSetActive(true);
            break;
        case ClubItem::clubLocalEventDetail:
            lastSelectedItem = ClubItem::clubLocalEvent;
            ChangeRightPanelState(false);
            break;
        case ClubItem::systemMessage: SetSystemMessageNotif(false); break;
        default: break;
    }
}

// The player's own club is shown on the myClub screen with the stored role; other clubs open in
// the temporary clubInfo entry as a viewer.
void ClubMenu::ShowClubInfo(const std::string& clubId) {
    if (clubId == ClubData::clubId() && ClubData::HasClub()) {
        SetSelectedClubItem(ClubItem::myClub, false, false);
        if (ClubItemPack* p = GetItemPack(ClubItem::clubInfo)) Show(p->masterItem, false);
        RefreshList();
        if (myClubScript) myClubScript->LoadClubInfo(clubId, ClubData::state().role, true);
        return;
    }
    // execRequireTask must be false here: the clubInfo task calls ShowClubInfo, so true would
    // recurse without end.
    SetSelectedClubItem(ClubItem::clubInfo, true, false);
    ChangeRightPanelState(false);
    RefreshList();
    if (clubInfoScript) clubInfoScript->LoadClubInfo(clubId, ClubData::UserRole::viewer, false);
}

void ClubMenu::ShowUserProfile(const std::string& userId) {
    // Stored before the selection, so the id is in place when the profile screen becomes active.
    ClubData::state().userProfileId = userId;
    SetSelectedClubItem(ClubItem::userProfile, true, true);
    ChangeRightPanelState(false);
}

void ClubMenu::ShowEventDetailPanel() {
    SetSelectedClubItem(ClubItem::clubEventDetail, true, true);
    ChangeRightPanelState(false);
}

void ClubMenu::ShowLocalEventDetailPanel() {
    SetSelectedClubItem(ClubItem::clubLocalEventDetail, true, true);
    ChangeRightPanelState(false);
}

// ---- buttons ------------------------------------------------------------------------------------

void ClubMenu::btnClubItem_Click(const std::string& itemName) {
    const auto item = ItemNamed(itemName);
    // Clicking the selected item does nothing; selecting it again would push it into the history
    // and make Back return to the same screen.
    if (!item || *item == selectedItem) return;
    MenuServices::PlayClick2();
    SetSelectedClubItem(*item, false, true);
}

// Returns to the garage. The caller's lock stops a second click from loading the menus twice and
// is not released here. Without a garage menu nothing happens and the lock stays open.
void ClubMenu::LeaveHub(bool& lock) {
    if (lock || !CarGarageMenu::instance()) return;
    lock = true;
    MenuServices::PlayClick1();
    SetGarageCar(true);
    if (hooks().destroyChatCars) hooks().destroyChatCars();
    if (hooks().releaseActiveEvent) hooks().releaseActiveEvent();
    ClubData::state().userClubLoaded = false;
    SetGarageCamera(true);
    if (const Car* car = SharedMenuData::GetSelectedCar())
        if (GraffitiMenu* graffiti = SharedMenuData::state().graffitiMenu.get()) graffiti->SetMenu(*car);
    // The menus are loaded additively before the hub is unloaded, so the garage scene underneath
    // stays loaded.
    SceneManagerPro::LoadSceneAsync("MainMenu", engine::LoadSceneMode::Additive);
    SceneManagerPro::LoadSceneAsync("TopMenu_Buttons", engine::LoadSceneMode::Additive);
    SceneManagerPro::UnloadScene("ClubMenu");
}

void ClubMenu::btnBack_Click() {
    // With the right panel open the player is at the top level, so Back leaves the hub; otherwise
    // it goes one screen back.
    if (open || NoticeShown()) {
        LeaveHub(lockClick);
        return;
    }
    MenuServices::PlayClick1();
    if (selectedItem == ClubItem::clubEventDetail && hooks().clubEventDetailInShowState &&
        hooks().clubEventDetailInShowState()) {
        if (hooks().hideClubUserRecord) hooks().hideClubUserRecord();
        return;
    }
    StartCoroutine(ListResetRoutine());
    // Read first, because the selection below rewrites both history values. Going from myClub to
    // topClubs to userProfile, Back selects topClubs and then remembers myClub. Without this, the
    // last item would be userProfile and Back would swap between two screens.
    const ClubItem s = secondLastSelectedItem;
    SetSelectedClubItem(lastSelectedItem, false, true);
    lastSelectedItem = s;
    if (s == ClubItem::clubEventDetail && selectedItem != ClubItem::clubEvent) ChangeRightPanelState(false);
    // The line that restores s has just overwritten the clubEvent set by the selection, so it is
    // set again.
    if (selectedItem == ClubItem::clubEventDetail) lastSelectedItem = ClubItem::clubEvent;
}

void ClubMenu::CloseMenu() {
    if (Shown(cannotConnectPanel))
        btnOK_CannotConnect_Click();
    else
        btnBack_Click();
}

void ClubMenu::btnOK_CannotConnect_Click() {
    MenuServices::PlayClick1();
    Show(cannotConnectPanel, false);
    // After a failed login there is no screen to return to, so closing the message acts as Back.
    // The flag is cleared first and does not affect a later connection error.
    if (loginFailer) {
        loginFailer = false;
        btnBack_Click();
        return;
    }
    // A screen that fills the hub without the right panel is left together with the message; the
    // event detail stays open.
    if (!Shown(rightPanel) && selectedItem != ClubItem::clubEventDetail) btnBack_Click();
}

void ClubMenu::Toggle_Tips_Click() {
    if (!toggleTips) return;
    engine::GameObject* tips = nullptr;
    // The local event hook comes before the pack's own tips panel. An item with neither still
    // moves the toggle and tipsDeactiver.
    if (selectedItem == ClubItem::clubLocalEvent && hooks().localEventTipPanel)
        tips = hooks().localEventTipPanel();
    else if (ClubItemPack* pack = GetItemPack(selectedItem))
        tips = pack->tipsPanel.get();
    MenuServices::PlayClick2();
    const bool on = toggleTips->isOn();
    if (tips) tips->SetActive(on);
    Show(tipsDeactiver, on);
}

void ClubMenu::ToggleOff_Tips_Click() {
    // Switched off first, because the click handler reads the toggle to decide whether to show or
    // hide the tips.
    if (toggleTips) toggleTips->setIsOn(false);
    Toggle_Tips_Click();
}
