/*
 * Builds the controls a player presses by layering nodes: an outer node takes the touches and
 * holds the control, and the visible parts that move sit in a child scaled by `PressFeel`.
 * `Pressable` and `BareToggle` make that frame without a look, and the styled buttons, the switch
 * and the tabs draw into the faces they hand back. Colours and picture names come from one table,
 * looked up by tone. Children are added back to front, and a control is added before the
 * `PressFeel` that listens to it.
 */
#include "layouts/kit/controls.h"

#include "engine/assets/atlas.h"
#include "engine/canvas/layout.h"
#include "layouts/kit/press_feel.h"
#include "ui/widgets/video_sign.h"

namespace KVRT::kit {
namespace {

// The part of a button's picture that lies below its face.
constexpr float kLip = 8;

// What one tone needs: `plate` for wide buttons, `disc` for round ones, and the colour of captions
// and kit signs. An empty `outline` leaves the caption without one.
struct ToneLook {
    const char *plate, *disc;
    Color text;
    std::optional<Color> outline;
};

// The rows stand in the order of `Tone`, whose value is the index: Sun is 3 and reads the fourth
// row. A tone added to the enum needs its row at the same position here.
const ToneLook& LookOf(Tone tone) {
    static const ToneLook kLooks[] = {
        {"Kit/button_mint", "Kit/round_button_mint", kWhite, Color::Hex(0x14806A)},
        {"Kit/button_violet", "Kit/round_button_violet", kWhite, Color::Hex(0x4A35B8)},
        {"Kit/button_coral", "Kit/round_button_coral", kWhite, Color::Hex(0xB8353F)},
        {"Kit/button_sun", "Kit/round_button_sun", kInk, {}},
        {"Kit/button_sky", "Kit/round_button_sky", kWhite, Color::Hex(0x1B6DB3)},
        {"Kit/button_quiet", "Kit/round_button_quiet", kInk, {}},
        {"Kit/button_ink", "Kit/round_button_ink", kWhite, {}},
        {"Kit/button_off", "Kit/round_button_off", kSoftInk, {}},
    };
    return kLooks[int(tone)];
}

// An unseen image that is at least a fingertip in size.
Node& TouchArea(NodeArg parent, std::string name, Place place) {
    Node& node = Group(parent, std::move(name), place);
    // The shortfall from `kTouchSize`, split between the two sides of an axis: a height of 56
    // gives (80 - 56) / 2 = 12 above and below. On a stretched axis `sizeDelta` is a difference
    // from the anchored span and not a size, so nothing is added.
    const auto lack = [&](int axis) {
        const bool stretched = place.anchorMin[axis] != place.anchorMax[axis];
        return stretched ? 0 : std::max(0.f, kTouchSize - place.sizeDelta[axis]) / 2;
    };
    node.Add<Image>(Color::Clear()).SetTouchMargin({lack(0), lack(0), lack(1), lack(1)});
    return node;
}

Image& Sign(NodeArg parent, std::string_view icon, Place place, Tone tone) {
    return Picture(parent, "Icon", icon, place, icon.starts_with("Kit/") ? LookOf(tone).text : kWhite);
}

ButtonParts Slab(NodeArg parent, std::string name, Tone tone, Place place, Action<> onClick) {
    ButtonParts parts = Pressable(parent, std::move(name), place, std::move(onClick));
    parts.plate = Picture(parts.face, "Plate", LookOf(tone).plate, Fill());
    return parts;
}

// A picture and a text, centred together. The text gives way when the line is too long.
std::pair<Ref<Image>, Ref<CommonText>> IconLine(Node& face, Place place, std::string_view icon, std::string textName,
                                                Tone tone, float textSize) {
    Node& line = Row(face, "Line", place, textSize / 4);
    // The text below is placed with no width of its own, so the row has to hand out the widths.
    line.Get<HorizontalLayout>()->controlWidth = true;
    const float iconSize = textSize * 1.3f;
    Image& picture = Sign(line, icon, At({0, 0}, Vec2{iconSize}), tone);
    // Equal minimum and preferred widths keep the picture from being squeezed, which leaves the
    // text to give way.
    auto& fixed = picture.GetNode().Add<LayoutElement>();
    fixed.minWidth = fixed.preferredWidth = iconSize;
    return {picture, Value(line, std::move(textName), At({0, 0}, {0, textSize * 1.5f}), CaptionOn(tone, textSize))};
}

} // namespace

std::shared_ptr<Sprite> PlateOf(Tone tone) {
    return LoadSprite(LookOf(tone).plate);
}

TextStyle CaptionOn(Tone tone, float size) {
    return {size, LookOf(tone).text, Align::Center, LookOf(tone).outline};
}

// The button sits on the outer node and only the face scales, so the area that takes touches keeps
// its size during a press.
ButtonParts Pressable(NodeArg parent, std::string name, Place place, Action<> onClick) {
    Node& node = TouchArea(parent, std::move(name), place);
    Node& face = Group(node, "Face");
    auto& button = node.Add<CommonButton>();
    node.Add<PressFeel>(button, face);
    button.onClick.Add(std::move(onClick));
    return {button, node, face};
}

ButtonParts Button(NodeArg parent, std::string name, std::string key, Tone tone, Place place, Action<> onClick,
                   std::string_view icon) {
    ButtonParts parts = Slab(parent, std::move(name), tone, place, std::move(onClick));
    const Place inside = Fill(16, 2, 16, kLip);
    // The caption follows the height within limits: 92 gives about 33, and 200 stops at 44. A
    // place that only fills its parent has a `sizeDelta.y` of zero or less, which says nothing of
    // the real height, so it gets 32.
    const float size = place.sizeDelta.y > 0 ? std::clamp(place.sizeDelta.y * 0.36f, 24.f, 44.f) : 32;
    if (icon.empty()) {
        parts.label = Value(parts.face, "Label", inside, CaptionOn(tone, size));
    } else {
        std::tie(parts.icon, parts.label) = IconLine(parts.face, inside, icon, "Label", tone, size);
    }
    parts.label->SetLanguage(std::move(key));
    return parts;
}

// The sprite and colour are read here, once, as the film look, so the picture must already have
// its final ones.
void ForVideo(Image& film) {
    auto& sign = film.GetNode().Add<UI::VideoSign>();
    sign._image = film;
    sign._film = film.GetSprite();
    sign._filmColor = film.GetColor();
    sign._crown = LoadSprite("Icons/crown");
}

// Needs both an icon and a label: `Button` without a picture leaves `icon` empty, and
// `PriceButton` without a key leaves `label` empty. The label's present key is kept as the film
// wording, so it must be set before this call.
void ForVideo(const ButtonParts& button, std::string crownKey) {
    ForVideo(*button.icon);
    auto& sign = *button.icon->GetNode().Get<UI::VideoSign>();
    sign._label = button.label;
    sign._filmKey = button.label->Language();
    sign._crownKey = std::move(crownKey);
}

ButtonParts PriceButton(NodeArg parent, std::string name, std::string key, std::string_view icon, Tone tone,
                        Place place, Action<> onClick) {
    ButtonParts parts = Slab(parent, std::move(name), tone, place, std::move(onClick));
    if (key.empty()) {
        std::tie(parts.icon, parts.amount) = IconLine(parts.face, Fill(12, 2, 12, kLip), icon, "Amount", tone, 30);
        return parts;
    }
    const float scale = place.sizeDelta.y > 0 ? std::clamp(place.sizeDelta.y / 100, 0.9f, 1.4f) : 1;
    parts.label =
        Label(parts.face, "Label", std::move(key), MiddleBand(21 * scale, 40 * scale, 12), CaptionOn(tone, 30 * scale));
    std::tie(parts.icon, parts.amount) =
        IconLine(parts.face, MiddleBand(-16 * scale, 36 * scale, 12), icon, "Amount", tone, 25 * scale);
    return parts;
}

ButtonParts TileButton(NodeArg parent, std::string name, std::string key, std::string_view icon, Tone tone, Place place,
                       Action<> onClick) {
    ButtonParts parts = Slab(parent, std::move(name), tone, place, std::move(onClick));
    // The bottom margin of 50 clears the caption, whose band runs from 14 to 48 above the lower
    // edge.
    parts.icon = Sign(parts.face, icon, Fill(12, 14, 12, 50), tone);
    // Close to the edges, so that a long word such as "Настройки" still reads at 22 px.
    parts.label = Label(parts.face, "Label", std::move(key), BottomBand(14, 34, 2), CaptionOn(tone, 25));
    return parts;
}

ButtonParts RoundButton(NodeArg parent, std::string name, std::string_view icon, Tone tone, Place place,
                        Action<> onClick) {
    // Only a place with neither width nor height gets the default. The sign is then sized from the
    // height alone: at 80 it is 43.2 across and sits 3.2 above the centre.
    if (place.sizeDelta == Vec2{0}) place.sizeDelta = Vec2{kTouchSize};
    const float size = place.sizeDelta.y;
    ButtonParts parts = Pressable(parent, std::move(name), place, std::move(onClick));
    parts.plate = Picture(parts.face, "Plate", LookOf(tone).disc, Fill());
    parts.icon = Sign(parts.face, icon, At({0, size * 0.04f}, Vec2{size * 0.54f}), tone);
    return parts;
}

// Both sides lie within one face, so a press sinks whichever is showing. `SetFaces` takes the on
// side first, although the off side is built first.
ToggleParts BareToggle(NodeArg parent, std::string name, Place place) {
    Node& node = TouchArea(parent, std::move(name), place);
    Node& face = Group(node, "Face");
    Node& off = Group(face, "Off");
    Node& on = Group(face, "On");
    auto& toggle = node.Add<CommonToggle>();
    toggle.SetFaces(on, off);
    node.Add<PressFeel>(toggle, face);
    return {toggle, node, face, on, off};
}

CommonToggle& Switch(NodeArg parent, std::string name, Place place) {
    // Overrides the caller's size, so only the anchors, pivot and position of `place` count.
    place.sizeDelta = {104, 56};
    const ToggleParts parts = BareToggle(parent, std::move(name), place);
    // Draws one side whole, track and knob, since the two sides share nothing. With the knob 24
    // from the centre and 22 in radius, 52 - 24 - 22 = 6 of track stays visible at the near end.
    const auto draw = [](Node& side, Color track, float knobX) {
        Plate(side, "Track", Fill(), track, 28);
        Picture(side, "Shade", "Kit/circle", At({knobX, -2}, {46, 46}), kInk.WithAlpha(0.18f));
        Picture(side, "Knob", "Kit/circle", At({knobX, 1}, {44, 44}));
    };
    draw(parts.off, Color::Hex(0xCFC9DC), -24);
    draw(parts.on, kMint, 24);
    return parts.toggle;
}

std::vector<Ref<CommonToggle>> Tabs(NodeArg parent, std::string name, Place place, const std::vector<Tab>& tabs) {
    constexpr float kRim = 5;
    const float height = place.sizeDelta.y;
    Node& track = Pill(parent, std::move(name), place, kSand).GetNode();
    auto& group = track.Add<ToggleGroup>();

    std::vector<Ref<CommonToggle>> toggles;
    for (const Tab& tab : tabs) {
        // `toggles` holds the tabs built so far, so its size is the index of this one: the third
        // of three starts at 2/3 and ends at 1. The push must therefore stay last in the loop. An
        // empty list never reaches the division.
        const float share = 1.f / float(tabs.size());
        const float left = share * float(toggles.size());
        const ToggleParts parts =
            BareToggle(track, tab.name, {{left, 0.5f}, {left + share, 0.5f}, Vec2{0.5f}, {0, 0}, {0, height}});
        Label(parts.off, "Label", tab.key, Fill(12, 0, 12, 0), kBody.Colored(kSoftInk));
        // Taking the rim off the radius too keeps the plate's ends parallel to the track's: a
        // height of 72 gives 36 - 5 = 31.
        Plate(parts.on, "Plate", Fill(kRim), kViolet, height / 2 - kRim);
        Label(parts.on, "Label", tab.key, Fill(12, 0, 12, 0), kLight);
        parts.toggle.SetGroup(group);
        toggles.push_back(parts.toggle);
    }
    return toggles;
}

engine::Slider& Slider(NodeArg parent, std::string name, Place place, Color color) {
    constexpr float kKnob = 52, kBar = 20;
    Node& node = TouchArea(parent, std::move(name), place);
    Node& bar = Pill(node, "Track", MiddleBand(0, kBar, 8), kSand).GetNode();
    Image& fill = Plate(bar, "Fill", Fill(), color, kBar / 2);
    fill.SetFill(Image::Fill::FromLeft);

    // The area is inset by half a knob, 26 on each side, so that the knob stays within the control
    // at both ends of its travel.
    Node& handle = Group(Group(node, "HandleArea", Fill(kKnob / 2, 0, kKnob / 2, 0)), "Handle", At({0, 0}));
    // The knob is a child of the handle so that `PressFeel` scales it alone, apart from the handle
    // that the slider is given.
    Node& knob = Group(handle, "Knob", At({0, 0}, Vec2{kKnob}));
    Picture(knob, "Shade", "Kit/circle", At({0, -3}, Vec2{kKnob}), kInk.WithAlpha(0.2f));
    Picture(knob, "Rim", "Kit/circle", Fill(), color);
    // The inset of 7 leaves the rim showing as a coloured ring of that width.
    Picture(knob, "Cap", "Kit/circle", Fill(7));

    auto& slider = node.Add<engine::Slider>();
    slider.SetParts(fill.GetNode(), handle);
    node.Add<PressFeel>(slider, knob);
    return slider;
}

} // namespace KVRT::kit
