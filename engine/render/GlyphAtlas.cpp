/*
 * Turns characters into patches of one shared 1024 by 1024 picture, with the texture coordinates,
 * ink offsets and advance needed to lay out text. For finds or makes the atlas of a font file,
 * size and style; Get then draws a character with SDL_ttf on first use and answers from its map
 * afterwards. All atlases write through the same shelf position, so their glyphs do not overlap.
 * No glyph gives its place back, so once a new one does not fit below the last shelf, Get returns
 * null for it.
 */
#include "engine/render/GlyphAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/app/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {
constexpr int kAtlasSize = 1024;

int Style(FontStyle s) {
    switch (s) {
        case FontStyle::Bold: return TTF_STYLE_BOLD;
        case FontStyle::Italic: return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        default: return TTF_STYLE_NORMAL;
    }
}

// One picture shared by every atlas, so labels of all fonts and sizes batch together.
std::shared_ptr<Texture2D>& SharedPicture() {
    static std::shared_ptr<Texture2D> t = [] {
        auto p = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize);
        p->name = "glyphs";
        p->wrapMode = TextureWrapMode::Clamp;
        p->filterMode = FilterMode::Bilinear;
        std::vector<Color32> px(static_cast<std::size_t>(kAtlasSize) * kAtlasSize,
                                Color32{255, 255, 255, 0});
        p->SetPixels32(std::move(px));
        // A solid corner for plain quads drawn from the same picture.
        for (int y = 0; y < 1; ++y) p->SetPixel(0, y, Color::white());
        return p;
    }();
    return t;
}

// The next free place, in pixels from the picture's top left. A row fills from left to right, and
// h, its tallest glyph so far, sets where the next row starts.
struct Shelf {
    int x = 2, y = 2, h = 0;
};
Shelf& SharedShelf() {
    static Shelf s;
    return s;
}
}  // namespace

GlyphAtlas* GlyphAtlas::For(Font& font, int size, FontStyle style) {
    // Looked up by the font's own path without copying it: labels ask for their atlas every
    // frame, and a lookup must cost no memory.
    static std::map<std::tuple<std::string, int, FontStyle>, std::unique_ptr<GlyphAtlas>, std::less<>> all;
    if (font.path().empty() || size <= 0) return nullptr;
    auto it = all.find(std::forward_as_tuple(font.path(), size, style));
    if (it == all.end()) it = all.emplace(std::make_tuple(font.path(), size, style), nullptr).first;
    auto& slot = it->second;
    // A failed TTF_Init leaves the slot null, so the next call tries again. A font that cannot be
    // opened keeps an atlas with a null ttf_ instead: the warning comes once, and later calls
    // return null without trying the file.
    if (!slot) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
        slot.reset(new GlyphAtlas());
        TTF_Font* f = TTF_OpenFont(font.path().c_str(), size);
        if (!f) {
            Debug::LogWarning("cannot open " + font.path() + " to draw its glyphs");
        } else {
            TTF_SetFontStyle(f, Style(style));
            slot->ascent_ = TTF_FontAscent(f);
            slot->lineHeight_ = TTF_FontLineSkip(f);
        }
        slot->ttf_ = f;
        slot->texture_ = SharedPicture();
    }
    return slot->ttf_ ? slot.get() : nullptr;
}

GlyphAtlas::~GlyphAtlas() {
    // The atlases live in a static map and die at program exit, when SDL_ttf may already be shut
    // down and its fonts must no longer be closed.
    if (ttf_ && TTF_WasInit()) TTF_CloseFont(static_cast<TTF_Font*>(ttf_));
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(char16_t ch) {
    if (auto it = glyphs_.find(ch); it != glyphs_.end()) return &it->second;
    if (missing_.count(ch)) return nullptr;
    auto* f = static_cast<TTF_Font*>(ttf_);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
    // Half of a surrogate pair is no character by itself, so the font is not asked.
    if (ch >= 0xD800 && ch <= 0xDFFF) {
        missing_[ch] = true;
        return nullptr;
    }
    if (!TTF_GlyphIsProvided32(f, ch) || TTF_GlyphMetrics32(f, ch, &minX, &maxX, &minY, &maxY, &adv) != 0) {
        missing_[ch] = true;
        return nullptr;
    }
    Glyph g{0, 0, 0, 0, 0, 0, minX, maxY, adv};
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, ch, SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (rgba) {
        // The ink's box inside the drawn glyph.
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        auto alpha = [&](int x, int y) {
            return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
        };
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (alpha(x, y) > 0) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        // A glyph without ink, such as a space, leaves x1 at -1: it takes no room in the picture
        // but is still stored, with zero size and its advance.
        if (x1 >= 0) {
            int w = x1 - x0 + 1, h = y1 - y0 + 1;
            Shelf& sh = SharedShelf();
            if (sh.x + w + 1 > kAtlasSize) {
                sh.x = 2;
                sh.y += sh.h + 1;
                sh.h = 0;
            }
            // The spare pixel also keeps the lowest picture row a glyph can reach at 1, so the
            // solid pixel in row 0 is not overwritten.
            if (sh.y + h + 1 > kAtlasSize) {
                if (!fullLogged_) Debug::LogWarning("the glyph picture is full; some text is not drawn");
                fullLogged_ = true;
                SDL_FreeSurface(rgba);
                return nullptr;
            }
            auto& pic = *texture_;
            // Rows of the picture count from the bottom; the glyph's from the top.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    std::uint8_t a = alpha(x0 + x, y0 + y);
                    pic.SetPixel(sh.x + x, kAtlasSize - 1 - (sh.y + y), {1, 1, 1, a / 255.0f});
                }
            pic.Apply();
            g.width = w;
            g.height = h;
            // The ink's place: SDL_ttf draws the glyph with the ascent at the top row and the
            // pen at column 0 (less a negative left bearing).
            g.left = std::min(0, minX) + x0;
            g.top = ascent_ - y0;
            g.u0 = static_cast<float>(sh.x) / kAtlasSize;
            g.u1 = static_cast<float>(sh.x + w) / kAtlasSize;
            // With sh.y = 2 and h = 12 the ink fills picture rows 1021 down to 1010, so v1 is
            // 1022/1024 and v0 is 1010/1024.
            g.v1 = static_cast<float>(kAtlasSize - sh.y) / kAtlasSize;
            g.v0 = static_cast<float>(kAtlasSize - sh.y - h) / kAtlasSize;
            sh.x += w + 1;
            sh.h = std::max(sh.h, h);
        }
        SDL_FreeSurface(rgba);
    }
    return &(glyphs_[ch] = g);
}

}  // namespace engine
