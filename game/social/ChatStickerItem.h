#pragma once
#include "game/social/ChatMessageBase.h"

// A sticker message of the club chat: the sender and the time; the sticker's number travels in
// the message.
class ChatStickerItem : public ChatMessageBase {
    ENGINE_COMPONENT(ChatStickerItem)
public:
    engine::Ref<engine::Image> imgProfilePicture;
    engine::Ref<engine::Text> txtTime, txtUserName;
    int stickerNumber = 0;

    void SetMessageData(const MessageData& data);
    void SetMessageSentSuccessfully() override { ShowSent(); }
};
