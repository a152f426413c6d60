#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, row by row from the top left, `constraintCount` to a row
// (or as many as fit when it is 0).
class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    int constraintCount = 0;

    void SetLayout() override;
    Vector2 PreferredSize() const override;

private:
    int Columns() const;
};

}  // namespace engine
