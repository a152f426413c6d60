#include "engine/ui/Text.h"

#include "engine/ui/Font.h"

namespace engine {

Text::Text() : font(Font::Default()) {}

void Text::setText(const std::string& value) { text_ = value; }

FontData Text::fontData() const { return FontData{font, fontSize, fontStyle}; }

}  // namespace engine
