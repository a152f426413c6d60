#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setFillAmount(float v) { fillAmount_ = std::clamp(v, 0.0f, 1.0f); }

Rect Image::FilledRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (type != Type::Filled) return r;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * fillAmount_;
        return Rect(fillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height);
    }
    if (fillMethod == FillMethod::Vertical) {
        float h = r.height * fillAmount_;
        return Rect(r.x, fillOrigin == 1 ? r.yMax() - h : r.y, r.width, h);
    }
    return r;
}

}  // namespace engine
