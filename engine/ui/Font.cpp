/*
 * Measures single characters of a TrueType font through SDL2_ttf and finds a suitable font file
 * through fontconfig. Load checks that a file opens and keeps only its path; FaceFor opens it
 * again, once for each size and style asked for, and GetCharacterInfo stores each measured
 * character in cache_. Default runs its search once, trying FindFontFile first and the setting
 * second. Failures are remembered as well as successes in EnsureTtf, Default, faces_ and cache_,
 * so none of these tries again.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/app/Debug.h"
#include "engine/app/Settings.h"
#include "engine/core/Utf16.h"

namespace engine {

namespace {

// FreeType is started once and kept for the life of the process: open fonts may live in
// static caches until the very end.
bool EnsureTtf() {
    // The static initialiser runs once, so a failed start is logged once and not tried again.
    static const bool ready = [] {
        if (TTF_WasInit() > 0) return true;
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("Font: the font renderer did not start: ") +
                            TTF_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

int TtfStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case FontStyle::Normal:
            break;
    }
    return TTF_STYLE_NORMAL;
}

// The characters the interface font must draw: Persian letters, their joined forms and the
// lam-alef ligatures.
const std::u16string kPersianSample =
    u"\u0633\u0644\u0627\u0645\u06A9\u06CC\u067E\uFEB3\uFEFC\uFB8F\uFB58\uFEF0";

// Gives the font's name: fonts/Sans.ttf becomes Sans, while .ttf keeps its dot because nothing
// stands before it.
std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

}  // namespace

struct Font::Face {
    TTF_Font* font = nullptr;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

Font::Font(std::string name) : name_(std::move(name)) {}

// Defaulted here, where Face is complete, because faces_ holds unique pointers to Face and must be
// able to delete them.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    if (path.empty()) {
        Debug::LogWarning("Font: no font file given");
        return nullptr;
    }
    if (!EnsureTtf()) return nullptr;
    // Opened only to learn whether the file is usable, then closed; measuring opens its own faces
    // by size.
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 12);
    if (!probe) {
        Debug::LogWarning("Font: cannot open font file " + path + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_CloseFont(probe);
    std::shared_ptr<Font> font(new Font(FileName(path)));
    font->path_ = path;
    return font;
}

std::string Font::FindFontFile(const std::string& pattern, const std::u16string& mustCover) {
    // A configuration of our own, released at the end, so that nothing of fontconfig stays
    // behind after the one search the game makes.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        Debug::LogWarning("Font: fontconfig did not start");
        return "";
    }
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) {
        FcConfigDestroy(config);
        return "";
    }
    FcCharSet* wanted = FcCharSetCreate();
    for (char16_t c : mustCover) FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pat, FC_CHARSET, wanted);
    // fontconfig expects both substitutions before FcFontMatch: they apply the configuration's
    // rules and fill in defaults for what the pattern leaves out.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);

    std::string file;
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &result);
    if (match && result == FcResultMatch) {
        FcChar8* found = nullptr;
        FcCharSet* covered = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &found) == FcResultMatch && found &&
            FcPatternGetCharSet(match, FC_CHARSET, 0, &covered) == FcResultMatch && covered) {
            // The closest match may still lack the letters; only a font that has them all
            // will do.
            bool all = true;
            for (char16_t c : mustCover) all = all && FcCharSetHasChar(covered, c);
            // The string belongs to match, so it is copied before the pattern is destroyed below.
            if (all) file = reinterpret_cast<const char*>(found);
        }
    }
    if (match) FcPatternDestroy(match);
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pat);
    FcConfigDestroy(config);
    return file;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    static bool searched = false;
    if (searched) return font;
    // Set before the search, so a failed one is not repeated: later calls return null without
    // logging again.
    searched = true;

    const std::string found = FindFontFile("DejaVu Sans", kPersianSample);
    if (!found.empty()) font = Load(found);
    if (!font) {
        const std::string configured = Settings::Get("ui.font");
        if (!configured.empty()) font = Load(configured);
    }
    if (!font) {
        Debug::LogError(
            "Font: no font with Persian letters was found; install DejaVu Sans or set ui.font");
    }
    return font;
}

// An empty slot means not tried yet, while a Face with a null font means that opening failed. The
// failed Face stays in faces_, so the same size and style warns once and then returns null
// quietly.
Font::Face* Font::FaceFor(int size, FontStyle style) {
    if (path_.empty() || size <= 0) return nullptr;
    auto& slot = faces_[{size, style}];
    if (!slot) {
        slot = std::make_unique<Face>();
        if (EnsureTtf()) slot->font = TTF_OpenFont(path_.c_str(), size);
        if (!slot->font) {
            Debug::LogWarning("Font: cannot open " + path_ + " at size " + std::to_string(size));
        } else {
            TTF_SetFontStyle(slot->font, TtfStyle(style));
        }
    }
    return slot->font ? slot.get() : nullptr;
}

void Font::RequestCharactersInTexture(const std::u16string& characters, int size, FontStyle style) {
    CharacterInfo info;
    // The result is thrown away; the call is made for the entry it leaves in cache_.
    for (char16_t c : characters) GetCharacterInfo(c, info, size, style);
}

void Font::RequestCharactersInTexture(const std::string& characters, int size, FontStyle style) {
    RequestCharactersInTexture(ToUtf16(characters), size, style);
}

bool Font::GetCharacterInfo(char16_t ch, CharacterInfo& info, int size, FontStyle style) {
    if (size <= 0) return false;
    const auto key = std::make_tuple(size, style, ch);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        // Starts as not found and turns true only when the glyph exists and its metrics are read,
        // so a missing glyph is stored too and costs one lookup afterwards.
        std::pair<bool, CharacterInfo> entry{false, {}};
        Face* face = FaceFor(size, style);
        // Lone surrogate halves never have a glyph of their own.
        const bool surrogate = ch >= 0xD800 && ch <= 0xDFFF;
        if (face && !surrogate && TTF_GlyphIsProvided32(face->font, ch)) {
            CharacterInfo& m = entry.second;
            m.index = ch;
            m.size = size;
            m.style = style;
            if (TTF_GlyphMetrics32(face->font, ch, &m.minX, &m.maxX, &m.minY, &m.maxY,
                                   &m.advance) == 0) {
                entry.first = true;
            }
        }
        it = cache_.emplace(key, entry).first;
    }
    if (!it->second.first) return false;
    info = it->second.second;
    return true;
}

bool Font::HasCharacter(char16_t ch) {
    if (ch >= 0xD800 && ch <= 0xDFFF) return false;
    // Whether a glyph exists does not depend on the size, so one fixed size will do; the face
    // stays in faces_ like those used for measuring.
    Face* face = FaceFor(12, FontStyle::Normal);
    return face && TTF_GlyphIsProvided32(face->font, ch);
}

}  // namespace engine
