#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/Utf16.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

std::string InputField::Filter(const std::string& value) const {
    std::string out;
    if (contentType == ContentType::IntegerNumber || contentType == ContentType::DecimalNumber) {
        bool dot = false;
        for (char c : value) {
            if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && out.empty()))
                out += c;
            else if (c == '.' && contentType == ContentType::DecimalNumber && !dot) {
                dot = true;
                out += c;
            }
        }
    } else if (contentType == ContentType::Alphanumeric) {
        for (char c : value)
            if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    } else {
        for (char c : value)
            if (c != '\n' && c != '\r') out += c;
    }
    if (characterLimit > 0) {
        std::u16string u = ToUtf16(out);
        if (static_cast<int>(u.size()) > characterLimit) {
            u.resize(characterLimit);
            // never keep half of a surrogate pair
            if (!u.empty() && u.back() >= 0xD800 && u.back() <= 0xDBFF) u.pop_back();
            out = ToUtf8(u);
        }
    }
    return out;
}

void InputField::Set(const std::string& value, bool notify) {
    std::string v = Filter(value);
    if (v == text_) return;
    text_ = v;
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::setText(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void InputField::Show() {
    if (textComponent)
        textComponent->setText(contentType == ContentType::Password
                                   ? std::string(ToUtf16(text_).size(), '*')
                                   : text_);
    if (placeholder) placeholder->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || readOnly) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::AppendText(const std::string& typed) {
    if (!focused_ || readOnly) return;
    std::string v = text_;
    for (size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '\b') {
            std::u16string u = ToUtf16(v);
            if (!u.empty()) {
                u.pop_back();
                if (!u.empty() && u.back() >= 0xD800 && u.back() <= 0xDBFF) u.pop_back();
            }
            v = ToUtf8(u);
        } else {
            v += typed[i];
        }
    }
    setText(v);
}

void InputField::Submit() { DeactivateInputField(); }

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
    if (!focused_) return;
    const std::string& typed = Input::inputString();
    if (!typed.empty()) AppendText(typed);
    if (Input::GetKeyDown(KeyCode::Backspace)) AppendText("\b");
    if (Input::GetKeyDown(KeyCode::Return)) {
        Submit();
        return;
    }
    // A press elsewhere ends the edit.
    if (auto* es = EventSystem::current())
        if (es->pointer().pointerPress && es->currentSelectedGameObject() != gameObject())
            DeactivateInputField();
}

}  // namespace engine
