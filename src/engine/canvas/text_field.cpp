/*
 * Keeps a line of typed text and shows its end in a label, with a blinking caret behind it. Typing
 * and deleting both go through `SetText`, which filters the input, updates the label and raises
 * the change. A single shared reference names the field being edited, so starting on one field
 * ends the editing of another.
 */
#include "engine/canvas/text_field.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkPeriod = 1;

Ref<TextField> focused;

} // namespace

Ref<TextField> TextField::Focused() {
    return focused;
}

void TextField::SetParts(Text& label, Ref<Node> placeholder) {
    _label = label;
    _placeholder = placeholder;
    // Typed tags are to appear as typed, and the line must not wrap.
    label.SetRichText(false);
    label.SetWrap(false);
    _caret = label.GetNode().AddChild("Caret");
    _caret->Add<Image>(label.GetColor()).SetRaycastTarget(false);
    _caret->SetActive(false);
    Show();
}

void TextField::SetText(std::string_view text) {
    std::u32string characters = utf8::Decode(text);
    // Filtering comes before the limit, so dropped characters use up none of it: with a limit of
    // 3, a, tab, b, c, d becomes "abc".
    std::erase_if(characters, [](char32_t c) { return c < ' ' || c == 0x7F; });
    if (characterLimit > 0 && int(characters.size()) > characterLimit) characters.resize(characterLimit);

    const std::string accepted = utf8::Encode(characters);
    // Input that changes nothing, such as typing at the limit, raises no event.
    if (accepted == _text) return;
    _text = accepted;
    Show();
    onValueChanged(accepted);
}

void TextField::Backspace() {
    std::u32string characters = utf8::Decode(_text);
    if (!characters.empty()) characters.pop_back();
    SetText(utf8::Encode(characters));
}

void TextField::BeginEditing() {
    if (IsEditing() || !AcceptsInput()) return;
    if (focused) focused->EndEditing();
    focused = this;
    Show();
}

void TextField::EndEditing() {
    if (!IsEditing()) return;
    // Cleared before the event, so a handler finds no field being edited and may start on another.
    focused = nullptr;
    onEndEdit(std::string(_text));
}

void TextField::OnPointerClick(PointerEvent& event) {
    BeginEditing();
}

void TextField::OnLateFrame() {
    if (!_caret) return;
    // Visible for the first half of each second: at 0.3 but not at 0.7. `Show` restarts the count,
    // so the caret is visible right after each change.
    _caret->SetActive(IsEditing() && std::fmod(Time::Unscaled() - _caretSince, kBlinkPeriod) < kBlinkPeriod / 2);
    if (!IsEditing()) return;
    const Rect drawn = _label->DrawnRect();
    _caret->SetSize({kCaretWidth, drawn.height});
    _caret->SetLocalPosition(Vec2(drawn.x + _label->PreferredWidth() + kCaretWidth, drawn.Center().y));
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

void TextField::Show() {
    _caretSince = Time::Unscaled();
    if (_placeholder) _placeholder->SetActive(_text.empty());
    if (!_label) return;
    // Leaves room for the caret, then drops whole characters from the front until the rest fits.
    // Without any room the text is shown whole.
    const float room = _label->GetNode().Size().x - kCaretWidth;
    std::string_view tail = _text;
    while (room > 0 && _label->Measure(tail, _label->FontSize()).x > room) utf8::Take(tail);
    _label->SetText(tail);
}

} // namespace engine
