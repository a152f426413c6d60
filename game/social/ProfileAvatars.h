#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameContext.h"

namespace engine {
struct Sprite;
}

// The avatars of the game, by name ("none" among them, never offered); the scenes draw them and
// hand them over at start-up.
class ProfileAvatars {
public:
    // The avatar of that name, or "none"'s picture, or null while there are none.
    static std::shared_ptr<engine::Sprite> Find(const std::string& name);

    struct State {
        std::vector<std::shared_ptr<engine::Sprite>> profilePictures;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
