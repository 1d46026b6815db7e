/*
 * Builds the continue, quit and try-again popups as templates, and the pause screen directly into
 * the play scene. Each popup builder adds its component first, since the buttons bind to it, and
 * then stores in it the nodes and texts it will change. The pause screen has no component of its
 * own: its buttons call the scene and the game mode.
 */
#include "gamemode/play/game_mode_manager.h"
#include "gamemode/popups/ftue_try_again_popup.h"
#include "gamemode/popups/in_game_continue_popup.h"
#include "gamemode/popups/in_game_quit_popup.h"
#include "gamemode/scenes/in_game_scene.h"
#include "layouts/play/display_parts.h"
#include "layouts/play/play_display.h"

namespace KVRT::play_field {
namespace {

using namespace kit;

// Shared by the dimming behind the try-again panel and the darker backdrop of the pause screen.
constexpr Color kNight = Color::Hex(0x1B1638);

void BuildContinuePopup(Node& root) {
    auto& popup = root.Add<InGameContinuePopup>();
    const PopupParts frame =
        PopupFrame(root, {580, 740}, "CONTINUE_TITLE", Bind(popup, &InGameContinuePopup::OnClickClose));
    popup._group = frame.group;
    popup._bg = frame.backdrop;
    // The close button gets a group of its own that starts at 0, so it can be faded apart from the
    // rest of the popup.
    popup._closeButton = frame.close->GetNode().Add<CanvasGroup>(0);
    popup._waitTime = 8;

    popup._starIcons = Stars(frame.body, "Stars", At(Align::Top, {0, -50}), 88);
    popup._descText = Value(frame.body, "Description", TopBand(102, 56), kBody.Sized(30));
    // The dial is three discs laid over each other: the track, the time and the face. The face is
    // inset by 18, so it is 200 wide on a dial of 236 and leaves a ring 18 wide.
    Node& dial = Group(frame.body, "Dial", At(Align::Top, {0, -288}, {236, 236}));
    Picture(dial, "Track", "Kit/circle", Fill(), kSand);
    popup._timeGauge = Picture(dial, "Time", "Kit/circle", Fill(), kCoral);
    // Filled as a sector from the top; where the fill is taken away, the track beneath shows.
    popup._timeGauge->SetFill(Image::Fill::RadialTop, false);
    Picture(dial, "Face", "Kit/circle", Fill(18), kWhite);
    popup._hintSpine = Figure(dial, "Hint", "Play/TapHint", At({0, 4}));

    // The band has room for two choices at a time: 98 + 14 + 98 is 210 of its 212.
    Node& choices = Column(frame.body, "Choices", BottomBand(4, 212), 14);
    const Place choice = At({0, 0}, {440, 98});
    // Of this button the popup keeps the label, to write the price; of the two below it keeps the
    // nodes.
    popup._rubyText = kit::Button(choices, "ContinueForRubies", "", Tone::Sun, choice,
                                  Bind(popup, &InGameContinuePopup::OnClickItem), "Icons/ruby")
                          .label;
    popup._adButton = kit::Button(choices, "ContinueForVideo", "CONTINUE_BY_AD", Tone::Sky, choice,
                                  Bind(popup, &InGameContinuePopup::OnClickAD), "Kit/video")
                          .node;
    popup._vipButton = kit::Button(choices, "ContinueAsVip", "CONTINUE_BY_VIP", Tone::Violet, choice,
                                   Bind(popup, &InGameContinuePopup::OnClickVIP), "Icons/crown")
                           .node;
}

void BuildQuitPopup(Node& root) {
    auto& popup = root.Add<InGameQuitPopup>();
    const PopupParts frame = PopupFrame(root, {600, 400}, "QUIT_SONG_TITLE");
    popup._group = frame.group;
    popup._bg = frame.backdrop;
    Label(frame.body, "Description", "QUIT_SONG_DESC", TopBand(8, 80));
    Image& cost = Pill(frame.body, "Cost", At(Align::Top, {0, -134}, {420, 64}), kSand);
    // The wide right margin keeps the caption clear of the coin and the amount.
    Label(cost, "Caption", "QUIT_SONG_COST", Fill(28, 0, 130, 0), kBody.Left());
    Picture(cost, "Gold", "Icons/gold", At(Align::Right, {-104, 0}, {44, 44}));
    popup._costText = Value(cost, "Amount", At(Align::Right, {-46, 0}, {60, 48}), kBody.Sized(32).Left());

    Node& footer = Footer(frame);
    kit::Button(footer, "Quit", "QUIT_SONG_LEAVE", Tone::Coral, kFooterButton,
                Bind(popup, &InGameQuitPopup::OnClickQuit));
    // Staying goes through the popup's cancel handler.
    kit::Button(footer, "Stay", "QUIT_SONG_STAY", Tone::Mint, kFooterButton,
                Bind(popup, &InGameQuitPopup::OnClickCancel));
}

// It takes no touches: the game mode listens for the next one anywhere.
void BuildTryAgainPopup(Node& root) {
    // The root is stretched by hand, as no PopupFrame is used here.
    Fill().ApplyTo(root);
    auto& popup = root.Add<FtueTryAgainPopup>();
    // Starts at 0, so nothing shows until the popup fades in.
    popup._group = root.Add<CanvasGroup>(0);
    popup._fadeInTime = 0.3f;
    popup._fadeOutTime = 0.2f;
    Plate(root, "Dim", Fill(), kNight.WithAlpha(0.4f));
    Image& panel = Picture(root, "Panel", "Kit/panel", At({0, 130}, {560, 420}));
    Ribbon(panel, "Ribbon", "TRY_AGAIN_TITLE", At(Align::Top, {0, -2}, {340, 0}));
    Figure(panel, "Hint", "Play/TapHint", At(Align::Top, {0, -136}), "BasicNote");
    popup._description = Label(panel, "Description", "TRY_AGAIN_DESC", TopBand(236, 76, 36));
    Label(panel, "Prompt", "TRY_AGAIN_TAP", BottomBand(40, 56, 36), kHeading.Colored(kViolet));
}

// The addresses come from the popup classes, so there is no second copy of them to keep in step.
const TemplateRegistration kContinuePopup{InGameContinuePopup::kAddress, BuildContinuePopup};
const TemplateRegistration kQuitPopup{InGameQuitPopup::kAddress, BuildQuitPopup};
const TemplateRegistration kTryAgainPopup{FtueTryAgainPopup::kAddress, BuildTryAgainPopup};

} // namespace

void BuildPauseScreen(const SceneParts& parts) {
    // Built hidden with the scene, and handed to the game mode by reference.
    Node& screen = Hidden(Group(parts.overlay, "PauseScreen"));
    parts.gameMode._pauseScreen = screen;
    // Comes first, so that it lies behind the buttons and does not cover them.
    Blocker(screen, "Backdrop", kNight.WithAlpha(0.75f));
    // The inner call makes the disc, which becomes the parent of the sign. An inset of 36 on each
    // side leaves the sign 88 of the disc's 160.
    Picture(Picture(screen, "Disc", "Kit/circle", At({0, 250}, {160, 160}), kViolet), "Sign", "Kit/pause", Fill(36));
    Label(screen, "Title", "PAUSE_TITLE", At({0, 110}, {560, 84}), kLight.Sized(64));
    kit::Button(screen, "Resume", "PAUSE_RESUME", Tone::Mint, At({0, -40}, {420, 120}),
                Bind(parts.scene, &InGameScene::OnClickUnPause), "Kit/play");
    // The same handler as the back button of the play scene, so both ways out of a song follow one
    // path.
    kit::Button(screen, "LeaveSong", "PAUSE_LEAVE", Tone::Quiet, At({0, -176}, {420, 92}),
                Bind(parts.gameMode, &GameModeManager::OnClickBackButton), "Kit/home");
}

} // namespace KVRT::play_field
