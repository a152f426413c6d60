#include "game/scenes/art/ProfileArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/io/Picture.h"
#include "engine/ui/Sprite.h"

namespace {

struct Rgb {
    float r, g, b;
};

void Put(engine::Picture& p, int x, int y, Rgb c, float alpha) { p.Blend(x, y, c.r, c.g, c.b, alpha); }

// A filled disc with a soft edge; `shade` darkens towards the lower right (flat light).
void Disc(engine::Picture& p, float cx, float cy, float radius, Rgb c, float shade = 0) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float edge = radius - d + 0.5f;
            if (edge <= 0) continue;
            const float k = 1 - shade * std::clamp((dx + dy) / (2 * radius) + 0.5f, 0.0f, 1.0f);
            Put(p, x, y, {c.r * k, c.g * k, c.b * k}, edge);
        }
}

std::shared_ptr<engine::Sprite> Named(std::shared_ptr<engine::Picture> picture, const std::string& name) {
    picture->name = name;
    auto sprite = engine::Sprite::Create(std::move(picture));
    sprite->name = name;
    return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> ProfileArt::Medal(int rank) {
    static const Rgb kMetal[] = {{0.98f, 0.78f, 0.2f}, {0.8f, 0.83f, 0.88f}, {0.8f, 0.5f, 0.25f}};
    if (rank < 1 || rank > 3) return nullptr;
    const Rgb metal = kMetal[rank - 1];
    auto p = engine::Picture::Solid(64, 64, 0x00000000u, "");
    // The ribbon above, the disc, a lighter inner ring and the rank's bars.
    for (int y = 0; y < 20; ++y)
        for (int x = 22; x < 42; ++x) Put(*p, x, y, {0.2f, 0.35f, 0.75f}, 1);
    Disc(*p, 32, 38, 24, metal, 0.35f);
    Disc(*p, 32, 38, 17, {std::min(1.0f, metal.r * 1.12f), std::min(1.0f, metal.g * 1.12f),
                          std::min(1.0f, metal.b * 1.12f)}, 0.2f);
    for (int i = 0; i < rank; ++i) {
        const int x0 = 32 - rank * 4 + i * 8 + 1;
        for (int y = 30; y < 46; ++y)
            for (int x = x0; x < x0 + 5; ++x) Put(*p, x, y, {metal.r * 0.55f, metal.g * 0.55f, metal.b * 0.55f}, 1);
    }
    static const char* kNames[] = {"GoldMedal", "SilverMedal", "BronzeMedal"};
    return Named(std::move(p), kNames[rank - 1]);
}

std::vector<std::shared_ptr<engine::Sprite>> ProfileArt::Avatars() {
    static const Rgb kBack[] = {{0.9f, 0.35f, 0.3f}, {0.25f, 0.55f, 0.9f}, {0.3f, 0.75f, 0.45f},
                                {0.95f, 0.65f, 0.15f}, {0.6f, 0.4f, 0.85f}, {0.2f, 0.7f, 0.75f}};
    static const Rgb kSkin[] = {{0.96f, 0.8f, 0.66f}, {0.8f, 0.6f, 0.45f}, {0.55f, 0.38f, 0.27f}};
    static const Rgb kHair[] = {{0.15f, 0.1f, 0.08f}, {0.45f, 0.28f, 0.12f}, {0.85f, 0.7f, 0.35f}};
    std::vector<std::shared_ptr<engine::Sprite>> out;
    // The picture of a player who has not chosen one yet: a plain figure in greys on a grey
    // disc, with no face, so it reads as "nobody chosen".
    auto none = engine::Picture::Solid(96, 96, 0x00000000u, "");
    Disc(*none, 48, 48, 46, {0.36f, 0.39f, 0.45f}, 0.3f);
    Disc(*none, 48, 104, 34, {0.72f, 0.75f, 0.8f});
    Disc(*none, 48, 42, 19, {0.72f, 0.75f, 0.8f}, 0.15f);
    out.push_back(Named(std::move(none), "none"));
    for (int i = 0; i < kAvatarCount; ++i) {
        auto p = engine::Picture::Solid(96, 96, 0x00000000u, "");
        Disc(*p, 48, 48, 46, kBack[i % 6], 0.3f);
        const Rgb skin = kSkin[i % 3], hair = kHair[(i / 3) % 3];
        // Shoulders (a wide disc cut by the picture's edge), then the head and its hair.
        Disc(*p, 48, 104, 34, {kBack[(i + 3) % 6].r * 0.7f, kBack[(i + 3) % 6].g * 0.7f, kBack[(i + 3) % 6].b * 0.7f});
        Disc(*p, 48, 38, 21, hair);
        Disc(*p, 48, 44, 18, skin, 0.15f);
        Disc(*p, 41, 42, 2.5f, {0.1f, 0.1f, 0.12f});
        Disc(*p, 55, 42, 2.5f, {0.1f, 0.1f, 0.12f});
        out.push_back(Named(std::move(p), "pp_" + std::to_string(i + 1)));
    }
    return out;
}
