#pragma once
#include "engine/core/Behaviour.h"

// The base of the rows of the game's lists.
class BaseBoardItem : public engine::Behaviour {
    ENGINE_COMPONENT(BaseBoardItem)
public:
    BaseBoardItem() = default;
    BaseBoardItem(const BaseBoardItem&) = default;
    virtual void DeSelectItem() {}
};
