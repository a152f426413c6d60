#pragma once
#include "game/social/ChatMessageBase.h"
#include "game/ui/TextPro.h"

// A text message of the club chat.
class ChatMessageItem : public ChatMessageBase {
    ENGINE_COMPONENT(ChatMessageItem)
public:
    engine::Ref<engine::Image> imgProfilePicture;
    engine::Ref<engine::Text> txtTime, txtUserName;
    engine::Ref<TextPro> txtMessage;

    // Shows the message; the number of line breaks in it (the list sizes the row by it).
    int SetMessageData(const MessageData& data);
    void SetMessageSentSuccessfully() override { ShowSent(); }
};
