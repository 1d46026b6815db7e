/*
 * Builds the message box once and hands its pieces to the `MessageBox` component, which keeps
 * references to them for later use. `AddMessageBox` makes the layer and the popup frame, then
 * stacks the rows in a vertical layout: secret card, illustration, prize, message and buttons. The
 * order in which the rows are added is their order from top to bottom. Title and button words
 * start empty, and the panel's height follows from its rows.
 */
#include "core/message/message_box.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/layout.h"
#include "layouts/core/lasting_layout.h"
#include "layouts/core/scene_change_layout.h"
#include "layouts/kit/kit.h"

namespace KVRT {
namespace {

using namespace kit;

// The frame is 600 wide and the column pads 34 on either side: 600 - 68 = 532. A change to one of
// these needs a change to the others.
constexpr float kContentWidth = 532;

// A row of the box that keeps its height, whatever it holds.
Node& FixedRow(Node& row, float height) {
    // Minimum and preferred height are equal, so the column, which controls heights, has no
    // smaller value to shrink to. That is why callers can pass a place with a height of 0.
    auto& size = row.Add<LayoutElement>();
    size.minHeight = size.preferredHeight = height;
    return row;
}

Node& AddSecretCard(Node& box, MessageBox::SecretMusicCard& card) {
    constexpr Color kDeepViolet = Color::Hex(0x3F2CA8), kDeepWood = Color::Hex(0x8A3F14);
    Node& row = FixedRow(Group(box, "SecretMusic", At({0, 0}, {kContentWidth, 0})), 160);
    card.background = Picture(row, "Background", "MessageBox/piano_card", At({0, 0}, {kContentWidth, 150}));
    card.number = Value(card.background, "Number", At(Align::Left, {124, -38}, {40, 36}), kBody.Sized(24));
    card.title = Value(card.background, "Song", MiddleBand(24, 48, 168, 108), kBanner.Sized(32).Left());
    card.artist = Value(card.background, "Artist", MiddleBand(-20, 34, 168, 108), kBanner.Sized(24).Left());
    // `Value` adds an outline only when the style has one, so these two lookups depend on
    // `kBanner` keeping its outline.
    card.titleOutline = card.title->GetComponent<Outline>();
    card.artistOutline = card.artist->GetComponent<Outline>();

    card.playButton = Picture(card.background, "Mode", "Kit/round_button_mint", At(Align::Right, {-58, 2}, {76, 76}));
    card.playOutline = Picture(card.playButton, "Sign", "Kit/play", At({2, 3}, {40, 40})).GetNode().Add<Outline>();

    // The pieces above are built with the piano card and the mint button, which are entry 1 of the
    // instruments and entry 0 of the modes. Reordering either list changes what an index selects.
    card.instruments = {{{kDeepWood, Color::Hex(0xFFEFC9), LoadSprite("MessageBox/guitar_card")},
                         {kDeepViolet, Color::Hex(0xE4DEFF), LoadSprite("MessageBox/piano_card")}}};
    card.modes = {{{Color::Hex(0x22A584), LoadSprite("Kit/round_button_mint")},
                   {Color::Hex(0xD6474F), LoadSprite("Kit/round_button_coral")}}};
    return row;
}

void AddButtons(Node& box, MessageBox& messageBox) {
    // Two buttons and the gap fill the row exactly: 256 + 20 + 256 = 532. All three at once would
    // take 808 and stick out of the panel.
    const Place place = At({0, 0}, {256, 92});
    Node& row = FixedRow(Row(box, "Buttons", At({0, 0}, {kContentWidth, 0}), 20), place.sizeDelta.y);
    // The confirm and the video button share this action, so the click itself does not tell
    // `ClickConfirmBtn` which of the two was pressed.
    const Action<> confirm = Bind(messageBox, &MessageBox::ClickConfirmBtn);

    const auto cancel = Button(row, "Cancel", "", Tone::Quiet, place, Bind(messageBox, &MessageBox::ClickCancelBtn));
    messageBox._cancelGroup = cancel.node;
    messageBox._cancelText = cancel.label;
    const auto accept = Button(row, "Confirm", "", Tone::Mint, place, confirm);
    messageBox._confirmGroup = accept.node;
    messageBox._confirmText = accept.label;
    const auto video = Button(row, "Video", "", Tone::Sky, place, confirm, "Kit/video");
    ForVideo(*video.icon);
    messageBox._adGroup = video.node;
    messageBox._adText = video.label;
}

} // namespace

void AddMessageBox(Node& scene) {
    Node& layer = Layer(scene, "MessageBox", draw_order::kMessageBox);
    auto& box = layer.Add<MessageBox>();
    const auto frame = PopupFrame(Group(layer, "Frame"), Vec2{600, 400}, "", Bind(box, &MessageBox::ClickExitBtn));
    box._backdrop = frame.backdrop;
    box._messageGroup = frame.group;
    box._titleText = frame.title;

    // The panel grows with its rows; the frame's own parts stay pinned to its edges.
    for (Node& part : frame.group.Children()) part.Add<LayoutElement>().ignoreLayout = true;
    // The loop above must run while the group holds just the frame's own parts. A row added before
    // it would be marked as ignored too and would drop out of the column.
    auto& column = frame.group.Add<VerticalLayout>(20);
    column.padding = {.left = 34, .right = 34, .top = 68, .bottom = 44};
    column.controlHeight = true;
    // Only the height is fitted. The width stays at the frame's 600, on which `kContentWidth`
    // relies.
    frame.group.Add<ContentSizeFitter>(false, true);

    box._secretGroup = AddSecretCard(frame.group, box._secret);
    box._imageGroup = FixedRow(Group(frame.group, "Illustration", At({0, 0}, {kContentWidth, 0})), 260);
    box._image = Picture(box._imageGroup, "Picture", "", Fill());
    // The prize a question is about: its picture and its amount, side by side in the middle.
    box._prizeGroup = FixedRow(Group(frame.group, "Prize", At({0, 0}, {kContentWidth, 0})), 104);
    box._prizeIcon = Picture(box._prizeGroup, "Icon", "", At({-56, 0}, {96, 96}));
    box._prizeIcon->SetPreserveAspect(true);
    box._prizeAmount = Value(box._prizeGroup, "Amount", At({64, 0}, {150, 64}), kBody.Sized(40).Left());
    box._messageText = Value(frame.group, "Message", At({0, 0}, {kContentWidth, 0}), kBody.Sized(30).Unfitted());
    // Only a minimum is set, unlike the fixed rows: a short message still takes 130, and a long
    // one, whose type is not shrunk to fit, makes the panel taller.
    box._messageText->GetNode().Add<LayoutElement>().minHeight = 130;
    AddButtons(frame.group, box);
}

} // namespace KVRT
