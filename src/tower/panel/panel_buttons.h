#pragma once

#include <memory>

#include "core/app/common_behaviour.h"
#include "data/state/game_mode_type.h"

namespace engine {
class Image;
class Outline;
class SkeletonGraphic;
class Sprite;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
class CommonText;
} // namespace UI

// The lobby's play button of one mode, with its gold price. It shows only in its mode.
class PlayModeButton : public CommonBehaviour {
public:
    void UpdateUI();

    GameModeType _mode = GameModeType::ClearMode;
    Ref<UI::CommonButton> _button;
    Ref<CommonText> _price;
    Ref<Node> _highlight;
    Ref<Node> CoinEffectTarget; // where the coins fly

    WIRED(_button, _price, CoinEffectTarget)
};

// Buys the next object of the floor.
class InstallButton : public CommonBehaviour {
public:
    // Ready when the tickets reach `cost`. The first time in its life that it becomes so, it calls and sparkles.
    void UpdateUI(int cost);

    Ref<UI::CommonButton> _button;
    Ref<Node> _enabledLabel, _disabledLabel, _highlight;
    Ref<SkeletonGraphic> _spine;

private:
    bool playedSound = false;

    WIRED(_button, _enabledLabel, _spine)
};

// Buys the next floor, once the last object is paid for.
class CreateTowerButton : public CommonBehaviour {
public:
    void SetEnabled();
    void SetDisabled() { SetActive(false); }

    Ref<UI::CommonButton> _button;
    Ref<CommonText> _price;
    Ref<Node> _highlight;

    WIRED(_button, _price)
};

// The tickets against the next object's price.
class TicketProgressBar : public CommonBehaviour {
public:
    // `lastOnItsWay`: the floor's last object is bought, but it or another is still building or waits to be placed.
    void UpdateUI(int cost, bool towerCompleted, bool lastOnItsWay = false);

    Ref<Image> _fill;
    Ref<CommonText> _text;
    Ref<Outline> _textOutline;
    // The fill's look, and the text's outline, once the tickets cover the price or the floor is complete; and before.
    std::shared_ptr<Sprite> completedSprite, incompletedSprite;
    Color completeOutlineColor, incompleteOutlineColor;

    WIRED(_fill, _text, _textOutline, completedSprite, incompletedSprite)
};

} // namespace KVRT
