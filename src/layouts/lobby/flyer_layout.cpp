#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "lobby/popups/lobby_ad_reward_popup.h"

namespace KVRT {
namespace {

using namespace kit;

// It keeps to the sky between the side buttons, crossing them only as it comes and goes.
constexpr Vec2 kPath[] = {{-470, 430}, {-130, 340}, {70, 430}, {-70, 190}, {130, 270}, {470, 390}};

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
