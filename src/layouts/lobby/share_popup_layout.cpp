/*
 * Builds the popup for sharing a screenshot: a framed photo, a reward notice and a share button,
 * on a canvas of its own. The popup component receives the parts it works with through its fields,
 * including the sizes of the notice as first drawn.
 */
#include "engine/canvas/canvas.h"
#include "layouts/core/draw_order.h"
#include "layouts/kit/kit.h"
#include "lobby/options/screen_shot_share_popup.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr Vec2 kPicture{342, 608};

void BuildSharePopup(Node& root) {
    root.Add<Canvas>(draw_order::kTopBarPopups);
    auto& popup = root.Add<ScreenShotSharePopup>();
    const PopupParts frame = PopupFrame(root, {600, 1060}, "SHARE_TITLE", Bind(popup, &ScreenShotSharePopup::Close));
    popup._group = frame.group;
    popup._bg = frame.backdrop;

    // The plate is 20 larger than the picture each way, and the panel's inset of 10 gives back
    // exactly 342 by 608. Its centre lies 304 + 20 = 324 down and half its height is 314, so its
    // top edge stands 10 below the body's.
    Image& frameOfPicture =
        Plate(frame.body, "Photo", At(Align::Top, {0, -kPicture.y / 2 - 20}, kPicture + 20.f), kWhite, 12);
    popup.panel = Group(frameOfPicture, "Picture", Fill(10));
    popup._panelImage = Picture(popup.panel, "Image", "", Fill());
    popup._panelImage->SetPreserveAspect(true);
    // Added after the picture, so that it covers the whole photo when shown.
    popup.blink = Hidden(Plate(frameOfPicture, "Blink", Fill(), kWhite, 12));

    // Set before the tooltip, which takes its size from here; the default height below is this 96.
    popup._defaultSize = {480, 96};
    const BubbleParts notice = Tooltip(frame.body, "RewardNotice", "", At(Align::Bottom, {0, 200}, popup._defaultSize));
    popup._shareRewardObj = notice.node;
    popup._shareTxt = notice.text;
    notice.text.SetWrap(true);
    popup._msgBoxImg = notice.node.Get<Image>();
    // Two lines fit the frame as drawn; a taller text takes a frame taller in proportion.
    popup._defaultImgHeight = popup._defaultSize.y;
    // Two lines are measured at the notice's own font size, so the reference height follows the
    // font.
    popup._defaultTextHeight = notice.text.Measure("A\nA", notice.text.FontSize()).y;
    Picture(notice.node, "Ruby", "Icons/ruby", At(Align::Left, {-10, 20}, {60, 60}));

    Node& buttons = Footer(frame);
    popup.shareButtons = buttons;
    ForTutorial(kit::Button(buttons, "SharePicture", "SHARE_BUTTON", Tone::Sky, At({0, 0}, {320, 92}),
                            Bind(popup, &ScreenShotSharePopup::OnClickShare), "Icons/camera")
                    .node);
    ForTutorial(frame.close->GetNode());
}

const TemplateRegistration kShare{ScreenShotSharePopup::kAddress, BuildSharePopup};

} // namespace
} // namespace KVRT
