#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntryServices.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputFieldCaret;

// A one-line text box. A press focuses it and puts the caret where it landed (a drag or a
// shift-press selects); while it is focused the keyboard edits it: typed text goes in at the
// caret (replacing a selection), up to `characterLimit` UTF-16 units (0: no limit) and only
// the characters its content type allows; the arrow keys move the caret (with shift they
// select), Home and End go to the ends, Backspace and Delete remove (held down, they go on);
// control with A, C, X and V selects all, copies, cuts and pastes through the clipboard.
// Enter submits and ends the edit; Escape ends the edit (and does not reach the menu under
// it); a press elsewhere ends it too. The label shows the text as the game lays out a typed
// line (Persian shaped, right to left), with a blinking caret and the selection drawn behind
// it; so `textComponent` is a label that shows what it is given, not one that lays out its
// text itself.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler {
    ENGINE_COMPONENT(InputField)
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    // Blinks a second; the caret's width in pixels and colour, the selection's colour.
    float caretBlinkRate = 0.85f;
    int caretWidth = 2;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void setText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool isFocused() const { return focused_; }

    // Caret and selection, in UTF-16 units of the text (anchor == caret: no selection).
    int caretPosition() const { return caret_; }
    void setCaretPosition(int p);
    int selectionAnchorPosition() const { return anchor_; }
    void SelectRange(int anchor, int caret);
    std::string SelectedText() const;

    void ActivateInputField();
    void DeactivateInputField();
    // Typed characters (UTF-8), put in at the caret. "\b" removes the character before it.
    void AppendText(const std::string& typed);
    // The enter key: ends the edit.
    void Submit();

    // The line as last shown, and where the caret stands in it.
    const TextEntryServices::Line& shownLine() const { return line_; }
    // Whether the caret shows this frame (it blinks while focused).
    bool caretVisible() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

private:
    friend class InputFieldCaret;
    void Set(const std::string& value, bool notify);
    std::string Filter(const std::string& value) const;
    // The part of `typed` that may go in at the caret (content type and limit).
    std::u16string Admit(const std::u16string& typed) const;
    void Insert(const std::u16string& typed);
    void DeleteSelection();
    void Backspace();
    void DeleteForward();
    void MoveCaret(int to, bool select);
    void HandleKey(KeyCode key, bool shift, bool ctrl);
    void Show();
    void EnsureCaret();
    int CaretFromScreen(const Vector2& screen) const;
    void RestartBlink();
    bool HasSelection() const { return anchor_ != caret_; }

    std::string text_;
    bool focused_ = false;
    int caret_ = 0;
    int anchor_ = 0;
    double blinkStart_ = 0;
    TextEntryServices::Line line_;
    Ref<InputFieldCaret> caretGraphic_;
};

}  // namespace engine
