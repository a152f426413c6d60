/*
 * Turns a membership message into a one-sentence Persian notice and shows it on the chat row
 * beside the message's time and avatar.
 */
#include "game/social/ChatInOutMessage.h"

#include "engine/core/TextSplit.h"
#include "game/economy/MenuServices.h"
#include "game/social/ProfileAvatars.h"

std::string ChatInOutMessage::NoticeText(const MessageData& data) {
    const std::vector<std::string> f = engine::SplitText(data.message, "\u2193");
    if (f.size() != 3) return f.empty() ? std::string() : f[0];
    // A removed player's name carries a mark that the notice does not show.
    const std::string mark = " \u25BA deleted \u25C4";
    std::string name = data.userName;
    // The search starts over after each erase, so repeated marks go too, as does one formed by the
    // joined halves.
    for (auto at = name.find(mark); at != std::string::npos; at = name.find(mark)) name.erase(at, mark.size());
    // "user↓admin↓out" gives the removed-by-admin sentence, "user↓x↓out" the left-the-club one.
    if (f[0] == "user") {
        if (f[2] == "in") return name + " وارد کلوپ شد";
        return name + (f[1] == "admin" ? " توسط مدیر حذف شد" : " از کلوپ خارج شد");
    }
    if (f[2] == "in") return name + " کلوپ را ایجاد کرد";
    return data.message;
}

void ChatInOutMessage::SetItemData(const MessageData& data) {
    MenuServices::SetText(txtTime, data.time);
    if (imgProfilePicture) imgProfilePicture->sprite = ProfileAvatars::Find(data.profilePicture);
    MenuServices::SetText(txtMessage, NoticeText(data));
}
