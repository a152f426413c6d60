#pragma once
#include "engine/core/Behaviour.h"

// Widens the chat's content on the wider phone screens.
class SetChatContentSize : public engine::Behaviour {
    ENGINE_COMPONENT(SetChatContentSize)
public:
    void Awake() override;
};
