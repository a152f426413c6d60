#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Color32.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;
class Picture;
class Texture;

// What a graphic draws into: quads and triangles in screen pixels (y up), each with a texture
// (null: the glyph picture's solid spot, a plain colour). The canvas drawer sets the clip and
// the groups' alpha of the graphic being drawn; a graphic only adds its shapes.
class VertexHelper {
public:
    explicit VertexHelper(UiDrawList& out) : out_(out) {}

    // Set by the drawer before each graphic.
    void SetState(bool clipped, const Rect& clip, float alpha, const Rect& rect, Vector2 scale) {
        clipped_ = clipped;
        clip_ = clip;
        alpha_ = alpha;
        rect_ = rect;
        scale_ = scale;
    }
    // The rectangle of the graphic being drawn on the screen, and the pixels one of its
    // layout units covers.
    const Rect& rect() const { return rect_; }
    Vector2 scale() const { return scale_; }
    bool clipped() const { return clipped_; }
    const Rect& clip() const { return clip_; }
    float alpha() const { return alpha_; }

    // A colour as drawn: times the groups' alpha.
    Color32 Tinted(const Color& c) const;

    // A quad from (x0, y0) to (x1, y1) showing the texture between the two uv corners.
    void Quad(const Texture* texture, float x0, float y0, float x1, float y1, float u0, float v0,
              float u1, float v1, Color32 c);
    // A plain rectangle of one colour.
    void Solid(const Rect& r, Color32 c);
    void Triangle(const Texture* texture, const Vector2& a, const Vector2& b, const Vector2& c,
                  const Vector2& ua, const Vector2& ub, const Vector2& uc, Color32 col);

    // The renderer's copy of a picture (rows turned to count from the bottom); null for a
    // picture without usable pixels.
    static const Texture* TextureOf(const std::shared_ptr<Picture>& picture);
    // The glyph picture (also the texture of plain quads).
    static const Texture* GlyphTexture();
    // Forgets picture copies nobody drew for a while (the drawer calls it once a frame).
    static void EndFrame();

private:
    void Begin(const Texture* t);

    UiDrawList& out_;
    bool clipped_ = false;
    Rect clip_;
    float alpha_ = 1;
    Rect rect_;
    Vector2 scale_{1, 1};
};

}  // namespace engine
