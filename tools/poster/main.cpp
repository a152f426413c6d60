// poster: draws the referral poster "poster.jpg" that is packed with the game: a road at dusk
// running into the distance, lane marks and a car seen from behind, in the game's flat look.
//   poster --out FILE
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1080;

struct Canvas {
    std::vector<engine::Color32> px = std::vector<engine::Color32>(kWidth * kHeight);
    // y counts from the top here; the writer takes rows from the bottom.
    void Set(int x, int y, engine::Color32 c) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
        px[static_cast<std::size_t>((kHeight - 1 - y) * kWidth + x)] = c;
    }
    void Rect(int x0, int y0, int x1, int y1, engine::Color32 c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Set(x, y, c);
    }
};

engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float t) {
    auto m = [t](std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>(static_cast<float>(p) +
                                         (static_cast<float>(q) - static_cast<float>(p)) * t);
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--out") out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: poster --out FILE\n");
        return 2;
    }
    Canvas c;
    const int horizon = 430;
    const engine::Color32 skyTop{32, 40, 84, 255}, skyLow{242, 146, 74, 255};
    const engine::Color32 ground{46, 84, 52, 255}, asphalt{58, 60, 66, 255},
        mark{236, 236, 228, 255};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (y < horizon) {
                c.Set(x, y, Mix(skyTop, skyLow, static_cast<float>(y) / horizon));
                continue;
            }
            // The road narrows towards the vanishing point in the middle of the horizon.
            const float depth =
                static_cast<float>(y - horizon) / static_cast<float>(kHeight - horizon);
            const float half = 30 + depth * 620;
            const float dx = static_cast<float>(x - kWidth / 2);
            engine::Color32 col = std::fabs(dx) < half
                                      ? asphalt
                                      : Mix(ground, engine::Color32{20, 40, 24, 255}, depth);
            // Two lane marks, dashed by distance.
            const float dash = std::fmod(std::log(depth + 0.02f) * 9.0f + 100.0f, 2.0f);
            for (float lane : {-1.0f / 3, 1.0f / 3})
                if (std::fabs(dx - lane * half) < 2 + depth * 10 && dash < 1.0f) col = mark;
            if (std::fabs(std::fabs(dx) - half * 0.97f) < 1 + depth * 6) col = mark;
            c.Set(x, y, col);
        }
    }
    // The car from behind: body, glass, lights and tyres.
    const engine::Color32 body{206, 38, 42, 255}, glass{40, 48, 64, 255}, light{255, 214, 90, 255},
        tyre{18, 18, 20, 255};
    c.Rect(390, 800, 690, 930, body);
    c.Rect(430, 730, 650, 800, body);
    c.Rect(450, 745, 630, 795, glass);
    c.Rect(400, 830, 460, 860, light);
    c.Rect(620, 830, 680, 860, light);
    c.Rect(400, 930, 460, 975, tyre);
    c.Rect(620, 930, 680, 975, tyre);
    c.Rect(500, 880, 580, 905, mark);  // the number plate
    return engine::WriteImageFile(out, kWidth, kHeight, c.px) ? 0 : 1;
}
