/*
 * Searches in a single pass that remembers the "none" picture on the way, so an unmatched name
 * needs no second search.
 */
#include "game/social/ProfileAvatars.h"

#include "engine/ui/Sprite.h"

std::shared_ptr<engine::Sprite> ProfileAvatars::Find(const std::string& name) {
    std::shared_ptr<engine::Sprite> none;
    for (const auto& s : state().profilePictures) {
        if (!s) continue;
        if (s->name == name) return s;
        if (s->name == "none") none = s;
    }
    return none;
}
