/*
 * Builds the "UI/GoodsGetManager" prefab: an overlay canvas with a blocker, anchors for the
 * flight's curve and goals, a reward panel and the icons that fly. The builder creates the nodes
 * and fills in the fields of the manager, its icons and its panel rows; apart from the pop-in
 * effect, it runs no motion itself. Icons and rows are both tied to a GoodsType, icons as keys of
 * the manager's map and rows by the type they carry.
 */
#include <boost/describe/enum_to_string.hpp>

#include "core/view/canvas_camera.h"
#include "engine/assets/atlas.h"
#include "engine/base/time.h"
#include "engine/canvas/layout.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "ui/goods/goods_get_base.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/goods/reward_panel.h"
#include "ui/util/reward_icons.h"
#include "ui/widgets/text_count_animation.h"

namespace KVRT {
namespace {

using namespace kit;
using enum GoodsType;

constexpr int kCoinFrames = 7;
constexpr Vec2 kRowSize{250, 92};

// Springs its node to full size whenever it is shown. It is no tween, because a scene change ends those.
class PopIn : public Component {
public:
    // The scale drops to zero here, not in the first OnFrame, so that the picture does not flash
    // at full size.
    void OnEnable() override {
        _age = 0;
        GetNode().SetScale(0);
    }
    void OnFrame() override {
        _age += Time::Delta();
        // OutBack overshoots 1 before it settles. After 0.22 s the clamp holds the result at 1,
        // yet the scale is still written each frame, so any other scaling belongs on a parent
        // node.
        GetNode().SetScale(Evaluate(Ease::OutBack, Clamp01(_age / 0.22f)));
    }

private:
    float _age = 0;
};

std::string NameOf(GoodsType type) {
    return boost::describe::enum_to_string(type, "");
}

// PopIn sits on the picture's own node, which leaves the parent's scale free for other use.
Image& GoodsPicture(NodeArg parent, GoodsType type, Place place) {
    Image& picture = Picture(parent, NameOf(type), "", place);
    picture.SetSprite(RewardIcon(type));
    picture.GetNode().Add<PopIn>();
    return picture;
}

// `kinds` share one pool. The five times sum to under a second: the last of twenty coins sets off after two, and the
// lobby charges for a song after three.
GoodsGetBase& AddIcon(Node& icons, GoodsGetManager& manager, std::vector<GoodsType> kinds, float size) {
    // The first kind names the pool and is its only key in the manager: the four materials are
    // stored under Material_1.
    Node& pool = Group(icons, NameOf(kinds.front()) + "Icons");
    auto& icon = Hidden(Group(pool, "Flying" + NameOf(kinds.front()), At({0, 0})).Add<GoodsGetBase>());
    for (const GoodsType kind : kinds) {
        // With several kinds the last picture stays as the base image, and each is hidden and
        // listed by its kind. A single kind is neither hidden nor listed.
        icon._baseImg = GoodsPicture(icon, kind, At({0, 0}, Vec2{size}));
        if (kinds.size() > 1) icon._materialList[kind] = Hidden(icon._baseImg->GetNode());
    }
    // Shared defaults: callers change them on the returned icon, after this has run.
    icon._readyIdleTime = 0.02f;
    icon._createMoveTime = 0.22f;
    icon._moveTime = 0.5f;
    icon._scaleTime = 0.2f;
    icon._randomCreateDistanceX = 1.7f;
    icon._randomBeziorMinVlaue = -3;
    icon._randomBeziorMaxVlaue = 3;
    icon._useScaleValue = Vec2{0.7f};
    icon._useStartScaleValue = Vec2{0.8f};
    manager._iconPrefabs[kinds.front()] = icon;
    return icon;
}

void AddIcons(Node& root, GoodsGetManager& manager) {
    Node& icons = Group(root, "Icons");
    GoodsGetBase& coin = AddIcon(icons, manager, {Gold}, 76);
    // Frame names count from 1, so this loads coin_1 to coin_7.
    for (int i = 1; i <= kCoinFrames; ++i) coin._sprites.push_back(LoadSprite(fmt::format("Goods/coin_{}", i)));
    coin._delayTime = 0.06f;
    coin._loop = true;

    for (const GoodsType kind : {Ruby, Ticket, Clock}) AddIcon(icons, manager, {kind}, 80);
    AddIcon(icons, manager, {Material_1, Material_2, Material_3, Material_4}, 76);

    // Rarer things are larger, and linger to be seen.
    const auto addPrize = [&](std::vector<GoodsType> kinds) {
        // The longer idle and move raise the times set in this code from 0.94 s to 1.39 s.
        GoodsGetBase& icon = AddIcon(icons, manager, std::move(kinds), 108);
        icon._startIdleTime = 0.3f;
        icon._moveTime = 0.65f;
        icon._randomCreateDistanceX = 1;
    };
    addPrize({RecipeThema, RecipeNoteSkin});
    for (const GoodsType kind : {BonusBox, MaterialBox, GoldKey, TicketBoost, SuperRecoveryPotion, BombRemovalItem,
                                 SlowdownItem, EnduranceItem, PianoMusic, GuitarMusic, GoldenTicket}) {
        addPrize({kind});
    }
}

RewardPanel::Row AddRewardRow(Node& panel, GoodsType type) {
    Node& row = Group(panel, NameOf(type) + "Reward", At({0, 0}, kRowSize));
    // The halo and the icon share this centre. The icon, 118 wide, reaches x = 40 + 59 = 99, just
    // short of the amount, which starts at 104.
    const Vec2 iconCentre{40, 0};
    auto& halo = Group(row, "Halo", At(Align::Left, iconCentre)).Add<SkeletonGraphic>("Effect/RewardHalo", "Idle");
    halo.SetRaycastTarget(false);
    Image& plate = Pill(row, "Plate", MiddleBand(0, 80, 24, -24), kViolet);
    Image& icon = GoodsPicture(row, type, At(Align::Left, iconCentre, Vec2{118}));
    CommonText& amount = Value(row, "Amount", Fill(104, 0, -4, 0), kBanner);

    auto& count = amount.GetNode().Add<TextCountAnimation>();
    count._animationText = amount;
    count._useComma = count._usePlusMark = true;
    return {type, row, count, {plate, icon, halo, amount}};
}

RewardPanel& AddRewardPanel(Node& root) {
    Node& node = Group(root, "RewardPanel");
    auto& panel = node.Add<RewardPanel>();
    panel._gridLayoutGroup = node.Add<GridLayout>(kRowSize, Vec2{120, 30}, 1);
    panel._gridLayoutGroup->padding.left = -20;
    panel._gridLayoutGroup->padding.bottom = 30;
    panel._rewardTextEnableColor = kWhite;
    panel._rewardTextTicketBoostColor = kSun;
    // A type needs an entry here for its row and another in AddIcons for its flying icon; Clock,
    // for one, has only the icon.
    for (const GoodsType type :
         {Gold, Ticket, Ruby, Material_1, Material_2, Material_3, Material_4, GoldKey, TicketBoost, SuperRecoveryPotion,
          BombRemovalItem, SlowdownItem, EnduranceItem, PianoMusic, GuitarMusic, GoldenTicket}) {
        panel._rows.push_back(AddRewardRow(node, type));
    }
    return Hidden(panel);
}

void BuildGoodsGetManager(Node& root) {
    auto& manager = root.Add<GoodsGetManager>();
    manager._canvas = {root.Add<Canvas>(draw_order::kFlyingGoods)};
    root.Add<CanvasCamera>();
    manager._rewardInfoFadeTime = 0.5f;
    manager._blocker = Hidden(Blocker(root, "GoodsBlock")).GetNode();
    manager._bezierTransform = Group(root, "CurveAnchor", At({0, -120}));
    manager._goldKeyGoalTr = Group(root, "GoldKeyGoal", At(Align::Top, {0, 70}));
    manager._ticketBoostGoalTr = Group(root, "TicketBoostGoal", At(Align::Top, {150, -54}));
    manager._rewardPanel = AddRewardPanel(root);
    // Added last, so that the icons are drawn over the panel.
    AddIcons(root, manager);
}

const PrefabLayout kGoodsGetManager{"UI/GoodsGetManager", BuildGoodsGetManager};

} // namespace
} // namespace KVRT
