/*
 * Fills one row from a ClubMemeberData and keeps the member's ids, so that a later click can open
 * that member's profile through the ClubMenu hub. Each widget is optional and is skipped when
 * unset.
 */
#include "game/social/OnlineUserItem.h"

#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/social/ClubMenu.h"
#include "game/social/ProfileAvatars.h"

void OnlineUserItem::SetItemData(const ClubMemeberData& member) {
    userId = member.userId;
    userStringId = member.userStringId;
    MenuServices::SetText(txtUserName, member.userName);
    // Others are set to white explicitly, so a row that is filled again loses an earlier accent
    // colour.
    SetColor(member.userId == StaticValues::userId ? kOwnColor : engine::Color::white());
    if (imgOnline) imgOnline->color = member.isOnline ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
    if (imgProfilePicture) imgProfilePicture->sprite = ProfileAvatars::Find(member.profilePicName);
}

void OnlineUserItem::SetColor(const engine::Color& color) {
    if (txtUserName) txtUserName->color = color;
}

void OnlineUserItem::btnShowUserProfile_Click() {
    MenuServices::PlayClick1();
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->ShowUserProfile(userId);
}
