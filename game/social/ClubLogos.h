#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameContext.h"

namespace engine {
struct Sprite;
}

// The club logos of the game, named "CLUB PICS_0" .. "CLUB PICS_88"; the scenes draw them and
// hand them over at start-up.
class ClubLogos {
public:
    static constexpr int kLogoCount = 89;
    static std::string LogoName(int id) { return "CLUB PICS_" + std::to_string(id); }
    // The first logo of that name, or null.
    static std::shared_ptr<engine::Sprite> Find(const std::string& name);
    // Every logo, drawn the first time they are asked for.
    static const std::vector<std::shared_ptr<engine::Sprite>>& Pictures();

    struct State {
        std::vector<std::shared_ptr<engine::Sprite>> clubPictures;
        // Draws the logos; set by the scenes at start-up (drawing waits for the first use).
        std::function<std::vector<std::shared_ptr<engine::Sprite>>()> draw;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
