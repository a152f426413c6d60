#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/social/MessageData.h"
#include "game/ui/PersianText.h"

// The notice that a member joined, left, was removed or founded the club.
class ChatInOutMessage : public engine::Behaviour {
    ENGINE_COMPONENT(ChatInOutMessage)
public:
    engine::Ref<engine::Image> imgProfilePicture;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<PersianText> txtMessage;

    // The notice's text for a message: "user"|other, the remover ("admin" or not) and "in"|other,
    // separated by U+2193; any other message is shown as its first field.
    static std::string NoticeText(const MessageData& data);
    void SetItemData(const MessageData& data);
};
