#pragma once

#include <map>
#include <vector>

#include "core/app/common_behaviour.h"
#include "data/tables/reward_type.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class GridLayout;
} // namespace engine

namespace KVRT {

namespace UI {
class TextCountAnimation;
}

using GoodsTotals = std::map<GoodsType, int>;

// Counts up what was granted, a row to each kind, before the icons fly.
class RewardPanel : public CommonBehaviour {
public:
    // What fades out together. A text's outline goes with the text.
    struct FadeIconInfo {
        Ref<Graphic> _bg, _iconSprite, _spine, _text;
    };
    struct Row {
        GoodsType type;
        Ref<Node> node;
        Ref<TextCountAnimation> count;
        FadeIconInfo fade;
    };

    void SetResult(const GoodsTotals& totals);
    float CountUpTime() const;
    void FadeOut(float seconds);
    // Hides it, ready for the next reward.
    void InitRewardGroup();

    std::vector<Row> _rows;
    Ref<GridLayout> _gridLayoutGroup;
    Color _rewardTextEnableColor, _rewardTextTicketBoostColor;
    float _spineAlphaValue = 0.4f;

private:
    void SetOpacity(float opacity);

    Tween _fade;

    WIRED(_gridLayoutGroup)
};

} // namespace KVRT
