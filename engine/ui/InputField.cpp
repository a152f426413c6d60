/*
 * Edits one line of text held as UTF-8 in text_, while caret_ and anchor_ count UTF-16 units of
 * it. Typed text, keys and pastes pass through Insert or DeleteSelection into Set, which filters,
 * clamps the caret, redraws through Show and then notifies. Focus begins in ActivateInputField and
 * ends in DeactivateInputField; between the two, Update feeds in the frame's key events in order.
 * Show also stores the laid-out line, which the arrow keys and pointer hits read, so it must run
 * after each change of text.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf16.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A character above U+FFFF takes two UTF-16 units, a high half and then a low one. The code below
// uses these tests to keep a caret, a cut or a length limit from parting them.
bool High(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool Low(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool AsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool AsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool Shift() { return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift); }

}  // namespace

// Cleans a whole value by dropping what the content type does not allow: as a decimal "-1.2.3a"
// becomes "-1.23", as an integer "1-2.5" becomes "125".
std::string InputField::Filter(const std::string& value) const {
    std::u16string in = ToUtf16(value), out;
    bool dot = false;
    for (char16_t c : in) {
        switch (contentType) {
            case ContentType::IntegerNumber:
            case ContentType::DecimalNumber:
                if (AsciiDigit(c) || (c == u'-' && out.empty()))
                    out += c;
                else if (c == u'.' && contentType == ContentType::DecimalNumber && !dot) {
                    dot = true;
                    out += c;
                }
                break;
            case ContentType::Alphanumeric:
                if (AsciiDigit(c) || AsciiLetter(c)) out += c;
                break;
            default:
                // One line: no line breaks or other control characters.
                if (c >= 0x20 && c != 0x7F) out += c;
                break;
        }
    }
    if (characterLimit > 0 && static_cast<int>(out.size()) > characterLimit) {
        out.resize(characterLimit);
        // never keep half of a surrogate pair
        if (!out.empty() && High(out.back())) out.pop_back();
    }
    return ToUtf8(out);
}

// Judges typed characters against the text that will remain around them, leaving out the selection
// because it is about to be replaced. Filter alone would not do: a dot typed in front of "1.5"
// would pass as the first dot and push out the old one, giving ".15". Here the new dot is refused
// instead.
std::u16string InputField::Admit(const std::u16string& typed) const {
    std::u16string cur = ToUtf16(text_);
    int a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
    std::u16string before = cur.substr(0, a), after = cur.substr(b);
    std::u16string in;
    for (char16_t c : typed) {
        bool ok = true;
        switch (contentType) {
            case ContentType::IntegerNumber:
            case ContentType::DecimalNumber: {
                // Includes what was accepted so far, so pasting "1.2.3" into an empty decimal
                // field keeps only the first dot and gives "1.23".
                std::u16string whole = before + in + after;
                if (AsciiDigit(c)) {
                    // nothing may stand before a minus sign
                    ok = !(before.empty() && in.empty() && !after.empty() && after.front() == u'-');
                } else if (c == u'-') {
                    ok = before.empty() && in.empty() && whole.find(u'-') == std::u16string::npos;
                } else if (c == u'.') {
                    ok = contentType == ContentType::DecimalNumber &&
                         whole.find(u'.') == std::u16string::npos;
                } else {
                    ok = false;
                }
                break;
            }
            case ContentType::Alphanumeric:
                ok = AsciiDigit(c) || AsciiLetter(c);
                break;
            default:
                ok = c >= 0x20 && c != 0x7F;
                break;
        }
        if (ok) in += c;
    }
    if (characterLimit > 0) {
        // Only the kept text uses up the limit: with a limit of 10 and 8 units kept, a paste of 5
        // is cut to its first 2.
        int room = characterLimit - static_cast<int>(before.size() + after.size());
        if (room <= 0) return {};
        if (static_cast<int>(in.size()) > room) {
            in.resize(room);
            if (!in.empty() && High(in.back())) in.pop_back();
        }
    }
    return in;
}

void InputField::Set(const std::string& value, bool notify) {
    std::string v = Filter(value);
    // Unchanged text raises no event but is shown again, since the content type may now call for a
    // different look.
    if (v == text_) {
        Show();
        return;
    }
    text_ = v;
    // A shorter text may end before the old caret or anchor. Both are pulled in, and the label
    // redrawn, before listeners run, so these see a consistent field.
    int n = static_cast<int>(ToUtf16(text_).size());
    caret_ = std::min(caret_, n);
    anchor_ = std::min(anchor_, n);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::setText(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void InputField::setCaretPosition(int p) { SelectRange(p, p); }

void InputField::SelectRange(int anchor, int caret) {
    std::u16string u = ToUtf16(text_);
    int n = static_cast<int>(u.size());
    auto fit = [&](int p) {
        // In a text of one letter followed by a surrogate pair, position 2 lies inside the pair
        // and moves back to 1.
        p = std::clamp(p, 0, n);
        // never between the halves of a surrogate pair
        if (p > 0 && p < n && Low(u[p])) --p;
        return p;
    };
    anchor_ = fit(anchor);
    caret_ = fit(caret);
    RestartBlink();
}

std::string InputField::SelectedText() const {
    int a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
    return ToUtf8(ToUtf16(text_).substr(a, b - a));
}

void InputField::Show() {
    std::string shown = text_;
    // One star for each UTF-16 unit, not each character, so positions in the shown line still
    // match caret_ and anchor_.
    if (contentType == ContentType::Password) shown = std::string(ToUtf16(text_).size(), '*');
    line_ = TextEntryServices::Lay(shown);
    if (textComponent) textComponent->setText(line_.shown);
    if (placeholder) placeholder->setEnabled(text_.empty());
}

void InputField::RestartBlink() { blinkStart_ = Time::unscaledTime(); }

// The caret shows in the first half of each period, so RestartBlink makes it visible at once after
// an edit or a move. A rate of 0.85 gives a period of about 1.18 seconds, a little under 0.6 of it
// lit; a rate of 0 or less keeps it steady.
bool InputField::caretVisible() const {
    if (!focused_) return false;
    if (caretBlinkRate <= 0) return true;
    double period = 1.0 / caretBlinkRate;
    double t = std::fmod(Time::unscaledTime() - blinkStart_, period);
    return t < period / 2;
}

void InputField::EnsureCaret() {
    // Called on each activation, but builds the caret only when there is none yet and a label
    // exists to sit beside.
    if (caretGraphic_ || !textComponent) return;
    // Just before the label, beside it, so the selection lies behind the letters.
    GameObject* labelObject = textComponent->gameObject();
    Transform* parent = labelObject->transform().parent();
    GameObject* go = GameObject::Create("Caret", parent ? parent->gameObject() : labelObject);
    auto* rt = RectTransform::Of(go);
    if (parent) {
        // Takes over the label's anchors, pivot, position and size, so that both cover the same
        // rectangle. A label without a parent gets the caret as a stretched child instead.
        if (auto* lrt = labelObject->GetComponent<RectTransform>()) {
            rt->anchorMin = lrt->anchorMin;
            rt->anchorMax = lrt->anchorMax;
            rt->pivot = lrt->pivot;
            rt->anchoredPosition = lrt->anchoredPosition;
            rt->sizeDelta = lrt->sizeDelta;
        }
        go->transform().SetSiblingIndex(labelObject->transform().GetSiblingIndex());
    } else {
        rt->Stretch();
    }
    auto* c = go->AddComponent<InputFieldCaret>();
    c->field = this;
    caretGraphic_ = c;
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || readOnly) return;
    // Only a fresh focus sends the caret to the end. The click that follows a press activates
    // again and must not move the caret the press has set.
    if (!focused_) {
        focused_ = true;
        int n = static_cast<int>(ToUtf16(text_).size());
        caret_ = anchor_ = n;
    }
    Input::SetKeyboardFocus(this);
    // Update ends the edit when a press finds another object selected, so the field has to be the
    // selected one.
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    EnsureCaret();
    Show();
    RestartBlink();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again returns at once and
    // onEndEdit is raised once for each edit. The text stays as edited, also after Escape.
    focused_ = false;
    anchor_ = caret_;
    Input::ClearKeyboardFocus(this);
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A hidden field keeps no focus (and no hold on the keyboard's Escape).
    DeactivateInputField();
    // DeactivateInputField returns early for a field without focus, so the keyboard is released
    // here for that case too.
    Input::ClearKeyboardFocus(this);
}

void InputField::Insert(const std::u16string& typed) {
    std::u16string in = Admit(typed);
    // When nothing is admitted, the selection is left as it was rather than deleted.
    if (in.empty()) return;
    std::u16string u = ToUtf16(text_);
    int a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
    u = u.substr(0, a) + in + u.substr(b);
    // Set before the text, because Set raises onValueChanged and listeners may read the caret.
    // Typing "X" over units 1 to 4 of "hello" gives "hXo" with the caret at 2.
    caret_ = anchor_ = a + static_cast<int>(in.size());
    Set(ToUtf8(u), true);
    RestartBlink();
}

void InputField::DeleteSelection() {
    std::u16string u = ToUtf16(text_);
    int a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
    u.erase(a, b - a);
    caret_ = anchor_ = a;
    Set(ToUtf8(u), true);
    RestartBlink();
}

// Selects the character before the caret, both halves if it is a pair, and lets DeleteSelection
// remove it. An existing selection goes instead, and at the start of the text nothing happens.
void InputField::Backspace() {
    if (HasSelection()) return DeleteSelection();
    if (caret_ <= 0) return;
    std::u16string u = ToUtf16(text_);
    int from = caret_ - 1;
    if (from > 0 && Low(u[from]) && High(u[from - 1])) --from;
    anchor_ = from;
    DeleteSelection();
}

void InputField::DeleteForward() {
    if (HasSelection()) return DeleteSelection();
    std::u16string u = ToUtf16(text_);
    int n = static_cast<int>(u.size());
    if (caret_ >= n) return;
    int to = caret_ + 1;
    // Takes the low half along, so a pair is removed whole.
    if (to < n && Low(u[to])) ++to;
    anchor_ = to;
    DeleteSelection();
}

void InputField::MoveCaret(int to, bool select) {
    if (!select && HasSelection()) {
        // Without shift an arrow first collapses the selection.
        caret_ = anchor_ = to;
    }
    // With select the anchor stays and only the caret moves: anchor 2 and a move to 5 select units
    // 2 to 5.
    SelectRange(select ? anchor_ : to, to);
}

void InputField::AppendText(const std::string& typed) {
    if (!focused_ || readOnly) return;
    std::u16string piece;
    for (char16_t c : ToUtf16(typed)) {
        // Text before a backspace must be in place before the backspace acts: "ab\bc" inserts
        // "ab", removes "b" and inserts "c". Each run goes in as one piece, which keeps pairs
        // together and raises one change event for the run.
        if (c == u'\b') {
            if (!piece.empty()) Insert(piece);
            piece.clear();
            Backspace();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) Insert(piece);
}

void InputField::Submit() {
    if (!focused_) return;
    // Listeners hear onSubmit first and onEndEdit after it. If one of them ends the edit during
    // onSubmit, the call below does nothing.
    onSubmit.Invoke(text_);
    DeactivateInputField();
}

void InputField::HandleKey(KeyCode key, bool shift, bool ctrl) {
    std::u16string u = ToUtf16(text_);
    int n = static_cast<int>(u.size());
    // On a right-to-left line the left arrow walks towards the line's end.
    int forward = line_.rightToLeft ? -1 : 1;
    // One character along the text from the caret, crossing a surrogate pair in a single step and
    // stopping at both ends.
    auto step = [&](int dir) {
        int p = caret_ + dir;
        if (dir < 0 && p > 0 && Low(u[p]) && High(u[p - 1])) --p;
        if (dir > 0 && p < n && Low(u[p])) ++p;
        return std::clamp(p, 0, n);
    };
    switch (key) {
        case KeyCode::Backspace:
            Backspace();
            break;
        case KeyCode::Delete:
            DeleteForward();
            break;
        case KeyCode::LeftArrow:
        case KeyCode::RightArrow: {
            int dir = key == KeyCode::RightArrow ? forward : -forward;
            // A plain arrow over a selection goes to its edge in the direction of travel, without
            // a further step: with 2 to 5 selected, right goes to 5 on a left-to-right line and to
            // 2 on a right-to-left one.
            if (!shift && HasSelection())
                MoveCaret(dir > 0 ? std::max(caret_, anchor_) : std::min(caret_, anchor_), false);
            else
                MoveCaret(step(dir), shift);
            break;
        }
        case KeyCode::Home:
            MoveCaret(0, shift);
            break;
        case KeyCode::End:
            MoveCaret(n, shift);
            break;
        case KeyCode::A:
            if (ctrl) SelectRange(0, n);
            break;
        case KeyCode::C:
            // A password is neither copied nor cut, so its real text does not reach the clipboard
            // this way.
            if (ctrl && HasSelection() && contentType != ContentType::Password)
                TextEntryServices::SetClipboardText(SelectedText());
            break;
        case KeyCode::X:
            if (ctrl && HasSelection() && contentType != ContentType::Password) {
                // The text is removed only once the clipboard reports that it took it.
                if (TextEntryServices::SetClipboardText(SelectedText())) DeleteSelection();
            }
            break;
        case KeyCode::V:
            // Pasted text passes the same checks as typed text, so a line break in it is dropped
            // and the limit holds.
            if (ctrl) Insert(ToUtf16(TextEntryServices::GetClipboard()));
            break;
        default:
            break;
    }
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Keys and typed text in the order they came; with control held the letters are
    // commands, not text.
    for (const Input::KeyEvent& e : Input::keyEvents()) {
        // An earlier event of this frame may have ended the edit, for instance through a listener,
        // and the later ones are then no longer for this field.
        if (!focused_) return;
        // Events without a key carry typed text.
        if (e.key == KeyCode::None) {
            if (!e.control) AppendText(e.text);
            continue;
        }
        if (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter) {
            // Repeats of a held key do not submit, so an Enter still down from before the field
            // was focused cannot end the edit at once.
            if (!e.repeat) Submit();
            return;
        }
        if (e.key == KeyCode::Escape) {
            if (!e.repeat) DeactivateInputField();
            return;
        }
        HandleKey(e.key, e.shift, e.control);
    }
    // A press elsewhere ends the edit.
    if (auto* es = EventSystem::current())
        if (es->pointer().pointerPress && es->currentSelectedGameObject() != gameObject())
            DeactivateInputField();
}

int InputField::CaretFromScreen(const Vector2& screen) const {
    std::vector<float> xs;
    float bottom = 0, top = 0;
    // Without stops to measure against, the caret stays where it is.
    if (!InputFieldCaret::Stops(*this, xs, bottom, top)) return caret_;
    int best = caret_;
    float bestDist = 1e30f;
    for (int p = 0; p < static_cast<int>(line_.caretStops.size()); ++p) {
        // caretStops turns a text position into a slot of xs, as the order on screen can differ
        // from the order in the text. The nearest slot by x wins, and on a tie the lower position:
        // with stops at 10, 20 and 30, a press at 24 picks the one at 20.
        int slot = std::clamp(line_.caretStops[p], 0, static_cast<int>(xs.size()) - 1);
        float d = std::abs(xs[slot] - screen.x);
        if (d < bestDist) {
            bestDist = d;
            best = p;
        }
    }
    return best;
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable() || readOnly) return;
    // Read before activating, which would set it. A shift-press extends the selection only in a
    // field already being edited; the first press just places the caret.
    bool wasFocused = focused_;
    ActivateInputField();
    if (!focused_) return;
    int at = CaretFromScreen(e.position);
    SelectRange(wasFocused && Shift() ? anchor_ : at, at);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnBeginDrag(PointerEventData&) {}

void InputField::OnDrag(PointerEventData& e) {
    if (!focused_) return;
    // The anchor stays where the press put it and the caret follows the pointer.
    SelectRange(anchor_, CaretFromScreen(e.position));
}

}  // namespace engine
