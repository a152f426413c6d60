#include "game/social/ClubLogos.h"

#include "engine/ui/Sprite.h"

std::shared_ptr<engine::Sprite> ClubLogos::Find(const std::string& name) {
    for (const auto& s : state().clubPictures)
        if (s && s->name == name) return s;
    return nullptr;
}
