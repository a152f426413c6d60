/*
 * Shows one club, whether the player's own or one being viewed, and handles joining, leaving and
 * favourites. LoadClubInfo requests the data, OnClubInfo filters the reply, SetMyClubData fills
 * the header and member list, and SetButtons fits the buttons to the player's role. The member
 * list can show that the player's role has changed; the shared ClubData state is then corrected
 * and the hub is sent on or the club loaded again. Each load gets a serial number, and a reply
 * with an older one is ignored.
 */
#include "game/social/MyClubPanel.h"

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "game/core/StaticValues.h"
#include "game/data/ValueText.h"
#include "game/economy/MenuServices.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/ClubApplyPanel.h"
#include "game/social/ClubLogos.h"
#include "game/social/ClubMemberBoard.h"
#include "game/social/ClubMenu.h"
#include "game/social/ClubUserText.h"
#include "game/ui/ClipboardManager.h"

namespace {

using Role = ClubData::UserRole;

void Put(const engine::Ref<PersianText>& t, const std::string& text) { MenuServices::SetText(t, text); }

// Sets both properties on each call, so a button greyed out for one club becomes pressable again
// for the next.
void ShowButton(const engine::Ref<engine::Button>& b, bool shown, bool pressable = true) {
    if (!b) return;
    b->gameObject()->SetActive(shown);
    b->setInteractable(pressable);
}

ClubMenu* Hub() { return ClubMenu::instance().get(); }

// Loading raises either the small or the big wait panel, so hiding takes down both, while showing
// raises only the small one.
void Waits(bool shown) {
    if (ClubMenu* hub = Hub()) {
        hub->SetActive_WaitPanel(shown);
        if (!shown) hub->SetActive_BigWaitPanel(false);
    }
}

void CannotConnect(bool deselect) {
    if (ClubMenu* hub = Hub()) hub->SetActive_CannotConnectPanel(deselect);
}

// Switches the dialog panel on before returning, so a caller that gets a dialog has to choose a
// page for it. Null means there is no hub or no dialog script.
ClubApplyPanel* Dialog() {
    ClubMenu* hub = Hub();
    if (hub == nullptr || !hub->applyChangeScript) return nullptr;
    MenuServices::SetActive(hub->applyChangePanel, true);
    return hub->applyChangeScript.get();
}

}  // namespace

// Placeholders cover the previous club's data until the reply arrives.
void MyClubPanel::OnEnable() {
    Put(txtClubId, "---");
    Put(txtClubName, "Loading");
    Put(txtClubDescription, "Loading");
    if (imgClubLogo) {
        imgClubLogo->sprite = defaultSprite;
        imgClubLogo->color = defaultColor;
    }
    Put(txtMinLevel, "-");
    Put(txtClubType, "-");
    Put(txtUserNumber, "-");
}

void MyClubPanel::OnDisable() {
    ClubMenu* hub = Hub();
    if (hub == nullptr) return;
    hub->SetActive_WaitPanel(false);
    hub->SetActive_BigWaitPanel(false);
    // When another hub item has been selected, the club info entry is taken out of the list with
    // its highlight and detail panel. With nothing selected, or club info itself, the entry stays.
    if (hub->selectedItem != ClubMenu::ClubItem::none && hub->selectedItem != ClubMenu::ClubItem::clubInfo)
        if (auto* pack = hub->GetItemPack(ClubMenu::ClubItem::clubInfo)) {
            MenuServices::SetActive(pack->masterItem, false);
            MenuServices::SetActive(pack->itemHighlight, false);
            MenuServices::SetActive(pack->detailPanel, false);
            hub->RefreshList();
        }
}

void MyClubPanel::LoadClubInfo(const std::string& id, ClubData::UserRole role, bool isMyClub) {
    clubId = id;
    userRole = role;
    isMyClubPanel = isMyClub;
    members.clear();
    if (boardController) boardController->ClearRows();
    ClubMenu* hub = Hub();
    if (hub) {
        if (comeForFirstLogin)
            hub->SetActive_BigWaitPanel(true);
        else
            hub->SetActive_WaitPanel(true);
    }
    // Raised before the request is checked or sent, so any earlier load is out of date from here
    // on.
    const int serial = ++loadSerial_;
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr || !ClubData::IsId(id)) {
        // A missing network or a malformed id goes through the same handler as a failed reply,
        // which takes the wait panel down and shows the error.
        OnClubInfo(NetResponse<std::string>::Error("no server"), serial);
        return;
    }
    engine::Ref<MyClubPanel> self(this);
    net->GetClubInfo(id, [self, serial](const NetResponse<std::string>& r) {
        if (self) self->OnClubInfo(r, serial);
    });
}

void MyClubPanel::OnClubInfo(const NetResponse<std::string>& response, int serial) {
    // A reply for a screen that was left, or for a load a later one replaced, is dropped.
    if (serial != loadSerial_ || !gameObject()->activeInHierarchy()) return;
    if (!response.Successful) {
        Waits(false);
        CannotConnect(true);
        return;
    }
    if (response.Body == "ClubRemoved") {
        if (ClubApplyPanel* dialog = Dialog()) dialog->ShowClubRemovedPanel();
        return;
    }
    if (!SetMyClubData(response.Body, userRole, isMyClubPanel)) {
        engine::Debug::LogWarning("clubs: a club info reply of the wrong shape is refused");
        Waits(false);
        CannotConnect(true);
        return;
    }
    // SetMyClubData can start another load, which raises the serial. Going on would hide that
    // load's wait panel and set buttons for the outdated role.
    if (serial != loadSerial_) return;  // the list asked for a reload
    SetButtons();
    Waits(false);
    comeForFirstLogin = false;
}

// Returns false only for data of the wrong shape, and before anything is changed: the header is
// parsed into a local copy and the checks come first. True also covers the cases where a role
// change has sent the player elsewhere.
bool MyClubPanel::SetMyClubData(const std::string& data, ClubData::UserRole role, bool isMyClub) {
    // The header stands before the first '#' and the member list after it; both parts are
    // required.
    const auto parts = engine::SplitText(data, '#');
    if (parts.size() < 2) return false;
    ClubHeaderData header;
    if (!header.LoadData(parts[0]) || !ClubData::IsId(header.clubId)) return false;
    clubData = header;
    auto& club = ClubData::state();
    // Viewing another club must not overwrite the logo and header kept for the player's own.
    if (isMyClub) {
        club.clubLogoId = header.clubLogoId;
        club.myClubHeaderData = header;
    }
    if (role == Role::creator) club.clubHeader = clubData;
    ClubUserText::Show(txtClubId, clubData.clubStringId);
    ClubUserText::Show(txtClubName, clubData.clubName);
    ClubUserText::Show(txtClubDescription, clubData.clubDescription);
    if (imgClubLogo) {
        auto logo = ClubLogos::Find(ClubLogos::LogoName(clubData.clubLogoId));
        // A found logo is drawn in white, which leaves its colours as they are; a missing one
        // falls back to the default sprite with its own tint.
        imgClubLogo->sprite = logo ? logo : defaultSprite;
        imgClubLogo->color = logo ? engine::Color{1, 1, 1, 1} : defaultColor;
    }
    Put(txtMinLevel, std::to_string(clubData.minLevel));
    Put(txtClubType, clubData.GetClubStateName());
    Put(txtUserNumber, std::to_string(clubData.userNumber) + "/" + std::to_string(kMaxMembers));
    if (!boardController) return true;
    // The list is read with the role the screen was opened with. The board's flags tested below
    // are read only after this call.
    members = boardController->AddItems(parts[1], role);
    ClubMemberBoard& board = *boardController;
    if (board.staleOwnRole) {
        // The list knows the player's role better than the screen did.
        const Role fresh = *board.staleOwnRole;
        // A player who was waiting has just been let in and goes through the confirmed steps. For
        // others the club is loaded again with the corrected role.
        const bool wasPending = role == Role::waitForAdminConfirm;
        club.role = fresh;
        if (wasPending) {
            // The hub opens the own club again, now with the new role.
            ExecuteUserConfirmedTasks(fresh);
        } else if (ClubMenu* hub = Hub()) {
            if (hub->myClubScript) hub->myClubScript->LoadClubInfo(ClubData::clubId(), fresh, true);
        }
        return true;
    }
    if (board.ownRequestAccepted) {
        club.role = Role::user;
        ExecuteUserConfirmedTasks(Role::user);
        return true;
    }
    // Only a plain or waiting member can be put out this way; a viewer is not affected, nor is a
    // player whose stored role is creator or admin.
    if (role != Role::viewer && (club.role == Role::user || club.role == Role::waitForAdminConfirm) &&
        board.userRemoved) {
        // Removed from the club, or the request refused.
        club.clubHeader = ClubHeaderData{};
        // The stored header is emptied first, then the hub is asked to choose its item again and
        // light the system message mark.
        if (ClubMenu* hub = Hub()) {
            hub->SetActiveItemAfterLogin();
            hub->SetSystemMessageNotif(true);
        }
    }
    return true;
}

// Uses userRole together with clubData, so both must be up to date before the call.
void MyClubPanel::SetButtons() {
    const bool noClub = !ClubData::HasClub();
    switch (userRole) {
        case Role::waitForAdminConfirm:
            ShowButton(btnJoinClub, false);
            ShowButton(btnLeaveClub, true);
            Put(txtLeaveText, "خروج از کلوپ");
            MenuServices::SetActive(waitForAdminConfirm, true);
            ShowButton(btnAddToFavorite, false);
            ShowButton(btnRemoveFromFavorite, false);
            break;
        case Role::creator:
        case Role::user:
        case Role::ghost:
        case Role::admin:
            ShowButton(btnJoinClub, false);
            ShowButton(btnLeaveClub, true);
            Put(txtLeaveText, userRole == Role::creator ? "خروج و حذف کلوپ" : "خروج از کلوپ");
            MenuServices::SetActive(waitForAdminConfirm, false);
            // A member sees the favourite button greyed out: the own club cannot be added from
            // here.
            ShowButton(btnAddToFavorite, true, false);
            ShowButton(btnRemoveFromFavorite, false);
            break;
        case Role::viewer: {
            const bool ghost = ClubData::state().isGhostUser;
            const bool closed = clubData.clubState == ClubHeaderData::ClubState::Closed;
            // Joining needs a player without a club, and an open club unless the player is a
            // ghost. A closed club shows an ordinary player a greyed button, while a ghost without
            // a club can press it.
            ShowButton(btnJoinClub, true, noClub && (!closed || ghost));
            ShowButton(btnLeaveClub, false);
            MenuServices::SetActive(waitForAdminConfirm, false);
            const bool favourite = ClubData::IsFavorite(clubId);
            ShowButton(btnAddToFavorite, !favourite, true);
            ShowButton(btnRemoveFromFavorite, favourite);
            break;
        }
    }
}

// The two favourite buttons are swapped here directly, with no new load; the removal handler does
// the reverse.
void MyClubPanel::btnAddToFavoriteClub_Click() {
    MenuServices::PlayClick1();
    ClubData::AddFavoriteClubId(clubId);
    ShowButton(btnAddToFavorite, false);
    ShowButton(btnRemoveFromFavorite, true);
    if (ClubMenu* hub = Hub()) hub->ShowWorkFinishedPanel("کلوپ به علاقه مندی ها اضافه شد");
}

void MyClubPanel::btnRemoveClubFromFavorite_Click() {
    MenuServices::PlayClick1();
    ClubData::RemoveAllClubId(clubId);
    ShowButton(btnAddToFavorite, true);
    ShowButton(btnRemoveFromFavorite, false);
    if (ClubMenu* hub = Hub()) hub->ShowWorkFinishedPanel("کلوپ از علاقه مندی ها حذف شد");
}

void MyClubPanel::btnCopyClubId_Click() {
    MenuServices::PlayClick1();
    if (ClubMenu* hub = Hub()) hub->ShowWorkFinishedPanel("آیدی کلوپ ذخیره شد");
    ClipboardManager::Copy(clubData.clubStringId);
}

void MyClubPanel::btnAddUserToClub_Click() {
    MenuServices::PlayClick1();
    const bool ghost = ClubData::state().isGhostUser;
    // The limit itself is enough: with a minimum of 10, level 10 passes and level 9 is refused.
    // Ghost users skip both this test and the one for a full club.
    if (StaticValues::level < clubData.minLevel && !ghost) {
        if (ClubApplyPanel* dialog = Dialog()) dialog->ShowLevelIsLowPanel();
        return;
    }
    // The count dates from the last load, so the server may still answer that the club is full;
    // OnJoin handles that reply.
    if (clubData.userNumber >= kMaxMembers && !ghost) {
        if (ClubApplyPanel* dialog = Dialog()) dialog->ShowUnderstandPanel(kClubFullText, false);
        return;
    }
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr) return;
    if (ClubMenu* hub = Hub()) hub->SetActive_WaitPanel(true);
    engine::Ref<MyClubPanel> self(this);
    net->AddUserToClub(clubId, StaticValues::userId, [self](const NetResponse<std::string>& r) {
        if (self) self->OnJoin(r);
    });
}

// The reply is either a word saying why the join failed or a number giving the new role. The words
// are tested first, and whatever is left has to parse as a role.
void MyClubPanel::OnJoin(const NetResponse<std::string>& response) {
    ClubMenu* hub = Hub();
    if (hub) hub->SetActive_WaitPanel(false);
    if (!response.Successful) {
        CannotConnect(false);
        return;
    }
    const std::string& body = response.Body;
    if (body == "ClubFull" || body == "Closed") {
        if (ClubApplyPanel* dialog = Dialog()) dialog->ShowUnderstandPanel(body == "ClubFull" ? kClubFullText : kClubClosedText, false);
        // Loads the club again as a viewer, so the member count and the join button match what the
        // server has just said.
        LoadClubInfo(clubId, Role::viewer, false);
        return;
    }
    if (body == "Removed") {
        if (ClubApplyPanel* dialog = Dialog()) dialog->ShowUnderstandPanel(kClubRemovedText, true);
        return;
    }
    std::optional<Role> number;
    if (auto n = ValueText::ParseInt(body)) number = ClubData::RoleOf(*n);
    // Text that is no number, a number that maps to no role, and the viewer role all count as a
    // failed join, and the stored state stays untouched.
    if (!number || *number == Role::viewer) {
        engine::Debug::LogWarning("clubs: a join reply that is no role is refused");
        CannotConnect(false);
        return;
    }
    // Role and header are stored before the hub is told to move on, so it finds the new membership
    // in place.
    ClubData::state().role = *number;
    ClubData::state().clubHeader = clubData;
    if (hub) hub->SetActiveItemAfterLogin();
}

// Only asks for confirmation; the request itself is sent by ApplyDeleteUser. A creator gets a
// different question, since leaving also deletes the club.
void MyClubPanel::btnDeleteUser_Click() {
    MenuServices::PlayClick1();
    if (ClubApplyPanel* dialog = Dialog()) {
        if (userRole == Role::creator)
            dialog->ShowAdminWantToRemoveClub();
        else
            dialog->ShowUserWantToRemoveClub();
    }
}

void MyClubPanel::ApplyDeleteUser() {
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr) return;
    if (ClubMenu* hub = Hub()) hub->SetActive_BigWaitPanel(true);
    engine::Ref<MyClubPanel> self(this);
    // The creator's request carries a different mode from other members', matching the question
    // asked in the dialog.
    net->DeleteUserFromClub(clubId, StaticValues::userId, userRole == Role::creator ? 2 : 0,
                            [self](const NetResponse<std::string>& r) {
                                if (self) self->OnLeave(r);
                            });
}

void MyClubPanel::OnLeave(const NetResponse<std::string>& response) {
    ClubMenu* hub = Hub();
    if (hub) hub->SetActive_BigWaitPanel(false);
    // Anything but an exact "OK" leaves the membership as it was.
    if (!response.Successful || response.Body != "OK") {
        CannotConnect(false);
        return;
    }
    ClubData::state().clubHeader = ClubHeaderData{};
    if (hub) {
        hub->SetActiveItemAfterLogin();
        hub->SetSystemMessageNotif(true);
    }
}

// Completes the move from waiting to member. userRole is updated along with the shared header
// because OnClubInfo calls SetButtons again after this returns, and an old value would bring back
// the waiting buttons.
void MyClubPanel::ExecuteUserConfirmedTasks(ClubData::UserRole role) {
    userRole = role;
    ClubData::state().clubHeader = clubData;
    SetButtons();
    if (ClubMenu* hub = Hub()) {
        hub->SetActiveItemAfterLogin();
        hub->SetSystemMessageNotif(true);
    }
}
