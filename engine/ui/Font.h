#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/ui/CharacterInfo.h"
#include "engine/ui/FontStyle.h"

namespace engine {

// A TrueType font, read with FreeType through SDL2_ttf. It needs no window: measuring works in
// headless runs and tests. Sizes are in pixels. Only the main thread uses fonts.
class Font {
public:
    virtual ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Opens a font file; null, with a logged reason, when it cannot be read.
    static std::shared_ptr<Font> Load(const std::string& path);

    // The interface font: a sans font that covers the Persian letters and their presentation
    // forms, found with fontconfig, or else the file named by the setting "ui.font". Null
    // (logged once) when neither gives a usable font. The same font is returned every time.
    static std::shared_ptr<Font> Default();

    // The file of the installed font that best matches a fontconfig pattern ("DejaVu Sans")
    // and holds glyphs for every character of `mustCover`; empty when there is none.
    static std::string FindFontFile(const std::string& pattern, const std::u16string& mustCover);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    // Makes the glyphs of `characters` ready at a size and style, so that later measurements
    // find them at once.
    virtual void RequestCharactersInTexture(const std::u16string& characters, int size,
                                            FontStyle style);
    void RequestCharactersInTexture(const std::string& characters, int size, FontStyle style);

    // The metrics of one character; false when the font has no glyph for it (or the size is
    // not positive), and `info` is then left as it was.
    virtual bool GetCharacterInfo(char16_t ch, CharacterInfo& info, int size, FontStyle style);

    // Whether the font holds a glyph for the character.
    virtual bool HasCharacter(char16_t ch);

protected:
    // For fonts that do not come from a file (measuring stand-ins).
    explicit Font(std::string name);

private:
    struct Face;
    Face* FaceFor(int size, FontStyle style);

    std::string name_;
    std::string path_;
    std::map<std::pair<int, FontStyle>, std::unique_ptr<Face>> faces_;
    // Measured characters by size, style and character; an absent glyph is kept as not found.
    std::map<std::tuple<int, FontStyle, char16_t>, std::pair<bool, CharacterInfo>> cache_;
};

}  // namespace engine
