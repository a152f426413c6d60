/*
 * Reads the layout group's preferred size once and applies it to the chosen axes, repeated in
 * every LateUpdate.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
    auto* rt = GetComponent<RectTransform>();
    auto* group = GetComponent<LayoutGroup>();
    // Both parts are needed: the group to measure, the rectangle to resize.
    if (!rt || !group) return;
    Vector2 s = group->PreferredSize();
    if (horizontalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s.x);
    if (verticalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s.y);
}

}  // namespace engine
