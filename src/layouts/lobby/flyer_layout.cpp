#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "lobby/popups/lobby_ad_reward_popup.h"

namespace KVRT {
namespace {

using namespace kit;

// It keeps to the sky between the side buttons and below the gold bonus that hangs between them, at every width and
// height, from where it comes into sight to where it rises away: it never lies over a button that the player may want.
constexpr Vec2 kPath[] = {{-100, 230}, {30, 290}, {100, 170}, {-70, 80}, {-10, -30}, {80, 110}};

void BuildFlyer(Node& root) {
    auto& flyer = root.Add<LobbyAdRewardPopup>();
    Fill().ApplyTo(root);
    Node& group = Group(root, "Flight");
    flyer._mainUIGroup = group;
    int index = 0;
    for (const Vec2 point : kPath) flyer.wayPosints.push_back(Group(group, fmt::format("Point{}", index++), At(point)));
    const ButtonParts saucer =
        Pressable(group, "Saucer", At(kPath[0], {170, 130}), Bind(flyer, &LobbyAdRewardPopup::OnClickUFO));
    flyer._target = saucer.node;
    ForTutorial(saucer.node);
    flyer._ufoSpine = saucer.face.Add<SkeletonGraphic>("Lobby/Saucer");
    flyer._duration = 12;
}

const TemplateRegistration kFlyer{LobbyAdRewardPopup::kAddress, BuildFlyer};

} // namespace
} // namespace KVRT
