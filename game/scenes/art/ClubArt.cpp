#include "game/scenes/art/ClubArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/io/Picture.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr int kSize = 96;
constexpr float kPi = 3.14159265f;

struct Rgb {
    float r, g, b;
};

void Put(engine::Picture& p, int x, int y, Rgb c, float alpha) { p.Blend(x, y, c.r, c.g, c.b, alpha); }

// The shield's outline: a flat top, straight sides, and a rounded point below. u, v in -1..1
// (v downwards); positive inside.
float Shield(float u, float v) {
    const float side = 0.82f - std::abs(u);
    const float top = v + 0.85f;
    // Below the middle the sides curve in to the point.
    const float lower = v > 0 ? 0.82f * std::sqrt(std::max(0.0f, 1 - v * v)) - std::abs(u) : side;
    return std::min({side, top, lower, 0.95f - v});
}

// The emblems: positive inside, in the shield's u, v.
float Emblem(int kind, float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    const float a = std::atan2(v, u);
    switch (kind) {
        case 0: {  // a five-pointed star
            const float k = std::cos(5 * (a + kPi / 2)) * 0.5f + 0.5f;
            return (0.22f + 0.26f * k) - r;
        }
        case 1: return 0.12f - std::abs(std::fmod(u + 2.0f, 0.5f) - 0.25f);  // stripes
        case 2: return 0.1f - std::abs(r - 0.38f);                             // a ring
        case 3: return 0.12f - std::abs(v + std::abs(u) * 0.9f - 0.1f);        // a chevron
        case 4: {  // a bolt: two slanted bars
            const float d1 = std::abs(u - (v * 0.5f + 0.08f));
            return (v < 0.05f ? 0.1f - d1 : 0.1f - std::abs(u - (v * 0.5f - 0.12f))) *
                   (std::abs(v) < 0.55f ? 1.0f : -1.0f);
        }
        case 5: {  // a wheel: rim and spokes
            const float rim = 0.07f - std::abs(r - 0.4f);
            const float spokes = r < 0.4f ? 0.05f - std::abs(std::sin(3 * a)) * r : -1.0f;
            return std::max(rim, spokes);
        }
        case 6: return 0.16f - std::max(std::abs(u), std::abs(v + 0.02f));          // a square
        default: return std::min(0.1f - std::abs(u), 0.55f - std::abs(v));          // a bar
    }
}

std::shared_ptr<engine::Sprite> Named(std::shared_ptr<engine::Picture> picture, const std::string& name) {
    picture->name = name;
    auto sprite = engine::Sprite::Create(std::move(picture));
    sprite->name = name;
    return sprite;
}

std::shared_ptr<engine::Picture> Draw(Rgb body, Rgb mark, int emblem) {
    auto p = engine::Picture::Solid(kSize, kSize, 0x00000000u, "");
    const float half = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f - half) / (half * 0.92f);
            const float v = (y + 0.5f - half) / (half * 0.92f);
            const float s = Shield(u, v) * half;
            if (s <= -0.5f) continue;
            // A darker rim, the body lit from the upper left, then the emblem.
            const bool rim = s < 3.5f;
            const float light = 1.08f - 0.2f * std::clamp((u + v) * 0.5f + 0.5f, 0.0f, 1.0f);
            const Rgb c = rim ? Rgb{body.r * 0.55f, body.g * 0.55f, body.b * 0.55f}
                              : Rgb{std::min(1.0f, body.r * light), std::min(1.0f, body.g * light),
                                    std::min(1.0f, body.b * light)};
            Put(*p, x, y, c, s + 0.5f);
            if (!rim) {
                const float e = Emblem(emblem, u, v + 0.05f) * half;
                if (e > -0.5f) Put(*p, x, y, mark, e + 0.5f);
            }
        }
    return p;
}

const Rgb kBodies[] = {{0.85f, 0.2f, 0.2f},  {0.2f, 0.45f, 0.85f}, {0.15f, 0.6f, 0.35f}, {0.95f, 0.6f, 0.1f},
                       {0.5f, 0.25f, 0.7f},  {0.1f, 0.55f, 0.6f},  {0.2f, 0.2f, 0.25f},  {0.7f, 0.15f, 0.4f},
                       {0.55f, 0.4f, 0.2f},  {0.9f, 0.85f, 0.8f},  {0.1f, 0.25f, 0.5f}};
const Rgb kMarks[] = {{1, 0.85f, 0.2f}, {1, 1, 1}, {0.1f, 0.1f, 0.12f}, {0.6f, 0.9f, 1}, {1, 0.5f, 0.3f}};

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> ClubArt::Logos(int count) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    out.reserve(static_cast<std::size_t>(std::max(0, count)));
    constexpr int kBodyCount = static_cast<int>(std::size(kBodies));
    constexpr int kMarkCount = static_cast<int>(std::size(kMarks));
    for (int id = 0; id < count; ++id) {
        const Rgb body = kBodies[id % kBodyCount];
        // A mark colour that stands out from the body, the emblem walking through its kinds.
        Rgb mark = kMarks[(id / kBodyCount + id) % kMarkCount];
        if (std::abs(mark.r - body.r) + std::abs(mark.g - body.g) + std::abs(mark.b - body.b) < 0.6f)
            mark = {1 - body.r, 1 - body.g, 1 - body.b};
        out.push_back(Named(Draw(body, mark, id % 8), "CLUB PICS_" + std::to_string(id)));
    }
    return out;
}

std::shared_ptr<engine::Sprite> ClubArt::DefaultLogo() {
    return Named(Draw({0.45f, 0.47f, 0.52f}, {0.6f, 0.62f, 0.66f}, 2), "ClubLogoDefault");
}
