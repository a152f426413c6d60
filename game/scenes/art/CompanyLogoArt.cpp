/*
 * Paints a badge pixel by pixel from a row of one constant table, without loading an image. Draw
 * tests sample points in each pixel against the badge's outline and emblem, then mixes the hits
 * into a colour and an alpha. Logos draws the whole table in order, while Logo draws the one row
 * whose name matches. Nothing is cached, so each call paints new pictures.
 */
#include "game/scenes/art/CompanyLogoArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/io/Picture.h"
#include "engine/ui/Sprite.h"

namespace {

struct Rgb {
    float r, g, b;
};
enum class Outline { round, shield, diamond, hexagon };
enum class Emblem { chevron, bars, star };

// One table row. The rim colour also paints the emblem, so it has to stand out against the fill.
struct Badge {
    const char* company;
    Outline outline;
    Emblem emblem;
    Rgb fill, rim;
};

// The makers of the packaged cars and their badges.
const Badge kBadges[] = {
    {"Sahand", Outline::round, Emblem::chevron, {0.75f, 0.12f, 0.12f}, {0.95f, 0.95f, 0.95f}},
    {"Parvaz", Outline::shield, Emblem::star, {0.1f, 0.25f, 0.6f}, {0.98f, 0.8f, 0.25f}},
    {"Alvand", Outline::hexagon, Emblem::bars, {0.15f, 0.45f, 0.25f}, {0.92f, 0.92f, 0.88f}},
    {"Arash", Outline::diamond, Emblem::chevron, {0.12f, 0.12f, 0.14f}, {0.9f, 0.55f, 0.15f}},
    {"Damavand", Outline::shield, Emblem::chevron, {0.85f, 0.85f, 0.88f}, {0.2f, 0.3f, 0.55f}},
    {"Kaveh", Outline::round, Emblem::bars, {0.55f, 0.2f, 0.6f}, {0.95f, 0.9f, 0.95f}},
    {"Rakhsh", Outline::diamond, Emblem::star, {0.9f, 0.6f, 0.1f}, {0.15f, 0.1f, 0.05f}},
    {"Shahab", Outline::hexagon, Emblem::star, {0.1f, 0.5f, 0.65f}, {0.95f, 0.95f, 0.95f}},
    {"Simorgh", Outline::round, Emblem::star, {0.1f, 0.55f, 0.45f}, {0.98f, 0.85f, 0.3f}},
    {"Tahmtan", Outline::shield, Emblem::bars, {0.45f, 0.1f, 0.12f}, {0.85f, 0.75f, 0.5f}},
    {"Toofan", Outline::diamond, Emblem::bars, {0.2f, 0.22f, 0.28f}, {0.35f, 0.75f, 0.95f}},
    {"Zagros", Outline::hexagon, Emblem::chevron, {0.45f, 0.33f, 0.2f}, {0.95f, 0.95f, 0.9f}},
};

// Whether a point (x right, y up, -1..1 across the badge) lies inside an outline of size r.
bool InOutline(Outline o, float x, float y, float r) {
    // The hexagon has corners at (±r, 0) and (±r/2, ±0.866r), so it is flat on top and pointed at
    // the sides. The shield is a box above y = 0 and half an ellipse below; both are 0.82r wide to
    // each side at y = 0, so the sides join without a step.
    switch (o) {
        case Outline::round:
            return x * x + y * y <= r * r;
        case Outline::diamond:
            return std::fabs(x) + std::fabs(y) <= r;
        case Outline::hexagon:
            return std::fabs(y) <= r * 0.866f && std::fabs(x) * 0.866f + std::fabs(y) * 0.5f <= r * 0.866f;
        case Outline::shield:
            if (y >= 0) return std::fabs(x) <= r * 0.82f && y <= r * 0.86f;
            return (x * x) / (0.82f * r * 0.82f * r) + (y * y) / (r * r) <= 1;
    }
    return false;
}

// Works in the emblem's own coordinates, which Draw stretches by 1 / 0.8: a reach of 0.5 here
// covers 0.4 on the badge.
bool InEmblem(Emblem e, float x, float y) {
    switch (e) {
        case Emblem::chevron: {  // an arrow pointing up, like a road ahead
            const float ax = std::fabs(x);
            return ax <= 0.5f && std::fabs(y - (0.3f - ax * 0.9f)) <= 0.13f;
        }
        case Emblem::bars:  // three bars, shortening downwards
            // k = 1 is the top bar, at y = 0.28 with a half width of 0.53; k = -1 is the bottom
            // one, with 0.37.
            for (int k = -1; k <= 1; ++k)
                if (std::fabs(y - k * 0.28f) <= 0.08f && std::fabs(x) <= 0.45f + k * 0.08f) return true;
            return false;
        case Emblem::star: {  // five points
            const float kPi = 3.14159265f;
            // The angle is measured from straight up, so one point faces upwards. The edge runs
            // from 0.22 between points to 0.55 at a tip, and squaring the cosine term narrows the
            // points.
            const float rho = std::sqrt(x * x + y * y);
            const float theta = std::atan2(y, x) - kPi / 2;
            const float point = 0.5f + 0.5f * std::cos(5 * theta);
            return rho <= 0.22f + 0.33f * point * point;
        }
    }
    return false;
}

std::shared_ptr<engine::Sprite> Draw(const Badge& b) {
    constexpr int n = CompanyLogoArt::kSize;
    auto p = engine::Picture::Solid(n, n, 0x00000000u, b.company);
    constexpr int kSamples = 4;  // per side, for smooth edges
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) {
            // Counts of the samples that hit each region; shade sums the light position over the
            // fill samples alone.
            float fill = 0, rim = 0, emblem = 0, shade = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = ((px + (sx + 0.5f) / kSamples) / n) * 2 - 1;
                    const float y = 1 - ((py + (sy + 0.5f) / kSamples) / n) * 2;  // rows from the top
                    // The same outline at two sizes makes the rim: outside 0.96 is empty, between
                    // 0.96 and 0.84 is rim, and the rest is emblem or fill.
                    if (!InOutline(b.outline, x, y, 0.96f)) continue;
                    if (!InOutline(b.outline, x, y, 0.84f)) {
                        rim += 1;
                    } else if (InEmblem(b.emblem, x / 0.8f, y / 0.8f)) {
                        emblem += 1;
                    } else {
                        fill += 1;
                        shade += (x - y) * 0.5f;  // flat light from the upper left
                    }
                }
            const float all = fill + rim + emblem;
            // No sample hit the badge, so the pixel stays transparent and the divisions by all
            // below are skipped.
            if (all <= 0) continue;
            // The mean shade of -1..1 becomes a factor of 1 at the upper left, 0.91 in the middle
            // and 0.82 at the lower right. Without fill samples there is no mean to take.
            const float k = fill > 0 ? 1 - 0.18f * std::clamp(shade / fill * 0.5f + 0.5f, 0.0f, 1.0f) : 1;
            // Dividing by the samples that hit, not by all 16, keeps the colour at full strength
            // on edges; coverage goes into alpha alone. With 8 hits of 16 the alpha is 127.
            const float r = (b.fill.r * k * fill + b.rim.r * (rim + emblem)) / all;
            const float g = (b.fill.g * k * fill + b.rim.g * (rim + emblem)) / all;
            const float bl = (b.fill.b * k * fill + b.rim.b * (rim + emblem)) / all;
            std::uint8_t* o = &p->pixels[static_cast<std::size_t>((py * n + px) * 4)];
            o[0] = static_cast<std::uint8_t>(std::clamp(r, 0.0f, 1.0f) * 255);
            o[1] = static_cast<std::uint8_t>(std::clamp(g, 0.0f, 1.0f) * 255);
            o[2] = static_cast<std::uint8_t>(std::clamp(bl, 0.0f, 1.0f) * 255);
            o[3] = static_cast<std::uint8_t>(all / (kSamples * kSamples) * 255);
        }
    auto sprite = engine::Sprite::Create(std::move(p));
    sprite->name = b.company;
    return sprite;
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> CompanyLogoArt::Logos() {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (const Badge& b : kBadges) out.push_back(Draw(b));
    return out;
}

// The name must match exactly, including case.
std::shared_ptr<engine::Sprite> CompanyLogoArt::Logo(const std::string& company) {
    for (const Badge& b : kBadges)
        if (company == b.company) return Draw(b);
    return nullptr;
}
