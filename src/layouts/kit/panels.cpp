/*
 * Assembles popups, scroll views and read-outs from the basic pieces and the controls. A builder
 * places its parts by margins or by shares of the given height, and returns references to those
 * that a screen changes later. Sibling order matters throughout: what is added later lies on top,
 * as a popup's close button does over its panel. Optional buttons are built only when an action is
 * given, and their reference is otherwise empty.
 */
#include "layouts/kit/panels.h"

#include <fmt/format.h>

namespace KVRT::kit {

Image& Panel(NodeArg parent, std::string name, Place place) {
    Image& panel = Picture(parent, std::move(name), "Kit/panel", place);
    // Pictures take no touches by themselves, so without this a tap on the panel would reach what
    // lies beneath it, such as a popup's backdrop.
    panel.SetRaycastTarget(true);
    return panel;
}

Image& Card(NodeArg parent, std::string name, Place place) {
    return Picture(parent, std::move(name), "Kit/card", place);
}

CommonText& Ribbon(NodeArg parent, std::string name, std::string key, Place place) {
    // The caller's height is dropped, which is why `PopupFrame` can pass 0 for it.
    place.sizeDelta.y = 80;
    Image& plate = Picture(parent, std::move(name), "Kit/ribbon", place);
    return Label(plate, "Title", std::move(key), Fill(28, 2, 28, 8), kLight.Sized(36));
}

PopupParts PopupFrame(Node& root, Vec2 size, std::string titleKey, Action<> onClose) {
    return PopupFrame(root, At({0, 0}, size), std::move(titleKey), std::move(onClose));
}

PopupParts PopupFrame(Node& root, Place place, std::string titleKey, Action<> onClose) {
    constexpr Color kDim = Color::Hex(0x1B1638, 0.8f);
    Fill().ApplyTo(root);
    // Comes first, so that it lies behind the group and dims only what is under the popup.
    Image& backdrop = Blocker(root, "Backdrop", kDim);
    Node& group = Group(root, "Group", place);
    Panel(group, "Panel", Fill());
    // The top margin clears the ribbon, which is centred 2 below the panel's top edge and so
    // reaches 42 down, 18 short of the body.
    Node& body = Group(group, "Body", Fill(28, 60, 28, 36));
    CommonText& title = Ribbon(group, "Ribbon", std::move(titleKey), At(Align::Top, {0, -2}, {380, 0}));

    Ref<CommonButton> close;
    if (onClose) {
        close =
            RoundButton(group, "Close", "Kit/close", Tone::Coral, At(Align::TopRight, {-26, -20}, {76, 76}), onClose)
                .button;
    }
    return {backdrop, group, body, title, close};
}

// Takes up the body from 4 to 96 above its lower edge, so other content should end above that.
Node& Footer(const PopupParts& popup) {
    return Row(popup.body, "Footer", BottomBand(4, kFooterButton.sizeDelta.y), 20);
}

void SetUpScrollView(Node& node, ScrollRect& scroll) {
    node.Add<Image>(Color::Clear());
    scroll.viewport = Group(node, "Viewport");
    scroll.viewport->Add<RectMask>();
    // With its pivot at the top, the content grows downwards as its height changes. It starts with
    // no height, so whoever fills the view must give it one.
    scroll.content = Group(scroll.viewport, "Content", TopBand(0, 0).Pivoted(Align::Top));
}

Image& Gauge(NodeArg parent, std::string name, Place place, Color color, Color track) {
    const float height = place.sizeDelta.y;
    // Bars under 24 high are too thin for a rim and are filled to the edge. At 30 the rim is 4 and
    // the fill's radius 15 - 4 = 11, in line with the track.
    const float rim = height >= 24 ? 4 : 0;
    Image& fill = Plate(Pill(parent, std::move(name), place, track), "Fill", Fill(rim), color, height / 2 - rim);
    fill.SetFill(Image::Fill::FromLeft);
    return fill;
}

CounterParts CounterPill(NodeArg parent, std::string name, std::string_view icon, Place place, Action<> onPlus) {
    const float height = place.sizeDelta.y;
    Node& node = Group(parent, std::move(name), place);
    // The pill starts a quarter of the height in, so the picture hangs over its left end: at 52
    // the pill begins at 13, while the picture spans about -4 to 56.
    Pill(node, "Plate", MiddleBand(0, height, height / 4, 0), kInk.WithAlpha(0.78f));
    Image& picture = Picture(node, "Icon", icon, At(Align::Left, {height / 2, 0}, Vec2{height * 1.16f}));
    // The right margin is a full height when a plus button must fit there, and a third of it
    // otherwise.
    CommonText& amount = Value(node, "Amount", Fill(height * 1.1f, 0, onPlus ? height : height / 3, 0), kLight, "0");

    Ref<CommonButton> plus;
    if (onPlus) {
        const Place end = At(Align::Right, {-height / 2, -1}, Vec2{height * 0.86f});
        plus = RoundButton(node, "Plus", "Kit/plus", Tone::Mint, end, onPlus).button;
    }
    return {node, picture, amount, plus};
}

std::vector<Ref<Image>> Stars(NodeArg parent, std::string name, Place place, float size, int count) {
    Node& row = Group(parent, std::move(name), place);
    std::vector<Ref<Image>> lit;
    for (int i = 0; i < count; ++i) {
        // Offsets are counted from the middle of the row: three stars of size 50 lie at -54, 0 and
        // 54, and an even count leaves the centre between two stars.
        const Place slot = At({(float(i) - float(count - 1) / 2) * size * 1.08f, 0}, Vec2{size});
        Picture(row, fmt::format("Empty{}", i + 1), "Icons/star_empty", slot);
        lit.push_back(Hidden(Picture(row, fmt::format("Star{}", i + 1), "Icons/star", slot)));
    }
    return lit;
}

BubbleParts Badge(NodeArg parent, std::string name, Place place) {
    place.sizeDelta = {40, 40};
    Image& rim = Picture(parent, std::move(name), "Kit/circle", place);
    // The inset of 3 leaves the white circle behind it showing as a rim.
    Picture(rim, "Dot", "Kit/circle", Fill(3), Color::Hex(0xF0485A));
    return {rim.GetNode(), Value(rim, "Count", Fill(), kLight.Sized(24), "!")};
}

BubbleParts Toast(NodeArg parent, std::string name, Place place) {
    Image& plate = Plate(parent, std::move(name), place, kInk.WithAlpha(0.94f), 32);
    return {plate.GetNode(), Value(plate, "Text", Fill(28, 8, 28, 8), kLight)};
}

BubbleParts Tooltip(NodeArg parent, std::string name, std::string key, Place place) {
    Image& plate = Plate(parent, std::move(name), place, kInk, 20);
    // Given no size, the pointer takes its sprite's own. Its centre lies 8 below the bubble's
    // edge, in the same ink, so the two join into one shape.
    Picture(plate, "Pointer", "Kit/pointer", At(Align::Bottom, {0, -8}), kInk);
    return {plate.GetNode(), Label(plate, "Text", std::move(key), Fill(14, 4, 14, 4), kLight.Sized(24))};
}

} // namespace KVRT::kit
