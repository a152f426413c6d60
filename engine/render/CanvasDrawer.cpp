/*
 * Turns the interface tree into the frame's quad list: one walk collects graphics and controls,
 * the controls' tints are keyed by target graphic, and the graphics then add their quads in walk
 * order through a single VertexHelper. The working lists are static, so their storage is reused
 * from frame to frame and Draw must not be re-entered.
 */
#include "engine/render/CanvasDrawer.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/ui/CanvasHierarchy.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
namespace {

struct State {
    std::vector<CanvasNode> nodes;
    std::vector<Selectable*> selectables;
    std::unordered_map<const Graphic*, Color> tints;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

void CanvasDrawer::Draw(UiDrawList& out) {
    auto& s = S();
    s.nodes.clear();
    s.selectables.clear();
    s.tints.clear();
    CanvasHierarchy::Walk(s.nodes, &s.selectables);
    // When two controls share a target graphic, the later one in the walk's list wins.
    for (Selectable* sel : s.selectables)
        if (Graphic* g = sel->targetGraphic.get()) s.tints[g] = sel->CurrentTint();
    VertexHelper vh(out);
    for (const CanvasNode& n : s.nodes) {
        if (n.state.alpha <= 0.0f) continue;
        Graphic* g = n.graphic;
        if (g->IsDestroyed()) continue;
        auto it = s.tints.find(g);
        Color tint = it == s.tints.end() ? Color::white() : it->second;
        vh.SetState(n.state.clipped, n.state.clip, n.state.alpha, n.rect, n.scale);
        Guard::Call(g, "OnPopulateMesh", [&] { g->OnPopulateMesh(vh, tint); });
    }
    VertexHelper::EndFrame();
}

const std::vector<TextLayout::GlyphQuad>* CanvasDrawer::LastGlyphs(const Text* label) {
    return label ? &label->lastGlyphs() : nullptr;
}

}  // namespace engine
