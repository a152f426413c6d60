#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/social/MessageData.h"

// What every chat message view has: its message, the sender's profile button and the sent mark.
class ChatMessageBase : public engine::Behaviour {
    ENGINE_COMPONENT(ChatMessageBase)
public:
    ChatMessageBase() = default;
    ChatMessageBase(const ChatMessageBase&) = default;

    MessageData messageData;
    engine::Ref<engine::GameObject> waitingPanel;  // the message is on its way
    engine::Ref<engine::GameObject> messageSent;   // the message has arrived

    virtual void SetMessageSentSuccessfully() {}
    void btnShowUserProfile_Click();

protected:
    // Hides the waiting mark and shows the sent mark.
    void ShowSent();
    // The sender's time, name and avatar.
    static void ShowSender(const MessageData& data, const engine::Ref<engine::Text>& time,
                           const engine::Ref<engine::Text>& userName, const engine::Ref<engine::Image>& avatar);
};
