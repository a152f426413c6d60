#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

// The car makers' badges, drawn by code: each maker its own outline (round, shield, diamond
// or six-sided), colours and emblem (chevron, bars or star), so a player tells them apart at
// a glance. Each sprite is named after its maker.
class CompanyLogoArt {
public:
    // Every maker of the packaged cars.
    static std::vector<std::shared_ptr<engine::Sprite>> Logos();
    // One maker's badge, or null for a maker the game does not know.
    static std::shared_ptr<engine::Sprite> Logo(const std::string& company);
    static constexpr int kSize = 128;
};
