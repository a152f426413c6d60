/*
 * Fills a sticker row and parses its number.
 */
#include "game/social/ChatStickerItem.h"

#include <charconv>

void ChatStickerItem::SetMessageData(const MessageData& data) {
    messageData = data;
    ShowSender(data, txtTime, txtUserName, imgProfilePicture);
    int n = 0;
    const char* end = data.message.data() + data.message.size();
    // Leading digits suffice: "12a" gives 12; unparsable or overflowing text gives 0.
    stickerNumber = std::from_chars(data.message.data(), end, n).ec == std::errc{} ? n : 0;
}
