/*
 * Draws the logo list on first use through State::draw and finds logos by name; an empty list is
 * drawn again when next asked for.
 */
#include "game/social/ClubLogos.h"

#include "engine/ui/Sprite.h"

const std::vector<std::shared_ptr<engine::Sprite>>& ClubLogos::Pictures() {
    State& s = state();
    if (s.clubPictures.empty() && s.draw) s.clubPictures = s.draw();
    return s.clubPictures;
}

std::shared_ptr<engine::Sprite> ClubLogos::Find(const std::string& name) {
    for (const auto& s : Pictures())
        if (s && s->name == name) return s;
    return nullptr;
}
