/*
 * Fills a text row and reports its line breaks.
 */
#include "game/social/ChatMessageItem.h"

#include <algorithm>

int ChatMessageItem::SetMessageData(const MessageData& data) {
    messageData = data;
    ShowSender(data, txtTime, txtUserName, imgProfilePicture);
    if (txtMessage) txtMessage->setText(data.message);
    // Breaks are counted, not lines: "a\nb" gives 1.
    return static_cast<int>(std::count(data.message.begin(), data.message.end(), '\n'));
}
