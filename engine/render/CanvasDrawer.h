#pragma once
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Text;

// Draws the interface's canvases over the cameras, each frame: the interface walk
// (CanvasHierarchy) gives every graphic in drawing order with its clip and its groups' alpha,
// each control's state tint goes to its target graphic, and every graphic adds its own quads
// and glyphs. Every canvas is drawn over the screen, whatever its render mode.
class CanvasDrawer {
public:
    // Fills the frame's interface list (Graphics::RenderFrame calls it first).
    static void Draw(UiDrawList& out);

    // The glyphs a label was last drawn with, in drawing order (screen pixels, y up).
    static const std::vector<TextLayout::GlyphQuad>* LastGlyphs(const Text* label);
};

}  // namespace engine
