#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
class Mesh;

// Text standing in the world (number plates, the dashboard): the glyphs of its text laid out
// in the object's x-y plane, facing -z, `characterSize` x 0.1 world units to a font pixel,
// placed by `anchor` around the object's origin. Drawn with the interface shader from the
// glyph picture; the text is drawn in the order its characters come.
class TextMesh : public Renderer {
    ENGINE_COMPONENT(TextMesh)
    TextMesh();
    TextMesh(const TextMesh& o);

    std::shared_ptr<Font> font;  // the interface font when empty
    int fontSize = 32;
    FontStyle fontStyle = FontStyle::Normal;
    float characterSize = 0.05f;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Color color = Color::white();

    const std::string& text() const { return text_; }
    void setText(const std::string& t);

    const Mesh* DrawMesh() const override;
    void PrepareFrame() override;

private:
    void Rebuild();
    std::string text_;
    std::string builtText_;
    int builtSize_ = -1;
    float builtChar_ = -1;
    Color builtColor_;
    TextAnchor builtAnchor_ = TextAnchor::UpperLeft;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
