/*
 * Turns kit tones into button looks for mission rows, gathers the reward pictures, and builds the
 * animated glow behind a button.
 */
#include "layouts/rewards/mission_parts.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "ui/util/reward_icons.h"

namespace KVRT::missions_layout {

using namespace kit;

MissionButtonLook LookOf(Tone tone) {
    const TextStyle caption = CaptionOn(tone);
    return {PlateOf(tone), caption.color, caption.outline.value_or(Color::Clear())};
}

MissionButtonLooks RowButtonLooks() {
    return {.progress = LookOf(Tone::Off),
            .complete = LookOf(Tone::Sun),
            .play = LookOf(Tone::Mint),
            .challengePlay = LookOf(Tone::Coral)};
}

std::vector<std::shared_ptr<Sprite>> RewardSprites() {
    std::vector<std::shared_ptr<Sprite>> sprites;
    // The position in the result is the enum value, so `GolenTicket` must stay the highest one; a
    // type beyond it would get no picture.
    for (int kind = 0; kind <= int(RewardType::GolenTicket); ++kind) sprites.push_back(RewardIcon(RewardType(kind)));
    return sprites;
}

Ref<SkeletonGraphic> Highlight(Node& button) {
    // The glow is drawn for a button of about 240 x 110.
    constexpr Vec2 kDrawnFor{240, 110};
    Node& glow = Hidden(Group(button, "Highlight", Fill(-18)));
    glow.SetAsFirstSibling();
    const Vec2 size = button.SizeDelta();
    // A 360 x 110 button stretches the glow by 1.5 across and 1 down. A zero size keeps scale 1,
    // where the division would flatten the glow to nothing.
    if (size.x > 0 && size.y > 0) glow.SetScale(size / kDrawnFor);
    auto& spine = glow.Add<SkeletonGraphic>("Missions/Highlight", "Idle");
    spine.SetRaycastTarget(false);
    return spine;
}

} // namespace KVRT::missions_layout
