#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/DateTime.h"
#include "game/ui/PersianText.h"

// The day divider of the chat: the day of the Persian month and the month's name.
class ChatMessageDate : public engine::Behaviour {
    ENGINE_COMPONENT(ChatMessageDate)
public:
    engine::Ref<PersianText> txtDate;

    static std::string DateText(const DateTime& date);
    void SetItemData(const DateTime& date);
};
