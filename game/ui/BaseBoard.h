#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// The scrolling lists of the game: rows made from a template and laid out one after another
// along one axis inside the content of a scroll view, which grows with them (space before the
// first row, after every row and after the last). It can rebuild the layout from the rows the
// content holds, or delete them all.
class BaseBoard : public engine::Behaviour {
    ENGINE_COMPONENT(BaseBoard)
public:
    enum class ScrollType { vertical = 0, horizontal = 1 };

    BaseBoard() = default;
    BaseBoard(const BaseBoard&) = default;

    engine::Ref<engine::ScrollRect> sliderScrollRect;
    engine::Ref<engine::RectTransform> sliderBoardContent;
    ScrollType scrollType = ScrollType::vertical;
    bool SetAnchorManually = false;
    bool freezeScrolling = false;
    float overrideFirstItemPos = 0;
    float overrideLastItemPos = 0;
    float gapSpaceSize = 0;
    engine::Ref<engine::GameObject> boardItem;
    float contentWidth = -1;
    float contentHeight = -1;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> boardItems;
    float forceSliderContentWidth = 0;

    void Start() override;
    // The new row, or null when no row could be made (callers skip the row).
    engine::GameObject* AddItem();
    engine::GameObject* AddItem(engine::GameObject* item);
    void RefreshItems();
    void DeleteAllItems();
    virtual void DeSelectAllItems();
    void SetScrollType();
    void FindItemSize();
    void SetItemPosition(engine::RectTransform* item, int itemNo);
    void RevertLastItemPos();
    void ApplyLastItemPos();

private:
    float& AxisSize();
};
