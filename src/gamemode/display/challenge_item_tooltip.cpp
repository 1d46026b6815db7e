/*
 * Moves the shared bubble to an item's anchor and fits its height to the text.
 */
#include "gamemode/display/challenge_item_tooltip.h"

namespace KVRT {
namespace {

constexpr float kDefaultLines = 3;
constexpr float kExtraLineHeight = 22;
constexpr float kResizeTime = 0.1f;

} // namespace

void ChallengeItemTooltip::SetTooltip(Ref<Node> anchor, const std::string& text, bool show) {
    _group->SetParent(anchor, Keep::Local);
    _group->SetActive(show);
    _text->SetText(text);

    // A preferred height of 80 with 20 per line is one line over, so the bubble grows by 22.
    const float extraLines = _text->PreferredHeight() / _defaultTextHeight - kDefaultLines;
    const float extraHeight = extraLines > _overlineDelay ? extraLines * kExtraLineHeight : 0;
    // Stops a resize still under way, which would otherwise compete with the new one.
    _resize.Kill();
    _resize = Tween::Size(_bubble, _defaultSize + Vec2{0, extraHeight}, kResizeTime);
}

} // namespace KVRT
