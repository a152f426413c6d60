#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/FontStyle.h"

namespace engine {

class Font;
class Texture2D;

// The glyphs of one font at one size and style, drawn once with SDL2_ttf into a shared
// picture (white, the coverage in alpha) that labels and 3D text draw from.
class GlyphAtlas {
public:
    struct Glyph {
        float u0, v0, u1, v1;  // in the picture
        int width, height;     // ink size in pixels
        int left, top;         // ink offset from the pen and above the baseline
        int advance;
    };

    // The atlas of a font at a size and style; null for a font that has no file.
    static GlyphAtlas* For(Font& font, int size, FontStyle style);

    // The glyph of a character (drawn into the picture on first use); null when the font has
    // none or the picture is full (logged once).
    const Glyph* Get(char16_t ch);
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    int ascent() const { return ascent_; }
    int lineHeight() const { return lineHeight_; }

    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

private:
    GlyphAtlas() = default;
    void* ttf_ = nullptr;
    std::shared_ptr<Texture2D> texture_;
    std::unordered_map<char16_t, Glyph> glyphs_;
    std::unordered_map<char16_t, bool> missing_;
    int ascent_ = 0, lineHeight_ = 0;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    bool fullLogged_ = false;
};

}  // namespace engine
