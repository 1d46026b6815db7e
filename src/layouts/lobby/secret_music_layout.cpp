/*
 * Builds the popup that presents a secret song: a stage with an animated box, the song's name and
 * artist, a description and a play button. The popup draws on a canvas of its own, and its
 * component exists before any button binds to it. The play button's mode colours and ad icons come
 * from the helpers shared with the song rows.
 */
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/lobby/song_row_layout.h"
#include "lobby/music/secret_music_popup.h"

namespace KVRT {
namespace {

using namespace kit;

void BuildSecretMusicPopup(Node& root) {
    root.Add<Canvas>(draw_order::kTopBarPopups);
    auto& popup = root.Add<SecretMusicPopup>();
    const auto frame = PopupFrame(root, {620, 860}, "SECRET_MUSIC_TITLE", Bind(popup, &SecretMusicPopup::OnClickClose));
    popup.objMainUIGroup = frame.group;
    popup._bgImage = frame.backdrop;
    // The backdrop's alpha as built becomes the upper limit, so it is read here before anything
    // changes it.
    popup._bgAlphaMaxValue = frame.backdrop.Alpha();

    Image& stage = Plate(frame.body, "Stage", TopBand(4, 420), Color::Hex(0x352A6B), 32);
    Node& window = Group(stage, "Window", Fill(8));
    // The mask clips the skeleton to the window, 8 inside the plate. The replay button hangs from
    // the stage instead, so it is not clipped.
    window.Add<RectMask>();
    popup._secretMusicSpine = Group(window, "MusicBox", At({0, -170})).Add<SkeletonGraphic>("Music/SecretBox");
    popup._playPrevBtnObj = RoundButton(stage, "Replay", "Kit/headphones", Tone::Violet,
                                        At(Align::BottomRight, {-56, 54}), Bind(popup, &SecretMusicPopup::OnClickPlay))
                                .node;

    popup._musicInfoGroup = Group(frame.body, "Song", TopBand(436, 96));
    popup._title = Value(popup._musicInfoGroup, "Name", TopBand(0, 56), kHeading.Sized(42));
    popup._singer = Value(popup._musicInfoGroup, "Artist", BottomBand(0, 40), kBody.Colored(kSoftInk));
    popup._descTxt = Value(frame.body, "Description", BottomBand(124, 96, 12), kBody.Sized(26));

    const auto play = Button(frame.body, "Play", "", Tone::Sky, At(Align::Bottom, {0, 58}, {340, 104}),
                             Bind(popup, &SecretMusicPopup::OnClickUnlockMusic));
    // The label is placed anew to start 116 from the left, which leaves that side to the ad icons
    // centred at 100.
    Fill(116, 2, 40, 8).ApplyTo(play.label->GetNode());
    popup._btnTxt = play.label;
    popup._playBtn = ModeColors(play, Tone::Sky, Tone::Violet);
    popup._adIcons = AddAdIcons(play.face, At(Align::Left, {100, 3}, {60, 60}), "Kit/video");
}

const TemplateRegistration kSecretMusicPopup{SecretMusicPopup::kAddress, BuildSecretMusicPopup};

} // namespace
} // namespace KVRT
