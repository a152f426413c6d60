#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/ui/Font.h"

// A font in which every character advances the same number of pixels, so that line breaks by
// width can be worked out by hand. Characters listed as missing have no glyph.
class FixedAdvanceFont : public engine::Font {
public:
    explicit FixedAdvanceFont(int advance, std::u16string missing = u"")
        : engine::Font("fixed"), advance_(advance), missing_(std::move(missing)) {}

    static std::shared_ptr<FixedAdvanceFont> Make(int advance, std::u16string missing = u"") {
        return std::make_shared<FixedAdvanceFont>(advance, std::move(missing));
    }

    void RequestCharactersInTexture(const std::u16string& characters, int size,
                                    engine::FontStyle style) override {
        ++requests;
        lastRequest = characters;
    }

    bool GetCharacterInfo(char16_t ch, engine::CharacterInfo& info, int size,
                          engine::FontStyle style) override {
        if (missing_.find(ch) != std::u16string::npos) return false;
        info.index = ch;
        info.size = size;
        info.style = style;
        info.advance = advance_;
        return true;
    }

    bool HasCharacter(char16_t ch) override { return missing_.find(ch) == std::u16string::npos; }

    int requests = 0;
    std::u16string lastRequest;

private:
    int advance_;
    std::u16string missing_;
};
