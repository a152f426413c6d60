#pragma once
#include <memory>

#include "engine/ui/FontStyle.h"

namespace engine {

class Font;

// A label's font settings: the font, its size in pixels and its style.
struct FontData {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
};

}  // namespace engine
