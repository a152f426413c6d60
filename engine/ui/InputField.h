#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A one-line text box. A click focuses it; typed text (from the input module, or a test)
// goes in while it is focused, up to `characterLimit` UTF-16 units (0: no limit); Submit or a
// click elsewhere ends the edit. The shown label takes the text (or the placeholder's stays).
class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(InputField)
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool isFocused() const { return focused_; }

    void ActivateInputField();
    void DeactivateInputField();
    // Typed characters (UTF-8). "\b" removes the last character.
    void AppendText(const std::string& typed);
    // The enter key: ends the edit.
    void Submit();

    void OnPointerClick(PointerEventData& e) override;
    void Update() override;

private:
    void Set(const std::string& value, bool notify);
    std::string Filter(const std::string& value) const;
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
