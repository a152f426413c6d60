/*
 * Builds a mesh of textured quads from a text and hands it to the renderer's draw list. Setters
 * and public fields only store values; PrepareFrame compares them with the built ones and calls
 * Rebuild, which asks TextLayout for the quads. DrawMesh then returns the result.
 */
#include "engine/render/TextMesh.h"

#include <vector>

#include "engine/core/Utf16.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {
// One material serves the text objects that have none of their own; colour can still differ
// because it is stored per vertex.
std::shared_ptr<Material> TextMaterial() {
    static std::shared_ptr<Material> m = [] {
        auto mat = std::make_shared<Material>("UI/Default");
        mat->name = "Text";
        mat->setMainTexture(TextLayout::Picture());
        return mat;
    }();
    return m;
}
}  // namespace

TextMesh::TextMesh() : mesh_(std::make_shared<Mesh>()) { mesh_->name = "Text"; }

// The copy gets its own empty mesh, and its built values keep their initial state, so the next
// PrepareFrame fills it.
TextMesh::TextMesh(const TextMesh& o)
    : Renderer(o),
      font(o.font),
      fontSize(o.fontSize),
      fontStyle(o.fontStyle),
      characterSize(o.characterSize),
      lineSpacing(o.lineSpacing),
      anchor(o.anchor),
      color(o.color),
      text_(o.text_),
      mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "Text";
}

void TextMesh::setText(const std::string& t) { text_ = t; }

// Null for an empty mesh, which makes bounds() fall back to the object's position.
const Mesh* TextMesh::DrawMesh() const { return mesh_->vertices().empty() ? nullptr : mesh_.get(); }

void TextMesh::PrepareFrame() {
    if (text_ != builtText_ || fontSize != builtSize_ || characterSize != builtChar_ ||
        !(color == builtColor_) || anchor != builtAnchor_)
        Rebuild();
}

void TextMesh::Rebuild() {
    // Recorded before the early return below, so an empty text counts as built and is not redone
    // each frame.
    builtText_ = text_;
    builtSize_ = fontSize;
    builtChar_ = characterSize;
    builtColor_ = color;
    builtAnchor_ = anchor;
    if (sharedMaterials.empty()) setSharedMaterial(TextMaterial());
    mesh_->Clear();
    auto f = font ? font : Font::Default();
    if (!f || text_.empty()) return;
    std::vector<TextLayout::GlyphQuad> quads;
    // The default 0.05 gives 0.005 units per font pixel, so 32 pixels span 0.16 units.
    float scale = characterSize * 0.1f;
    TextLayout::Build(*f, ToUtf16(text_), fontSize, fontStyle, Rect(0, 0, 0, 0), anchor,
                      lineSpacing, scale, quads);
    auto& v = mesh_->editVertices();
    auto& n = mesh_->editNormals();
    auto& uv = mesh_->editUVs();
    auto& c = mesh_->editColors();
    auto& t = mesh_->editTriangles(0);
    for (const auto& q : quads) {
        // Taken before the corners are added: the second quad has b = 4 and indices 4, 5, 6 and 4,
        // 6, 7.
        auto b = static_cast<std::uint32_t>(v.size());
        v.insert(v.end(), {{q.x0, q.y0, 0}, {q.x0, q.y1, 0}, {q.x1, q.y1, 0}, {q.x1, q.y0, 0}});
        uv.insert(uv.end(), {{q.u0, q.v0}, {q.u0, q.v1}, {q.u1, q.v1}, {q.u1, q.v0}});
        for (int i = 0; i < 4; ++i) {
            n.push_back({0, 0, -1});
            c.push_back(color);
        }
        t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    mesh_->RecalculateBounds();
    mesh_->MarkModified();
}

}  // namespace engine
