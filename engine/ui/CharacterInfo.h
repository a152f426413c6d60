#pragma once
#include "engine/ui/FontStyle.h"

namespace engine {

// What a font reports of one character at a size and style. `advance` is the whole number of
// pixels the pen moves after drawing it.
struct CharacterInfo {
    char16_t index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int advance = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
};

}  // namespace engine
