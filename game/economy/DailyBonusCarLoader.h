#pragma once
#include "engine/core/Behaviour.h"

// Present on the lent car's loader in the race scenes; it stays on only in a daily race.
class DailyBonusCarLoader : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusCarLoader)
public:
    void Start() override;
    void Update() override {}
};
