#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() : font(Font::Default()) { color = Color::black(); }

Vector2 Text::RectSize() const {
    if (gameObject())
        if (auto* rt = GetComponent<RectTransform>()) return rt->rect().size();
    return rectSize;
}

void Text::setText(const std::string& value) { text_ = value; }

FontData Text::fontData() const { return FontData{font, fontSize, fontStyle}; }

}  // namespace engine
