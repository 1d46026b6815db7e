// What the player can press. `name` is the name that journeys tap.
#pragma once

#include <vector>

#include "engine/canvas/slider.h"
#include "layouts/kit/basics.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_toggle.h"

namespace KVRT::kit {

struct ButtonParts {
    CommonButton& button;
    Node& node;
    Node& face; // what sinks under the finger; further decoration goes here
    Ref<Image> plate, icon;
    Ref<CommonText> label, amount;
};

// A button with no look of its own: draw into its `face`.
ButtonParts Pressable(NodeArg parent, std::string name, Place place, Action<> onClick = {});

// A caption by key (empty for code to fill in), after an optional picture. "Kit/" signs take the caption's colour.
ButtonParts Button(NodeArg parent, std::string name, std::string key, Tone tone, Place place, Action<> onClick = {},
                   std::string_view icon = {});
// A caption above a line of picture and `amount`; best about 100 high. With no key, that line alone.
ButtonParts PriceButton(NodeArg parent, std::string name, std::string key, std::string_view icon, Tone tone,
                        Place place, Action<> onClick = {});
// A picture above a small caption; best about 130 x 120.
ButtonParts TileButton(NodeArg parent, std::string name, std::string key, std::string_view icon, Tone tone, Place place,
                       Action<> onClick = {});
// A disc with a sign on it; 80 across unless `place` has a size.
ButtonParts RoundButton(NodeArg parent, std::string name, std::string_view icon, Tone tone, Place place,
                        Action<> onClick = {});

// Makes a button's film sign (its `icon`, or any picture) a crown for a player who needs no video. A caption that
// speaks of the video says `crownKey` for them, beside the crown.
void ForVideo(Image& film);
void ForVideo(const ButtonParts& button, std::string crownKey = "VIDEO_FREE_FOR_VIP");

struct ToggleParts {
    CommonToggle& toggle;
    Node& node;
    Node& face;
    Node& on; // within the face: shown only while it is on, and only while it is off
    Node& off;
};

// A toggle with no look of its own: draw into `on` and `off`.
ToggleParts BareToggle(NodeArg parent, std::string name, Place place);
// A sliding switch, 104 x 56.
CommonToggle& Switch(NodeArg parent, std::string name, Place place);

struct Tab {
    std::string name, key;
};
// Equal tabs on one track, best about 72 high. None is on at first.
std::vector<Ref<CommonToggle>> Tabs(NodeArg parent, std::string name, Place place, const std::vector<Tab>& tabs);

// From 0 to 1.
engine::Slider& Slider(NodeArg parent, std::string name, Place place, Color color = kViolet);

// The picture of a button of that tone, and the style of a caption on it.
std::shared_ptr<Sprite> PlateOf(Tone tone);
TextStyle CaptionOn(Tone tone, float size = 32);

} // namespace KVRT::kit
