/*
 * Packs a float colour into four bytes and back: channels are clamped to 0..1 and rounded to
 * nearest, so 0.5 becomes 128 and returns as about 0.502.
 */
#pragma once
#include <cstdint>

#include "engine/core/Color.h"

namespace engine {

// A colour in four bytes.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32& o) const = default;
    static Color32 From(const Color& c) {
        auto q = [](float v) {
            v = v < 0 ? 0 : (v > 1 ? 1 : v);
            return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
        };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace engine
