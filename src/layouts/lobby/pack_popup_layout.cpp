/*
 * Builds the shop pack popup and ties the builder to the popup's address through a registration
 * constant. The popup component is added first, because the frame's close action and the buy
 * button both bind to it. The nodes and labels built afterwards are handed over through the
 * popup's fields, and the buy and close buttons are also passed to the tutorial.
 */
#include "layouts/kit/kit.h"
#include "lobby/popups/generic_shop_pack_popup.h"

namespace KVRT {
namespace {

using namespace kit;

void BuildPackPopup(Node& root) {
    auto& popup = root.Add<GenericShopPackPopup>();
    const PopupParts frame =
        PopupFrame(root, {580, 620}, "SHOP_STARTER_BUNDLE", Bind(popup, &GenericShopPackPopup::Close));
    popup._group = frame.group;
    popup._bg = frame.backdrop;
    Label(frame.body, "Description", "SHOP_STARTER_BUNDLE_DESC", TopBand(8, 70));

    struct Reward {
        ShopProductInfoType type;
        const char *name, *icon;
    };
    constexpr Reward kRewards[] = {{ShopProductInfoType::Ruby, "Rubies", "Icons/ruby"},
                                   {ShopProductInfoType::Gold, "Gold", "Icons/gold"},
                                   {ShopProductInfoType::BoxOpenKey, "Keys", "Icons/gold_key"},
                                   {ShopProductInfoType::TimedNoAds, "NoAds", "Shop/no_ads"}};
    // Four cards of 112 with three gaps of 14 take 490 of the popup's 580; a fifth card would need
    // 616.
    Node& grid = Row(frame.body, "Rewards", MiddleBand(10, 170), 14);
    for (const Reward& reward : kRewards) {
        Image& card = Card(grid, reward.name, At({0, 0}, {112, 150}));
        Picture(card, "Icon", reward.icon, At(Align::Top, {0, -50}, {72, 72}));
        // The type is stored with the label, so the pair tells which reward it stands for, not the
        // card's position.
        popup._rewardLabels.push_back({reward.type, Value(card, "Amount", BottomBand(10, 40), kBody.Sized(26), "")});
    }

    Node& footer = Footer(frame);
    const ButtonParts buy = kit::Button(footer, "Buy", "", Tone::Mint, At({0, 0}, {300, 92}),
                                        Bind(popup, &GenericShopPackPopup::OnClickBuy));
    popup._priceLabel = buy.label;
    ForTutorial(buy.node);
    ForTutorial(frame.close->GetNode());
}

const TemplateRegistration kPack{GenericShopPackPopup::kAddress, BuildPackPopup};

} // namespace
} // namespace KVRT
