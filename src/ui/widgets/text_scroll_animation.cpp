/*
 * Scrolls a text wider than its node as an endless band made of the original and one clone.
 * OnFrame first settles whether scrolling is needed, then makes the clone, restarts both after a
 * change, or moves each by itself. ResetPosition sets the wrap distance that Advance relies on.
 */
#include "ui/widgets/text_scroll_animation.h"

#include "engine/base/time.h"

namespace KVRT::UI {
namespace {

void PlaceAt(Node& node, float x) {
    node.SetAnchoredPosition({x, node.AnchoredPosition().y});
}

} // namespace

void TextScrollAnimation::OnFrame() {
    if (!_originObject) return;
    if (GetNode().Size().x > _originObject->GetNode().Size().x) return Rest();
    if (!_cloneText) {
        _cloneText = CloneOf(*_originObject, GetNode());
        ResetPosition();
    }
    if (TakeChanges()) return ResetPosition();
    Advance(_originObject->GetNode());
    Advance(_cloneText->GetNode());
}

void TextScrollAnimation::ResetPosition() {
    if (!_originObject) return;
    Node& text = _originObject->GetNode();
    // One period of the band. With a mask 200 wide, ratio 0.5 and a text 300 wide at scale 1 it is
    // 100 + 300 = 400, so moving left the clone starts at 400.
    limitPositionX = GetNode().Size().x * _spacingRatio + text.Size().x * text.Scale().x;
    _resetPosition = {-Direction() * limitPositionX, text.AnchoredPosition().y};
    PlaceAt(text, 0);
    if (_cloneText) _cloneText->GetNode().SetAnchoredPosition(_resetPosition);
}

void TextScrollAnimation::Rest() {
    PlaceAt(_originObject->GetNode(), 0);
    if (_cloneText) _cloneText->GetNode().DestroyNow();
}

// Brings the copy up to date, and answers whether anything had changed.
bool TextScrollAnimation::TakeChanges() {
    const Vec2 mask = GetNode().Size(), text = _originObject->GetNode().Size();
    const bool changed =
        mask.x != preMaskRectSize.x || text.x != preTextRectSize.x || _cloneText->GetText() != _originObject->GetText();
    preMaskRectSize = mask;
    preTextRectSize = text;
    if (changed) _cloneText->SetText(_originObject->GetText());
    return changed;
}

void TextScrollAnimation::Advance(Node& text) const {
    const float x = text.AnchoredPosition().x + Time::Delta() * _moveSpeed * Direction();
    // Past -400 a text jumps to 400, where it trails the other, by then near 0.
    PlaceAt(text, std::abs(x) > limitPositionX ? _resetPosition.x : x);
}

} // namespace KVRT::UI
