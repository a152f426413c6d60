/*
 * Holds the behaviour that chat rows share: opening the sender's profile, swapping the waiting
 * mark for the sent mark and filling the sender's widgets. The profile button reads messageData,
 * so a row has to store its message first.
 */
#include "game/social/ChatMessageBase.h"

#include "game/economy/MenuServices.h"
#include "game/social/ClubMenu.h"
#include "game/social/ProfileAvatars.h"

void ChatMessageBase::btnShowUserProfile_Click() {
    MenuServices::PlayClick1();
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->ShowUserProfile(messageData.userId);
}

void ChatMessageBase::ShowSent() {
    MenuServices::SetActive(waitingPanel, false);
    MenuServices::SetActive(messageSent, true);
}

void ChatMessageBase::ShowSender(const MessageData& data, const engine::Ref<engine::Text>& time,
                                 const engine::Ref<engine::Text>& userName, const engine::Ref<engine::Image>& avatar) {
    MenuServices::SetText(time, data.time);
    MenuServices::SetText(userName, data.userName);
    if (avatar) avatar->sprite = ProfileAvatars::Find(data.profilePicture);
}
