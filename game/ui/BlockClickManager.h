#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The global click blocker: while `clickBlocker` is switched on it covers the interface and
// takes every click. Buttons switch it on for a short real time so that a second tap cannot
// start a second action.
class BlockClickManager : public engine::Behaviour {
    ENGINE_COMPONENT(BlockClickManager)
public:
    engine::Ref<engine::GameObject> clickBlocker;

    void StartBlockClick();
    void StartBlockClick_WithTime(float blockTime);
    void ForceBlockClick();
    void StopBlockClick();
    engine::Routine StartTimingBlockClick(float blockTime);

    bool isBlocking() const;
};
