/*
 * Gives concrete layout groups their shared steps: collecting the children that take part, reading
 * the size a child asks for, and turning a top-left position into anchors and an anchored
 * position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        GameObject* go = t->gameObject();
        if (!go->activeSelf()) continue;
        auto* le = go->GetComponent<LayoutElement>();
        if (le && le->enabled() && le->ignoreLayout) continue;
        if (auto* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

Vector2 LayoutGroup::ChildSize(RectTransform* child) {
    Vector2 s = child->rect().size();
    if (auto* le = child->GetComponent<LayoutElement>()) {
        if (le->preferredWidth >= 0) s.x = le->preferredWidth;
        if (le->preferredHeight >= 0) s.y = le->preferredHeight;
    }
    return s;
}

void LayoutGroup::Place(RectTransform* child, const Vector2& topLeft, const Vector2& size) const {
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = size;
    // The y axis runs upwards from the top-left anchor, so downward distances are negated: topLeft
    // (10, 20), size (100, 40) and a centred pivot give (60, -40).
    child->anchoredPosition = {topLeft.x + child->pivot.x * size.x,
                               -topLeft.y - (1 - child->pivot.y) * size.y};
}

float LayoutGroup::AlignOffset(float free, bool horizontalAxis) const {
    int a = static_cast<int>(childAlignment);
    // The anchor value is row * 3 + column: 5 gives column 2 and row 1, so 40 free units become
    // offsets of 40 across and 20 down.
    int part = horizontalAxis ? a % 3 : a / 3;  // 0 start, 1 middle, 2 end
    return free * 0.5f * part;
}

}  // namespace engine
