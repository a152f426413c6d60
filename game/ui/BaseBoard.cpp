/*
 * Lays rows out by growing the content rectangle: each placement adds the row's size to the
 * content. AddItem places one more row at the end, while RefreshItems clears the size and places
 * the existing rows again. The space after the last row is taken off before an addition and put
 * back afterwards, so it stays at the end. Failures are logged and do not reach the caller as
 * exceptions.
 */
#include "game/ui/BaseBoard.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/ui/BaseBoardItem.h"

namespace {
void Swallow(const char* step, const std::exception* e) {
    engine::Debug::LogWarning(std::string("board: ") + step + " failed" +
                              (e ? std::string(": ") + e->what() : std::string()));
}
}  // namespace

void BaseBoard::Start() { boardItems.emplace(); }

// Gives a reference into the content's own size, so writing to it resizes the content. Callers
// must check sliderBoardContent first.
float& BaseBoard::AxisSize() {
    return scrollType == ScrollType::horizontal ? sliderBoardContent->sizeDelta.x
                                                : sliderBoardContent->sizeDelta.y;
}

// A size of 0 means that nothing is laid out and no trailing space was added, so there is none to
// take off.
void BaseBoard::RevertLastItemPos() {
    if (!sliderBoardContent) return;
    float& size = AxisSize();
    if (size > 0) size -= overrideLastItemPos;
}

void BaseBoard::ApplyLastItemPos() {
    if (!sliderBoardContent) return;
    float& size = AxisSize();
    if (size > 0) size += overrideLastItemPos;
}

void BaseBoard::FindItemSize() {
    if (boardItem) {
        if (auto* rt = boardItem->GetComponent<engine::RectTransform>()) {
            engine::Rect r = rt->rect();
            contentWidth = r.width;
            contentHeight = r.height;
        }
    }
    // Kept because vertical placement with manual anchors writes this width back each time it sets
    // the content's size.
    if (sliderBoardContent) forceSliderContentWidth = sliderBoardContent->rect().width;
}

void BaseBoard::SetScrollType() {
    if (!sliderScrollRect) return;
    if (freezeScrolling) {
        sliderScrollRect->horizontal = false;
        sliderScrollRect->vertical = false;
    } else {
        sliderScrollRect->horizontal = scrollType == ScrollType::horizontal;
        sliderScrollRect->vertical = scrollType == ScrollType::vertical;
    }
}

// Vertical example with row height 100, gap 10, first space 20 and last space 30: row 0 sits at
// -70 and the content becomes 130, then 160 with the last space. For row 1 that space comes off,
// the row sits at -(130 + 50) = -180 and the content grows to 240.
void BaseBoard::SetItemPosition(engine::RectTransform* item, int itemNo) {
    try {
        if (!item || !sliderBoardContent) return;
        engine::RectTransform& content = *sliderBoardContent;
        const float W = contentWidth, Hc = contentHeight, G = gapSpaceSize,
                    F = overrideFirstItemPos, P = itemNo == 0 ? overrideFirstItemPos : 0;
        if (scrollType == ScrollType::horizontal) {
            if (!SetAnchorManually) item->anchorMin = item->anchorMax = {0, 0.5f};
            content.sizeDelta = {content.sizeDelta.x + W + G + P, Hc};
            // Computed from the index and the template's width, so horizontal rows are evenly
            // spaced, whereas vertical ones use their own heights.
            item->anchoredPosition = {F + W / 2 + (W + G) * itemNo, 0};
        } else {
            if (!SetAnchorManually) item->anchorMin = item->anchorMax = {0.5f, 1};
            const float H = content.sizeDelta.y, h = item->sizeDelta.y;
            item->anchoredPosition = {0, -(H + P + h / 2)};
            content.sizeDelta = {SetAnchorManually ? forceSliderContentWidth : W, H + P + h + G};
        }
    } catch (const std::exception& e) {
        Swallow("placing a row", &e);
    }
}

engine::GameObject* BaseBoard::AddItem() { return AddItem(boardItem.get()); }

engine::GameObject* BaseBoard::AddItem(engine::GameObject* item) {
    try {
        if (!boardItems) boardItems.emplace();
        // The value -1 marks a template not measured yet.
        if (contentWidth == -1 || contentHeight == -1) FindItemSize();
        RevertLastItemPos();
        if (!item || !sliderBoardContent) {
            ApplyLastItemPos();
            Swallow("adding a row without a template or content", nullptr);
            return nullptr;
        }
        engine::GameObject* row = engine::Instantiate(item);
        auto* rt = row->GetComponent<engine::RectTransform>();
        if (!rt) {
            // A row that is no interface element is no row: it goes, and the list stays whole.
            engine::Object::DestroyImmediate(row);
            ApplyLastItemPos();
            Swallow("adding a row from a template without a rectangle", nullptr);
            return nullptr;
        }
        SetItemPosition(rt, static_cast<int>(boardItems->size()));
        // Passing false keeps the local placement just set; the row would otherwise be moved to
        // hold its world position.
        row->transform().SetParent(&sliderBoardContent->transform(), false);
        boardItems->emplace_back(row);
        ApplyLastItemPos();
        return row;
    } catch (const std::exception& e) {
        Swallow("adding a row", &e);
        return nullptr;
    }
}

void BaseBoard::RefreshItems() {
    try {
        boardItems.emplace();
        SetScrollType();
        FindItemSize();
        if (!sliderBoardContent) return;
        // Placement adds to the content's size, so a vertical list would grow with every refresh
        // if its height were not cleared first.
        sliderBoardContent->sizeDelta = {
            SetAnchorManually ? sliderBoardContent->rect().width : 0.0f, 0.0f};
        for (engine::Transform* child : sliderBoardContent->transform().children())
            boardItems->emplace_back(child->gameObject());
        int k = 0;
        for (auto& row : *boardItems) {
            // Hidden rows stay in boardItems but take no slot: k counts active rows only, which
            // leaves no hole and gives the first space to the first visible row.
            if (!row || !row->activeSelf()) continue;
            SetItemPosition(row->GetComponent<engine::RectTransform>(), k);
            ++k;
        }
        ApplyLastItemPos();
    } catch (const std::exception& e) {
        Swallow("rebuilding the list", &e);
    }
}

void BaseBoard::DeleteAllItems() {
    try {
        if (!sliderBoardContent || sliderBoardContent->transform().childCount() == 0) return;
        // Nested rectangles are collected too and vanish along with their row, hence the
        // references that are tested again before each destroy.
        std::vector<engine::Ref<engine::RectTransform>> found;
        for (auto* rt : sliderBoardContent->GetComponentsInChildren<engine::RectTransform>(false))
            if (rt != sliderBoardContent.get()) found.emplace_back(rt);
        for (auto& rt : found)
            if (rt) engine::Object::DestroyImmediate(rt->gameObject());
        // Relies on DestroyImmediate: the rows must already be gone when the children are read
        // again.
        RefreshItems();
    } catch (const std::exception& e) {
        Swallow("deleting the rows", &e);
    }
}

void BaseBoard::DeSelectAllItems() {
    if (!boardItems) return;
    for (auto& row : *boardItems)
        if (row)
            if (auto* item = row->GetComponent<BaseBoardItem>()) item->DeSelectItem();
}
