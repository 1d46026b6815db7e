#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"

namespace engine {

// One line of typed text, edited at its end. A tap starts the editing; Enter or a touch elsewhere ends it.
class TextField : public Selectable, public IPointerClickHandler {
public:
    // The one being edited.
    static Ref<TextField> Focused();

    // `label` shows the text, or as much of its end as fits; `placeholder` is shown while there is none.
    void SetParts(Text& label, Ref<Node> placeholder = {});

    const std::string& GetText() const { return _text; }
    // Drops control characters and what goes beyond the limit.
    void SetText(std::string_view text);
    void Type(std::string_view text) { SetText(_text + std::string(text)); }
    void Backspace();

    void BeginEditing();
    void EndEditing();

    void OnPointerClick(PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

    int characterLimit = 0; // 0: none
    Event<const std::string&> onValueChanged, onEndEdit;

private:
    bool IsEditing() const { return Focused().Get() == this; }
    void Show();

    std::string _text;
    Ref<Text> _label;
    Ref<Node> _placeholder, _caret;
    double _caretSince = 0;
};

} // namespace engine
