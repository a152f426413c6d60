#pragma once
#include <memory>
#include <vector>

namespace engine {
struct Sprite;
}

// The club logos, drawn by code: a shield in one of a set of colours with an emblem (star,
// stripes, ring, chevron, bolt, wheel ...) in a second colour, each id its own pairing.
class ClubArt {
public:
    // "CLUB PICS_0" .. "CLUB PICS_<count - 1>".
    static std::vector<std::shared_ptr<engine::Sprite>> Logos(int count);
    // The grey shield shown while a club's logo is not known.
    static std::shared_ptr<engine::Sprite> DefaultLogo();
};
