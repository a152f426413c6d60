/*
 * Turns an input field's caret and anchor indices into quads: selection rectangles when the two
 * differ, otherwise one caret bar. Stops measures the label's text into pen x positions and a
 * vertical extent, and OnPopulateMesh maps a logical index through the shown line's caretStops to
 * one of those positions. An unfocused field, or one that can't be measured, draws nothing.
 */
#include "engine/ui/InputFieldCaret.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf16.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

bool InputFieldCaret::Stops(const InputField& f, std::vector<float>& xs, float& bottom,
                            float& top) {
    Text* label = f.textComponent.get();
    if (!label) return false;
    RectTransform* rt = label->rectTransform();
    auto font = label->font ? label->font : Font::Default();
    if (!rt || !font) return false;
    // Measured in screen pixels to match worldRect: size 14 at scale 1.5 gives 21. The floor of 1
    // keeps a tiny scale from asking for size 0.
    int px = std::max(1, static_cast<int>(std::lround(label->fontSize * rt->worldScale().y)));
    return TextLayout::PenStops(*font, ToUtf16(label->text()), px, label->fontStyle,
                                rt->worldRect(), label->alignment, xs, bottom, top);
}

void InputFieldCaret::OnPopulateMesh(VertexHelper& vh, const Color& tint) {
    InputField* f = field.get();
    if (!f || !f->isFocused()) return;
    std::vector<float> xs;
    float bottom = 0, top = 0;
    if (!Stops(*f, xs, bottom, top)) return;
    const auto& stops = f->shownLine().caretStops;
    auto xAt = [&](int logical) {
        int slot =
            stops.empty() ? 0 : stops[std::clamp(logical, 0, static_cast<int>(stops.size()) - 1)];
        return xs[std::clamp(slot, 0, static_cast<int>(xs.size()) - 1)];
    };
    int a = std::min(f->caret_, f->anchor_), b = std::max(f->caret_, f->anchor_);
    if (a != b) {
        Color32 sel = vh.Tinted(Multiply(f->selectionColor, tint));
        // Each selected character's own span: a mixed line shows its selection where the
        // characters stand, in pieces if need be.
        for (int i = a; i < b; ++i) {
            // Where text runs right to left the next stop lies to the left, hence the swap; equal
            // stops give no width and draw nothing.
            float x0 = xAt(i), x1 = xAt(i + 1);
            if (x0 > x1) std::swap(x0, x1);
            if (x1 > x0) vh.Solid(Rect(x0, bottom, x1 - x0, top - bottom), sel);
        }
        return;
    }
    if (!f->caretVisible()) return;
    float x = xAt(f->caret_);
    float w = static_cast<float>(std::max(1, f->caretWidth));
    // In a right-to-left line the bar lies on the left of the pen position.
    vh.Solid(Rect(x - (f->shownLine().rightToLeft ? w : 0), bottom, w, top - bottom),
             vh.Tinted(Multiply(f->caretColor, tint)));
}

}  // namespace engine
