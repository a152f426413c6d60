/*
 * Runs a drop-down whose list exists only while it is open. Show builds a screen-wide cover and a
 * scrolling list of rows as children, takes the keyboard focus and marks the current value; Hide
 * undoes all of it. A choice goes through Select, which closes the list and then sets the value,
 * and Update feeds it the arrow, Enter and Escape keys. The flag expanded_ guards these paths, so
 * repeated calls do nothing.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// In front of every canvas the game makes; the cover just behind the list.
constexpr int kListOrder = 30000;

GameObject* Part(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Of(go);
    return go;
}

// Deactivating first takes the object out of drawing and pointer hits at once, whenever the
// destruction itself happens. The cleared reference makes a second call harmless.
void Gone(Ref<GameObject>& go) {
    if (!go) return;
    go->SetActive(false);
    Object::Destroy(go.get());
    go = nullptr;
}

}  // namespace

void Dropdown::Set(int v, bool notify) {
    // The value is kept a valid index: with three options 7 becomes 2 and -1 becomes 0. An empty
    // list gives 0.
    if (options.empty())
        v = 0;
    else
        v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    // The same value calls no listeners, but the caption is still refreshed because the option's
    // text may have changed.
    if (v == value_) {
        RefreshShownValue();
        return;
    }
    // Stored and shown before the listeners run, so one that reads the drop-down sees the new
    // choice.
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(v);
}

void Dropdown::setValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // With no options value_ is 0 and fails this test, so the caption goes blank instead of
    // reading past the end.
    captionText->setText(value_ >= 0 && value_ < static_cast<int>(options.size())
                             ? options[value_].text
                             : std::string());
}

ScrollRect* Dropdown::listScroll() const {
    return list_ ? list_->GetComponent<ScrollRect>() : nullptr;
}

GameObject* Dropdown::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[index].get();
}

void Dropdown::BuildList() {
    const int n = static_cast<int>(options.size());
    const float contentHeight = itemHeight * n;
    // Short lists shrink to their rows, long ones stop at the limit, which is never below one row.
    // With rows of 30 and a limit of 150, two rows give 60 and ten give 150.
    const float height = std::min(contentHeight, std::max(itemHeight, maxListHeight));

    // The cover behind the list: a press anywhere outside the list lands on it.
    GameObject* cover = Part("Blocker", gameObject());
    auto* coverCanvas = cover->AddComponent<Canvas>();
    coverCanvas->overrideSorting = true;
    coverCanvas->sortingOrder = kListOrder - 1;
    {
        auto* rt = RectTransform::Of(cover);
        // The cover is first put at a zero offset to measure where its corner falls on the screen.
        // The offset is then reversed in layout units: a corner at 200 pixels with a scale of 2
        // needs -100.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta = {1, 1};
        Rect at = rt->worldRect();
        Vector2 unit = rt->worldScale();
        // Guards the divisions below against a zero or negative scale.
        if (unit.x <= 0) unit.x = 1;
        if (unit.y <= 0) unit.y = 1;
        rt->anchoredPosition = {-at.x / unit.x, -at.y / unit.y};
        rt->sizeDelta = {static_cast<float>(Screen::width) / unit.x,
                         static_cast<float>(Screen::height) / unit.y};
    }
    // Invisible, yet still a graphic that the pointer can hit.
    cover->AddComponent<Image>()->color = Color::clear();
    auto* coverItem = cover->AddComponent<DropdownItem>();
    coverItem->owner = this;
    blocker_ = cover;

    // The list hangs under the drop-down, as wide as it.
    GameObject* list = Part("Dropdown List", gameObject());
    auto* canvas = list->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kListOrder;
    auto* lrt = RectTransform::Of(list);
    // Anchored along the bottom edge with the pivot at its own top, so the list grows downwards; a
    // zero width delta keeps the parent's width.
    lrt->anchorMin = {0, 0};
    lrt->anchorMax = {1, 0};
    lrt->pivot = {0.5f, 1};
    lrt->anchoredPosition = {0, 0};
    lrt->sizeDelta = {0, height};
    list->AddComponent<Image>()->color = listColor;
    list->AddComponent<Mask>();
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = itemHeight / 2;

    GameObject* content = Part("Content", list);
    auto* crt = RectTransform::Of(content);
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->anchoredPosition = {0, 0};
    crt->sizeDelta = {0, contentHeight};
    scroll->content = crt;
    scroll->viewport = lrt;

    rows_.clear();
    for (int i = 0; i < n; ++i) {
        GameObject* row = Part("Item " + std::to_string(i), content);
        auto* rrt = RectTransform::Of(row);
        rrt->anchorMin = {0, 1};
        rrt->anchorMax = {1, 1};
        rrt->pivot = {0.5f, 1};
        // Rows step down from the content's top edge: with a height of 30, row 2 sits at -60.
        rrt->anchoredPosition = {0, -itemHeight * i};
        rrt->sizeDelta = {0, itemHeight};
        auto* bg = row->AddComponent<Image>();
        bg->color = itemColor;
        auto* item = row->AddComponent<DropdownItem>();
        item->owner = this;
        item->index = i;
        item->targetGraphic = bg;
        GameObject* label = Part("Item Label", row);
        RectTransform::Of(label)->Stretch();
        auto* t = label->AddComponent<Text>();
        // The label lets the pointer through to the row's image behind it.
        t->raycastTarget = false;
        if (captionText) {
            t->font = captionText->font;
            t->fontSize = captionText->fontSize;
            t->fontStyle = captionText->fontStyle;
            t->alignment = captionText->alignment;
            t->color = captionText->color;
        }
        t->setText(options[i].text);
        rows_.emplace_back(row);
    }
    list_ = list;
}

void Dropdown::Show() {
    if (expanded_ || !IsInteractable() || options.empty()) return;
    expanded_ = true;
    BuildList();
    // The list takes the keyboard's Escape while it is open.
    Input::SetKeyboardFocus(this);
    // Must follow BuildList, since marking works on the rows it made.
    Mark(value_);
}

void Dropdown::Hide() {
    if (!expanded_) return;
    // Cleared before anything is torn down, so a nested Hide returns at once.
    expanded_ = false;
    marked_ = -1;
    Input::ClearKeyboardFocus(this);
    Gone(list_);
    Gone(blocker_);
    rows_.clear();
}

void Dropdown::Select(int index) {
    if (!expanded_) return;
    // The list closes before the value is set, so listeners run with it already gone and may open
    // it again. An index outside the options only closes it.
    Hide();
    if (index >= 0 && index < static_cast<int>(options.size())) setValue(index);
}

void Dropdown::Mark(int index) {
    const int n = static_cast<int>(rows_.size());
    if (n == 0) return;
    // Arrow keys stop at the first and last rows instead of wrapping round.
    index = std::clamp(index, 0, n - 1);
    // Right after opening marked_ is -1, so Row gives null and nothing is uncoloured.
    if (GameObject* old = Row(marked_))
        if (auto* img = old->GetComponent<Image>()) img->color = itemColor;
    marked_ = index;
    if (GameObject* row = Row(index))
        if (auto* img = row->GetComponent<Image>()) img->color = markedItemColor;
    // Keep the marked row in view.
    if (ScrollRect* s = listScroll(); s && s->content) {
        // Scrolls only as far as needed. With rows of 30 and a view of 90, row 4 spans 120 to 150,
        // so an offset of 0 moves to 60.
        float view = RectTransform::Of(list_.get())->rect().height;
        float top = itemHeight * index, bottom = top + itemHeight;
        float y = s->content->anchoredPosition.y;
        if (top < y) y = top;
        if (bottom > y + view) y = bottom - view;
        s->content->anchoredPosition = {s->content->anchoredPosition.x, std::max(0.0f, y)};
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::Update() {
    if (!expanded_) return;
    // Switched off while open (by itself or a group above): the list goes.
    if (!IsInteractable()) {
        Hide();
        return;
    }
    for (const Input::KeyEvent& e : Input::keyEvents()) {
        if (!expanded_) return;
        switch (e.key) {
            case KeyCode::Escape:
                Hide();
                return;
            case KeyCode::UpArrow:
                Mark(marked_ - 1);
                break;
            case KeyCode::DownArrow:
                Mark(marked_ + 1);
                break;
            case KeyCode::Return:
            case KeyCode::KeypadEnter:
                Select(marked_);
                // Select may have run listeners, so the remaining keys of this frame are left
                // alone.
                return;
            default:
                break;
        }
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

// Does nothing if the list was already closed when the component was disabled.
void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine
