/*
 * Fills one member row of a club screen and runs the actions behind its buttons. SetMemberData
 * copies the member into the row, compares the viewing player's role with the member's to pick one
 * of four control groups, and tells the board when the player's own role has moved on. Delete and
 * confirm send a request, share OnActionDone for the reply and then reload the club, while a role
 * change edits the row in place. The request callbacks hold a Ref to the row and test it before
 * touching it.
 */
#include "game/social/ClubMemberItem.h"

#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/ClubApplyPanel.h"
#include "game/social/ClubMemberBoard.h"
#include "game/social/ClubMenu.h"
#include "game/social/ClubUserText.h"
#include "game/social/MyClubPanel.h"
#include "game/social/ProfileAvatars.h"

namespace {

using Role = ClubData::UserRole;

// Null while no hub is registered, so the callers test the result first.
ClubMenu* Hub() { return ClubMenu::instance().get(); }

void Put(const engine::Ref<PersianText>& t, const std::string& text) { MenuServices::SetText(t, text); }

}  // namespace

std::string ClubMemberItem::RoleTitle(ClubData::UserRole role) {
    switch (role) {
        case Role::creator: return "مدیر";
        case Role::admin: return "قائم مقام";
        case Role::waitForAdminConfirm: return "منتظر تایید";
        default: return "کاربر";
    }
}

// Hides all four groups before showing one, so a row filled again for another role does not keep
// two sets of controls.
void ClubMemberItem::ShowControls(const engine::Ref<engine::GameObject>& group) {
    for (auto* g : {&userModeObject, &requestModeObject, &adminModeObject, &creatorModeObject})
        MenuServices::SetActive(*g, false);
    MenuServices::SetActive(group, true);
}

// Gives 0 for the plain group and also for a row where no group is active.
int ClubMemberItem::ShownControls() const {
    auto on = [](const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); };
    if (on(requestModeObject)) return 1;
    if (on(adminModeObject)) return 2;
    if (on(creatorModeObject)) return 3;
    return 0;
}

void ClubMemberItem::SetColor(const engine::Color& c) {
    for (auto* t : {&txtNumber, &txtUserName, &txtUserLevel, &txtUserType, &txtCreatorUserType})
        if (*t) (*t)->color = c;
}

void ClubMemberItem::SetNumber(int n) { Put(txtNumber, std::to_string(n)); }

// out is filled before the roles are compared, so the caller has the member's data even after the
// early return. False means only that the row does not go first, not that it was rejected.
bool ClubMemberItem::SetMemberData(int number, const ClubMemeberData& data, ClubData::UserRole myRole,
                                   ClubMemeberData& out) {
    userId = data.userId;
    userStringId = data.userStringId;
    role = data.role;
    memberData = data;
    out = data;
    SetNumber(number);
    ClubUserText::Show(txtUserName, data.userName);
    Put(txtUserLevel, data.level);
    if (imgUser) {
        // The picture number travels; the avatars are named by it.
        const std::string n = data.profilePicName.substr(data.profilePicName.find('_') + 1);
        // n is what follows the first underscore: "PROFILE PICS_12" gives "12" and the sprite name
        // "pp_12". Without an underscore, npos + 1 wraps to 0 and the whole name is used.
        imgUser->sprite = ProfileAvatars::Find("pp_" + n);
    }
    const bool own = data.userId == StaticValues::userId;
    // The viewer role is exempt because Parse never gives it to a row, so it would differ every
    // time. Example: the screen was loaded as admin and the own row now says user; the board gets
    // user and the row falls back to the plain group.
    if (own && myRole != Role::viewer && myRole != data.role) {
        // The screen was loaded with a role the list no longer shows.
        if (board) board->staleOwnRole = data.role;
        ShowControls(userModeObject);
        Put(txtUserType, RoleTitle(data.role));
        return false;
    }
    SetColor(own ? kOwnColor : kOtherColor);
    bool first = false;
    switch (myRole) {
        // An admin acts on pending requests and plain users; the rows of the creator and of
        // admins, the player's own included, show just a title.
        case Role::admin:
            if (data.role == Role::waitForAdminConfirm) {
                ShowControls(requestModeObject);
                first = true;
            } else if (data.role == Role::user) {
                ShowControls(adminModeObject);
            } else {
                ShowControls(userModeObject);
                Put(txtUserType, RoleTitle(data.role));
            }
            break;
        case Role::creator:
            if (data.role == Role::waitForAdminConfirm) {
                ShowControls(requestModeObject);
                first = true;
            } else if (data.role == Role::user || data.role == Role::admin) {
                // This group has its own title text, so txtCreatorUserType is filled here instead
                // of txtUserType.
                ShowControls(creatorModeObject);
                Put(txtCreatorUserType, RoleTitle(data.role));
            } else {
                ShowControls(userModeObject);
                Put(txtUserType, RoleTitle(data.role));
            }
            break;
        default:
            ShowControls(userModeObject);
            Put(txtUserType, RoleTitle(data.role));
            // Pending rows go first for this player too, although the plain group is shown on
            // them.
            first = data.role == Role::waitForAdminConfirm;
            // The stored role still waits for confirmation while the list already shows the player
            // as a user, so the request was accepted in the meantime.
            if (own && ClubData::state().role == Role::waitForAdminConfirm && data.role == Role::user && board)
                board->ownRequestAccepted = true;
            break;
    }
    return first;
}

void ClubMemberItem::ShowUserProfile() {
    MenuServices::PlayClick1();
    if (ClubMenu* hub = Hub()) hub->ShowUserProfile(userId);
}

// Sends nothing: it opens the apply panel and hands it this row. The request itself is in
// ApplyDeleteUser.
void ClubMemberItem::btnDeleteUser_Click() {
    MenuServices::PlayClick1();
    ClubMenu* hub = Hub();
    if (hub == nullptr || !hub->applyChangeScript) return;
    MenuServices::SetActive(hub->applyChangePanel, true);
    hub->applyChangeScript->ShowAdminWantToRemoveUser(this);
}

void ClubMemberItem::ApplyDeleteUser() {
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    // Tested before the wait panel goes up, because without a request no reply would come to take
    // it down.
    if (net == nullptr) return;
    if (ClubMenu* hub = Hub()) hub->SetActive_WaitPanel(true);
    engine::Ref<ClubMemberItem> self(this);
    net->DeleteUserFromClub(ClubData::clubId(), userId, 1, [self](const NetResponse<std::string>& r) {
        if (self) self->OnActionDone(r);
    });
}

void ClubMemberItem::btnConfirmUser_Click() {
    MenuServices::PlayClick1();
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr) return;
    if (ClubMenu* hub = Hub()) hub->SetActive_WaitPanel(true);
    engine::Ref<ClubMemberItem> self(this);
    net->ConfirmClubUser(ClubData::clubId(), userId, [self](const NetResponse<std::string>& r) {
        if (self) self->OnActionDone(r);
    });
}

void ClubMemberItem::OnActionDone(const NetResponse<std::string>& response) {
    ClubMenu* hub = Hub();
    if (hub) hub->SetActive_WaitPanel(false);
    // A reply counts as done only when the call succeeded and the body is exactly "OK".
    if (!response.Successful || response.Body != "OK") {
        if (hub) hub->SetActive_CannotConnectPanel(false);
        return;
    }
    ReloadOwnClub();
}

void ClubMemberItem::ReloadOwnClub() {
    // With the player's own stored role: an admin who confirmed or removed a member stays an
    // admin (as the creator, the leave button would delete the club).
    if (ClubMenu* hub = Hub())
        if (hub->myClubScript) hub->myClubScript->LoadClubInfo(ClubData::clubId(), ClubData::state().role, true);
}

void ClubMemberItem::btnChangeUserRole_Click() {
    MenuServices::PlayClick1();
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr) return;
    // The button works as a switch: user becomes admin, and whatever else the row holds becomes
    // user.
    const Role next = role == Role::user ? Role::admin : Role::user;
    if (ClubMenu* hub = Hub()) hub->SetActive_WaitPanel(true);
    engine::Ref<ClubMemberItem> self(this);
    net->ChangeUserRole(userId, ToString(next), [self, next](const NetResponse<std::string>& r) {
        if (!self) return;
        ClubMenu* hub = Hub();
        if (hub) hub->SetActive_WaitPanel(false);
        if (!r.Successful || r.Body != "OK") {
            if (hub) hub->SetActive_CannotConnectPanel(false);
            return;
        }
        // Changed only after the server agreed. Both copies of the role are updated together,
        // since the next click computes its target from role.
        self->role = next;
        self->memberData.role = next;
        Put(self->txtCreatorUserType, RoleTitle(next));
    });
}
