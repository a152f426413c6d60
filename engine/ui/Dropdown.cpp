#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::Set(int v, bool notify) {
    if (options.empty()) v = 0;
    else v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (v == value_) {
        RefreshShownValue();
        return;
    }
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
    captionText->setText(value_ >= 0 && value_ < static_cast<int>(options.size())
                             ? options[value_].text
                             : std::string());
}

void Dropdown::Show() {
    if (IsInteractable() && !options.empty()) expanded_ = true;
}
void Dropdown::Hide() { expanded_ = false; }

void Dropdown::Select(int index) {
    if (!expanded_) return;
    Hide();
    if (index >= 0 && index < static_cast<int>(options.size())) setValue(index);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (expanded_) Hide();
    else Show();
}

}  // namespace engine
