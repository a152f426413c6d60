#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/social/ClubMemeberData.h"

// One member in the chat's list of members: name, online mark and avatar; the player's own name
// in the accent colour.
class OnlineUserItem : public engine::Behaviour {
    ENGINE_COMPONENT(OnlineUserItem)
public:
    static constexpr engine::Color kOwnColor{0.9607843f, 0.5764706f, 0, 1};

    engine::Ref<engine::Text> txtUserName;
    engine::Ref<engine::Image> imgOnline;
    engine::Ref<engine::Image> imgProfilePicture;
    std::string userId;
    std::string userStringId;

    void SetItemData(const ClubMemeberData& member);
    void SetColor(const engine::Color& color);
    void btnShowUserProfile_Click();
};
