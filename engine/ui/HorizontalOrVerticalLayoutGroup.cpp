/*
 * Lays children in a row or a column with one body of code, by speaking of sizes "along" the line
 * and "across" it and letting vertical_ pick which of x and y each one is. PreferredSize adds up
 * the sizes along and takes the largest across; SetLayout measures the children, shares out or
 * aligns the room left over, then places them one by one.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    auto children = LayoutChildren();
    float along = 0, across = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = ChildSize(children[i]);
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
        if (i + 1 < children.size()) along += spacing;
    }
    if (vertical_)
        return {across + padding.left + padding.right, along + padding.top + padding.bottom};
    return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    auto children = LayoutChildren();
    // Reversed before measuring, so that sizes[i] still belongs to children[i].
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    Rect r = rt->rect();
    float innerW = r.width - padding.left - padding.right;
    float innerH = r.height - padding.top - padding.bottom;
    float innerAlong = vertical_ ? innerH : innerW;
    float innerAcross = vertical_ ? innerW : innerH;
    bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    std::vector<Vector2> sizes;
    float total = 0;
    for (auto* c : children) {
        sizes.push_back(ChildSize(c));
        total += vertical_ ? sizes.back().y : sizes.back().x;
    }
    if (!children.empty()) total += spacing * (children.size() - 1);
    float free = innerAlong - total;
    float extra = 0;
    // Free room goes either into the children or into alignment, not both: 60 left over among 3
    // children makes each 20 longer and leaves free at 0.
    if (controlAlong && expandAlong && free > 0 && !children.empty()) {
        extra = free / children.size();
        free = 0;
    }
    // The flag is true when the offset is horizontal. Children longer than the room give a
    // negative free, which counts as 0 here.
    float pos = AlignOffset(std::max(0.0f, free), !vertical_);
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = sizes[i];
        // a and b refer into s, so changing them changes the size handed to Place.
        float& a = vertical_ ? s.y : s.x;
        float& b = vertical_ ? s.x : s.y;
        if (controlAlong) a += extra;
        if (controlAcross && expandAcross) b = innerAcross;
        float acrossOffset = AlignOffset(innerAcross - b, vertical_);
        Vector2 topLeft = vertical_ ? Vector2{padding.left + acrossOffset, padding.top + pos}
                                    : Vector2{padding.left + pos, padding.top + acrossOffset};
        Place(children[i], topLeft, s);
        pos += a + spacing;
    }
}

}  // namespace engine
