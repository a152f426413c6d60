#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect;

// A choice among options: a click opens the list under it, drawn over everything (its own
// canvas, in front of every other), one row of `itemHeight` per option, scrollable (drag or
// wheel) when the rows are taller than `maxListHeight`. A click on a row picks it; the up and
// down keys move the marked row and Enter picks it; Escape (which the menu under it then does
// not see) or a press outside the list closes it. `onValueChanged` is called once for each
// change of the chosen option, never for picking the one already chosen. The caption shows
// the chosen option's text. Texts are shown as given.
class Dropdown : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Dropdown)
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    UIEvent<int> onValueChanged;
    // The look of the open list, in the canvas's layout units.
    float itemHeight = 40;
    float maxListHeight = 200;
    Color listColor{1, 1, 1, 1};
    Color itemColor{1, 1, 1, 1};
    Color markedItemColor{0.85f, 0.9f, 1, 1};

    int value() const { return value_; }
    void setValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    bool expanded() const { return expanded_; }
    void Show();
    void Hide();
    // Picks an option from the open list.
    void Select(int index);

    // The open list's parts (null while closed): the list (its scroll view) and its rows.
    GameObject* list() const { return list_.get(); }
    ScrollRect* listScroll() const;
    GameObject* Row(int index) const;
    int markedRow() const { return marked_; }

    void OnPointerClick(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int v, bool notify);
    void Mark(int index);
    void BuildList();
    int value_ = 0;
    bool expanded_ = false;
    int marked_ = -1;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<GameObject>> rows_;
};

}  // namespace engine
