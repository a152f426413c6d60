#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A choice among options: a click opens the list (`expanded`), Select picks one and closes
// it; the caption shows the chosen option's text.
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

    void OnPointerClick(PointerEventData& e) override;

private:
    void Set(int v, bool notify);
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace engine
