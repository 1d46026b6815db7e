// TODO(distant view): a still sky and logo, without the clouds and the premium label.
#include "layouts/distant_view/distant_view_layout.h"

#include "core/assets/addressable_loader.h"
#include "core/view/gradient.h"
#include "layouts/kit/kit.h"
#include "ui/distant_view/distant_view.h"

namespace KVRT {

void AddDistantView(Node& scene) {
    using namespace kit;
    Node& root = scene.AddChild("DistantView");
    root.Add<DistantView>();

    Node& background = Layer(root, "Background", SortingLayer::BackGround, 0);
    auto& sky = Plate(background, "Sky", Fill(), kWhite).GetNode().Add<GradientImage>();
    sky.GradientType = Gradient::Type::Vertical;
    sky.EffectGradient.colorKeys = {{Color::Hex(0xE9E1D2), 0},
                                    {Color::Hex(0xDAF9BE), 0.25f},
                                    {Color::Hex(0x6CE8DF), 0.6f},
                                    {Color::Hex(0x84D2FF), 1}};

    Picture(Layer(root, "LogoLayer", SortingLayer::Default, 0), "GameLogo", "", At({0, 270}, {620, 480}))
        .SetSprite(AddressableLoader::Load<Sprite>("TitleLogo/GameLogo", AssetFolder::Texture, AssetGroup::LobbyScene));
}

} // namespace KVRT
