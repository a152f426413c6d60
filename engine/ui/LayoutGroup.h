#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its element (those not ignoring layout). The layout is
// applied every LateUpdate, and at once by SetLayout. Children are anchored at the top left
// of the group.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void LateUpdate() override { SetLayout(); }
    virtual void SetLayout() = 0;
    // The total size the children take (with padding): what a content fitter reads.
    virtual Vector2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    static Vector2 ChildSize(RectTransform* child);
    // Places a child's upper-left corner at `topLeft` (x right, y down from the group's top
    // left) with a size.
    void Place(RectTransform* child, const Vector2& topLeft, const Vector2& size) const;
    float AlignOffset(float free, bool horizontalAxis) const;
};

}  // namespace engine
