#pragma once

#include "core/app/common_behaviour.h"
#include "engine/canvas/text.h"

namespace KVRT::UI {

// A marquee for a text that is wider than this node, which masks it. The text's node must be as wide as its words
// (give it a `ContentSizeFitter`), and anchored and pivoted on its left.
class TextScrollAnimation : public CommonBehaviour {
public:
    enum class DirectionType { Left, Right };

    float Direction() const { return direction == DirectionType::Left ? -1 : 1; }
    // Puts the text at its start, with the copy trailing it.
    void ResetPosition();

    void OnFrame() override;

    Ref<Text> _originObject;
    DirectionType direction = DirectionType::Left;
    float _moveSpeed = 100;
    float _spacingRatio = 0.5f; // the gap before the copy, as a share of the mask's width

private:
    void Rest();
    bool TakeChanges();
    void Advance(Node& text) const;

    Ref<Text> _cloneText;
    float limitPositionX = 0;
    Vec2 _resetPosition{0};
    Vec2 preMaskRectSize{0}, preTextRectSize{0};
};

} // namespace KVRT::UI
