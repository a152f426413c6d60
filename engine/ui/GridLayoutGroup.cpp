/*
 * Derives a column count and from it both the grid's preferred size and each child's cell.
 * Measuring and placing share Columns(), so they agree as long as the width does not change
 * between them.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

int GridLayoutGroup::Columns() const {
    if (constraintCount > 0) return constraintCount;
    auto* rt = GetComponent<RectTransform>();
    float w = rt ? rt->rect().width - padding.left - padding.right : cellSize.x;
    // n cells have only n - 1 gaps, so one gap is added to the room: 320 wide, cells of 100, gaps
    // of 10 gives 330 / 110 = 3.
    int n = static_cast<int>(std::floor((w + spacing.x) / (cellSize.x + spacing.x)));
    return std::max(1, n);
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    int cols = Columns();
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    int rows = (n + cols - 1) / cols;
    int shownCols = std::min(n, cols);
    return {padding.left + padding.right + shownCols * cellSize.x +
                std::max(0, shownCols - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    int cols = Columns();
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        Place(children[i],
              {padding.left + col * (cellSize.x + spacing.x),
               padding.top + row * (cellSize.y + spacing.y)},
              cellSize);
    }
}

}  // namespace engine
