#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Removes a social-network prize button once its prize was taken (its key reads true).
class SocialNetworkPrizeEnabler : public engine::Behaviour {
    ENGINE_COMPONENT(SocialNetworkPrizeEnabler)
public:
    std::string key;
    void OnEnable() override;
};
