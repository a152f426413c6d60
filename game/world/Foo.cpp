/*
 * Asks the font for the glyph at the text's own size and style, and logs a fixed line when that
 * fails.
 */
#include "game/world/Foo.h"

#include "engine/app/Debug.h"
#include "engine/ui/Font.h"

void Foo::Update() {
    if (!text || !text->font) return;
    engine::CharacterInfo info;
    if (text->font->GetCharacterInfo(u's', info, text->fontSize, text->fontStyle))
        engine::Debug::Log("Size: " + std::to_string(info.advance));
    else
        engine::Debug::Log("False pas Mide");
}
