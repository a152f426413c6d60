#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/BaseBoardItem.h"

// One avatar of the picker.
class ProfilePictureItem : public engine::Behaviour {
    ENGINE_COMPONENT(ProfilePictureItem)
public:
    engine::Ref<engine::Image> image;
    int index = 0;
    // Bound to the avatar: the picker's scroller moves to it.
    void Item_Clicked();
};
