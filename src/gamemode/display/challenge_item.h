#pragma once

#include <memory>
#include <string>

#include "core/app/common_behaviour.h"
#include "data/tables/reward_type.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Sprite;
class Text;
} // namespace engine

namespace KVRT {

class GrayUI;
namespace GameMode {
class GameModeManager;
}

// The button that picks an item for the coming challenge, or offers to buy it.
class ChallengeItem : public CommonBehaviour {
public:
    // An item that was picked and is still owned stays picked: the game mode is going to spend it.
    void SetItem(int itemIndex, int shopIndex, RewardType type, std::shared_ptr<Sprite> icon, int count,
                 std::string description);
    void OnSelectItem();
    void OnClickBuy();

    int ItemIndex() const { return _itemIndex; }
    bool IsUse() const { return _isUse; }

    Ref<GameModeManager> _gameMode;
    Ref<Image> _icon;
    Ref<Text> _countText;
    Ref<Node> _buyButton, _selectMark, _tooltipAnchor;
    Ref<Node> _inGameIcon; // stays on screen during the song
    Ref<SkeletonGraphic> _frameSpine, _inGameIconSpine;
    Ref<GrayUI> _grayOut;
    Ref<Component> _pressFeedback;

private:
    bool IsOwned() const { return _count > 0; }
    void ShowSelection();

    int _itemIndex = 0, _shopIndex = 0, _count = 0;
    RewardType _rewardType = RewardType::None;
    std::string _description;
    bool _isUse = false;

    WIRED(_gameMode, _icon, _countText, _buyButton, _selectMark, _tooltipAnchor, _inGameIcon, _frameSpine,
          _inGameIconSpine, _grayOut, _pressFeedback)
};

} // namespace KVRT
