/*
 * Builds the top bar prefab: a canvas root, a group kept to the safe area, and within it the
 * slider that carries the counters. CommonTopUIPopup is added first because the later steps fill
 * its fields with references to the nodes they create. Currencies, materials and vouchers all hang
 * under the slider, so they move with it when the bar appears or disappears and share its
 * CanvasGroup. The voucher tab is added only when the channel setting is on.
 */
#include "core/view/apply_safe_area.h"
#include "core/view/canvas_camera.h"
#include "engine/platform/settings.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "rewards/channel/yaro_edition_ui.h"
#include "rewards/channel/yaro_store_panel.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/material_bar_ui.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr float kBarHeight = CommonTopUIPopup::kHeight;
constexpr Vec2 kCurrencySize{216, 54}, kMaterialSize{128, 42};

// The skeleton gets a child node of its own, and ignores raycasts so that it does not cover the
// pill's button.
SkeletonGraphic& AddSkeleton(Node& counter, std::string name, std::string_view path, Place place) {
    auto& skeleton = Group(counter, std::move(name), place).Add<SkeletonGraphic>(path);
    skeleton.SetRaycastTarget(false);
    return skeleton;
}

// Works for a Counter type that has the fields set here. Glow, sparkles and effects all take the
// icon's own position, measured from the left edge, so moving the icon in the pill moves them too.
template <class Counter>
Counter& AddCounter(const CounterParts& pill) {
    Node& icon = pill.icon.GetNode();
    const Place onIcon = At(Align::Left, icon.AnchoredPosition());
    auto& counter = pill.node.Add<Counter>();
    // One node fills both roles: the icon is also what the counter scales.
    counter._iconTr = counter._scaleGroup = icon;
    counter._countAnimationScaleValue = 1.18f;
    counter._text = pill.amount;
    counter._bgSpine = Hidden(AddSkeleton(pill.node, "Glow", "TopBar/CounterGlow", onIcon));
    // Siblings draw in order, so the glow goes first to lie behind the icon and amount, while the
    // sparkles stay last and draw over them.
    counter._bgSpine->GetNode().SetAsFirstSibling();
    counter._getSpine = AddSkeleton(pill.node, "Sparkles", "TopBar/CounterGet", onIcon);
    counter.EffectTr = Group(pill.node, "Effects", onIcon);
    return counter;
}

// Its amount stays in the middle whether or not the plus button is shown.
CounterParts CurrencyPill(Node& row, std::string name, std::string_view icon, float x, Action<> onPlus = {}) {
    const CounterParts pill = CounterPill(row, std::move(name), icon, At({x, -6}, kCurrencySize), onPlus);
    // Replaces the place that CounterPill gave the amount with one that does not depend on
    // `onPlus`.
    Fill(61, 0, 53, 0).ApplyTo(pill.amount.GetNode());
    return pill;
}

void AddCurrencies(Node& row, CommonTopUIPopup& bar) {
    const auto toShop = [&bar](ShopLocationType tab) { return Bind(bar, &CommonTopUIPopup::OnOpenShopPopup, tab); };
    // The pills stand 230 apart and are 216 wide, which leaves gaps of 14. Gold and ruby pass a
    // shop tab for their plus button; the ticket passes none, so no button is stored for it.
    const auto gold = CurrencyPill(row, "GoldCounter", "Icons/gold", -230, toShop(ShopLocationType::GoldShop));
    const auto ruby = CurrencyPill(row, "RubyCounter", "Icons/ruby", 0, toShop(ShopLocationType::RubyShop));
    bar._myGlod = AddCounter<MyGold>(gold);
    bar._myRuby = AddCounter<MyRuby>(ruby);
    bar._myTicket = AddCounter<MyTicket>(CurrencyPill(row, "TicketCounter", "Icons/ticket", 230));
    bar._goldButton = gold.plus;
    bar._rubyButton = ruby.plus;
}

void AddMaterials(Node& slider, CommonTopUIPopup& bar) {
    constexpr float kRow = CommonTopUIPopup::kMaterialRowHeight;
    // The row is centred half its height below the slider's bottom edge, so it hangs directly
    // under the bar. It starts hidden, which matches the unlowered state in which
    // ClearOfMaterialRow starts.
    Node& row = Hidden(Group(slider, "MaterialBar", At(Align::Bottom, {0, -kRow / 2}, {720, kRow})));
    // Five pills at steps of 137 land on -274, -137, 0, 137 and 274, centred on the row. The
    // lambda advances `x` by reference, so the order of the calls below is the order on screen.
    float x = -274;
    const auto add = [&](std::string name, std::string_view icon, int index) {
        const auto pill = CounterPill(row, std::move(name), icon, At({x, 0}, kMaterialSize));
        x += 137;
        auto& counter = AddCounter<MaterialInfoUI>(pill);
        counter.materialIndex = index;
        return Ref(counter);
    };
    bar._myMaterial_1 = add("Material1Counter", "Icons/material_1", 1);
    bar._myMaterial_2 = add("Material2Counter", "Icons/material_2", 2);
    bar._myMaterial_3 = add("Material3Counter", "Icons/material_3", 3);
    bar._myMaterial_4 = add("Material4Counter", "Icons/material_4", 4);
    bar._goldenTicket = add("GoldenTicketCounter", "Icons/golden_ticket", MaterialInfoUI::kGoldenTicketIndex);

    // Comes after the counters exist, since the bar of materials is given the same references that
    // the popup holds.
    bar.MaterialBarUI = row.Add<MaterialBarUI>();
    bar.MaterialBarUI->_materialList = {bar._myMaterial_1, bar._myMaterial_2, bar._myMaterial_3, bar._myMaterial_4};
    bar.MaterialBarUI->_goldenTicket = bar._goldenTicket;
}

// The channel edition's bar also counts its vouchers, in a tab that hangs under its right end.
void AddChannelVouchers(Node& slider) {
    slider.Add<YaroSetTopUI>().topUi = slider;
    Image& tab = Pill(slider, "Vouchers", At(Align::BottomRight, {-96, -20}, {176, 46}), kInk.WithAlpha(0.78f));
    Picture(tab, "Icon", "Shop/voucher", At(Align::Left, {26, 0}, {38, 38}));
    tab.GetNode().Add<YaroSetCouponCoin>()._text = Value(tab, "Count", Fill(50, 0, 12, 2), kLight.Sized(26));
}

void BuildTopBar(Node& root) {
    auto& bar = root.Add<CommonTopUIPopup>();
    bar._canvas = root.Add<Canvas>(draw_order::kTopBar);
    root.Add<CanvasCamera>();
    // The blocker sits on the root, outside the safe area group. It is fully transparent and
    // starts hidden.
    bar._bgImage = Hidden(Blocker(root, "TopBarBlock", Color::Hex(0x171233).WithAlpha(0)));

    Node& safeArea = Group(root, "SafeArea");
    safeArea.Add<ApplySafeArea>();
    Node& slider = Group(safeArea, "TopBar", TopBand(0, kBarHeight));
    bar._touchGroup = slider.Add<CanvasGroup>();
    bar._appearObject = slider.Add<AppearDisappearMoveObject>();
    bar._appearObject->_disAppearPosition = {0, 2 * kBarHeight + 40}; // the materials and a notch too
    bar._appearObject->_tweenType = Ease::OutCubic;
    AddCurrencies(slider, bar);
    AddMaterials(slider, bar);
    if (Settings::Get<bool>("channel/edition", false)) AddChannelVouchers(slider);
    ForTutorialWithin(slider);
}

const PrefabLayout kTopBar{"UI/CommonTopUIGroup", BuildTopBar};

} // namespace
} // namespace KVRT
