#pragma once
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Canvas;
class GameObject;
class Text;

// Draws the interface's canvases over the cameras, each frame: root canvases by sorting order
// (a nested canvas with its own order as a root of its own), inside a canvas the hierarchy in
// order, each element in front of those before it. Images and raw images are quads of their
// picture (filled images show their fill: horizontal, vertical or radial); labels draw their
// text's glyphs from the glyph picture, line by line in the order the characters come (a
// Persian text arrives shaped and in visual order), at the label's alignment; a Mask clips
// what lies below it (scroll views), and CanvasGroup alphas multiply into everything below
// them. Every canvas is drawn over the screen, whatever its render mode.
class CanvasDrawer {
public:
    // Fills the frame's interface list (Graphics::RenderFrame calls it first).
    static void Draw(UiDrawList& out);

    // The glyphs a label was last drawn with, in drawing order (screen pixels, y up).
    static const std::vector<TextLayout::GlyphQuad>* LastGlyphs(const Text* label);
};

}  // namespace engine
