#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

// The pictures of the profile and the leaderboards, drawn by code: round medals in gold,
// silver and bronze, and the avatars (a head and shoulders on a coloured disc).
class ProfileArt {
public:
    // rank 1, 2 or 3; null otherwise.
    static std::shared_ptr<engine::Sprite> Medal(int rank);
    // The avatars the player can choose from, named "pp_1" .. "pp_N"; "none" comes first and
    // is never offered.
    static std::vector<std::shared_ptr<engine::Sprite>> Avatars();
    static constexpr int kAvatarCount = 12;
};
