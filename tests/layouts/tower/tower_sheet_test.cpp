// Every tower's floors with every object placed, in each background and style: one screen per tower, and all of
// them on one page; and every tower's celebrations, of a new floor and of a full one.
#include <boost/describe/enum_to_string.hpp>

#include "core/assets/addressable_loader.h"
#include "data/player_fixture.h"
#include "data/queries/tower_queries.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "support/contact_sheet.h"
#include "tower/view/tower_item.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

using namespace kit;
using Type = TowerInteriorType;

struct Sheet {
    std::string prefab;
    int tower;
};

class TowerSheet : public PlayerFixture, public testing::WithParamInterface<Sheet> {};
class TowerSheets : public PlayerFixture {};

const std::vector<Sheet> kSheets = {{"Floor_Cafe", 1}, {"Floor_Garden", 2}, {"Floor_School", 3},
                                    {"Floor_Jazz", 4}, {"Floor_Pier", 5},   {"Floor_Chalet", 6}};

// Four floors of the tower on the screen: one in each background and style, and one with nothing bought. Answers what
// is wrong with them.
std::vector<std::string> DrawFloors(PlayerInfoData& player, const Sheet& sheet, Node& root) {
    Node& canvas = Layer(root, "Canvas", {SortingLayer::Default, 0});
    Plate(canvas, "Sky", Fill(), kSky);
    const auto design =
        Template::Find(AddressableLoader::GetAssetPath("FloorPrefabs/" + sheet.prefab, AssetFolder::Prefabs));
    if (!design) return {sheet.prefab + " is not a template"};
    const std::vector<std::pair<FloorBgType, Type>> floors = {{FloorBgType::A, Type::TypeA},
                                                              {FloorBgType::B, Type::TypeB},
                                                              {FloorBgType::C, Type::SpecialTypeA},
                                                              {FloorBgType::A, Type::Default}};
    std::vector<std::string> faults;
    for (int k = 0; k < std::ssize(floors); ++k) {
        const auto [background, style] = floors[k];
        const int floorIndex = k + 1;
        player.TowerInfo.GetOrAddTowerInfo(sheet.tower, floorIndex).BgType = int(background);
        Node& floor = design->Instantiate(canvas);
        floor.SetScale(0.55f);
        floor.SetAnchoredPosition({float(k % 2) * 350 - 175, float(k / 2) * -380 + 20});
        const auto view = floor.Get<TowerItem>();
        for (int order = 1; order <= std::ssize(view->GetTowerInteriorItems()); ++order) {
            const auto slot = view->GetOrderItem(order);
            // A special style only where the object has one, and the plain style elsewhere.
            Type shown = style == Type::Default ? Type::None : style;
            if (shown == Type::SpecialTypeA && !slot->GetSkeletonData(shown)) shown = Type::TypeA;
            player.TowerInteriorInfo.SetTowerInteriorInfo(sheet.tower, floorIndex, order, shown != Type::None, shown,
                                                          TowerInteriorState::BatchComplete, "", false, true, true);
        }
        view->SetTowerInfo(sheet.tower, floorIndex);
        view->Initialized();
        test::RunFrames(1);
        for (const auto& slot : view->GetTowerInteriorItems()) {
            const auto shownLooks = slot->GetNode().GetAllInChildren<SkeletonGraphic>();
            if (style == Type::Default) {
                if (!shownLooks.empty()) faults.push_back(slot->GetNode().Path() + " shows an unbought object");
                continue;
            }
            if (shownLooks.size() != 1) {
                faults.push_back(fmt::format("{} shows {} looks", slot->GetNode().Path(), shownLooks.size()));
                continue;
            }
            const std::string skin = boost::describe::enum_to_string(background, "");
            if (shownLooks[0]->Skin() != skin) faults.push_back(slot->GetNode().Path() + " does not wear " + skin);
        }
    }
    test::RunSeconds(1.5);
    return faults;
}

INSTANTIATE_TEST_SUITE_P(Towers, TowerSheet, testing::ValuesIn(kSheets),
                         [](const auto& info) { return info.param.prefab; });

// Every style of every object shows its own drawing, in the skin of its floor's wallpaper.
TEST_P(TowerSheet, EveryObjectShowsInEveryStyleAndBackground) {
    Node::Create("Camera").Add<Camera>();
    const auto faults = DrawFloors(player, GetParam(), Node::Create("Sheet"));
    test::Shot(fmt::format(SHOTS_DIR "/tower_{}.png", GetParam().prefab));
    EXPECT_TRUE(faults.empty()) << fmt::to_string(fmt::join(faults, "\n"));
}

// Draws build/<preset>/shots/tower_floors.png, to see the towers beside each other.
TEST_F(TowerSheets, AllSixOnOnePage) {
    Node::Create("Camera").Add<Camera>();
    test::ContactSheet page(3, 2);
    for (const Sheet& sheet : kSheets) {
        Node& root = Node::Create("Sheet");
        EXPECT_THAT(DrawFloors(player, sheet, root), testing::IsEmpty()) << sheet.prefab;
        page.AddScreen();
        root.Destroy();
        test::RunFrames(1);
    }
    page.Save(SHOTS_DIR "/tower_floors.png");
}

// Draws build/<preset>/shots/tower_celebrations.png: each tower's party in its own colours, as a new floor opens
// (left) and as a floor is full (right), part way through.
TEST_F(TowerSheets, EveryTowerCelebratesInItsOwnSkin) {
    Node::Create("Camera").Add<Camera>();
    test::ContactSheet page(4, 3);
    for (const Sheet& sheet : kSheets) {
        const std::string skin = TowerInfoUtility::GetSpineName(sheet.tower);
        for (const char* animation : {"Open", "Complete"}) {
            Node& root = Node::Create("Sheet");
            Node& canvas = Layer(root, "Canvas", {SortingLayer::Default, 0});
            // Over the dimmed lobby, as the popup shows it.
            Plate(canvas, "Dim", Fill(), kInk);
            auto& party = Group(canvas, "Celebration", At({0, 60})).Add<SkeletonGraphic>("Tower/Celebration");
            ASSERT_TRUE(party.Data() && party.Data()->FindSkin(skin)) << sheet.prefab << " has no celebration";
            KVRTUtility::SpineUtility::SetAnimationSkin(party, skin);
            KVRTUtility::SpineUtility::SetAnimation(party, 0, animation, false);
            test::RunSeconds(0.9);
            page.AddScreen();
            root.Destroy();
            test::RunFrames(1);
        }
    }
    page.Save(SHOTS_DIR "/tower_celebrations.png");
}

} // namespace
} // namespace KVRT
