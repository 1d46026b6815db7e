// Frames, lists and read-outs.
#pragma once

#include "layouts/kit/controls.h"
#include "ui/widgets/common_scroll_rect.h"

namespace KVRT::kit {

// The cream panel, which stops touches, and the white card that lies on it: a list's row, a shop's cell.
Image& Panel(NodeArg parent, std::string name, Place place);
Image& Card(NodeArg parent, std::string name, Place place);
// A violet title plate, 80 high.
CommonText& Ribbon(NodeArg parent, std::string name, std::string key, Place place);

struct PopupParts {
    Image& backdrop; // these two are what `TweenAnimationUtility` opens and closes
    Node& group;
    Node& body; // the panel's inside, clear of the title and the rim
    CommonText& title;
    Ref<CommonButton> close; // named "Close"
};

// Stretches `root` over its canvas and builds a popup in it. With no `onClose` it has no close button.
PopupParts PopupFrame(Node& root, Vec2 size, std::string titleKey, Action<> onClose = {});
PopupParts PopupFrame(Node& root, Place place, std::string titleKey, Action<> onClose = {});
// A row for a popup's buttons, along the bottom of its body. `kFooterButton` is the place of one button in it.
Node& Footer(const PopupParts& popup);
inline const Place kFooterButton = At({0, 0}, {240, 92});

// Makes `node` a masked vertical scroll view; its content hangs from the top, as wide as the view.
void SetUpScrollView(Node& node, ScrollRect& scroll);
template <class Scroll = CommonScrollRect>
Scroll& ScrollView(NodeArg parent, std::string name, Place place) {
    auto& scroll = Group(parent, std::move(name), place).Add<Scroll>();
    SetUpScrollView(scroll.GetNode(), scroll);
    return scroll;
}

// A bar; the result is its fill, for `SetFillAmount`. `place` must give its height outright.
Image& Gauge(NodeArg parent, std::string name, Place place, Color color = kMint, Color track = kSand);

struct CounterParts {
    Node& node;
    Image& icon;
    CommonText& amount;
    Ref<CommonButton> plus; // named "Plus"
};
// A dark pill with a picture on its left end; best about 200 x 52. With no `onPlus` it has no plus button.
CounterParts CounterPill(NodeArg parent, std::string name, std::string_view icon, Place place, Action<> onPlus = {});

// Stars in a row, centred on `place`; the result is the lit ones, each hidden above its empty twin.
std::vector<Ref<Image>> Stars(NodeArg parent, std::string name, Place place, float size, int count = 3);

struct BubbleParts {
    Node& node;
    CommonText& text;
};
// A coral dot that asks for attention, showing "!" until given a number.
BubbleParts Badge(NodeArg parent, std::string name, Place place);
// A dark strip for a passing message.
BubbleParts Toast(NodeArg parent, std::string name, Place place);
// A speech bubble that points down.
BubbleParts Tooltip(NodeArg parent, std::string name, std::string key, Place place);

} // namespace KVRT::kit
