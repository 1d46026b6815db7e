#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/namespaces.h"
#include "data/state/game_mode_type.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"

namespace KVRT {

// A play button that takes the colour of the game mode. The arrays are indexed by `GameModeType`.
struct ModeButtonLook {
    void Show(GameModeType mode) const;

    Ref<Image> plate;
    std::vector<Ref<Outline>> outlines;
    std::array<std::shared_ptr<Sprite>, 2> sprites;
    std::array<Color, 2> outlineColors;
};

// The sign on a button that plays for a video: one of the three, by the player's standing.
struct AdButtonIcons {
    void Show() const;

    Ref<Node> _vipSubIcon, _vipBtnIcon, _adBtnIcon;
    // Optional: a price that buys the video, and the caption shown in its place to a player who needs none.
    std::vector<Ref<Node>> _price;
    Ref<Node> _free;
};

} // namespace KVRT
