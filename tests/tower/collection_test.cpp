#include "core/scene/popups.h"
#include "core/scene/scene_base.h"
#include "data/player_fixture.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_thema_info_utility.h"
#include "engine/assets/art_detail.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "tower/collection/collection_detail_ui.h"
#include "tower/collection/collection_item_ui.h"
#include "tower/collection/collection_list_popup.h"
#include "tower/collection/collection_list_scroll_controller.h"

namespace KVRT {
namespace {

using State = CollectState;
using Type = CollectionType;

// The book over a bare lobby, with a default theme (1), a note skin of materials 1 and 3 (2) whose object is the
// tower's second slot, and a note skin for rubies (3).
class Collection : public PlayerFixture {
protected:
    Collection() {
        tables.TOWERINTERIORINFO.Replace({{.Index = 12, .TowerIndex = 1, .Order = 2}});
        tables.RECIPEINFO.Replace({
            {.Index = 1, .RecipeSortOrder = 1, .Grade = 1, .Recipe = 1, .Craft = 5},
            {.Index = 2,
             .RecipeSortOrder = 2,
             .Grade = 2,
             .Recipe = 2,
             .Craft = 1,
             .MaterialList = {1, 3},
             .MaterialConsumeCounts = {1, 3},
             .TowerIndex = 1,
             .InteriorIndex = 12},
            {.Index = 3, .RecipeSortOrder = 3, .Grade = 3, .Recipe = 2, .Craft = 2},
        });
        tables.MUSIC_THEMAINFO.Replace({{.Index = 10000, .RecipeIndex = 1}});
        tables.MUSIC_NOTESKININFO.Replace({{.Index = 5, .RecipeIndex = 2}, {.Index = 6, .RecipeIndex = 3}});
        tables.MATERIALINFO.Replace({{.Index = 1, .RubyWeight = 0.2f}, {.Index = 3, .RubyWeight = 2.5f}});
        const kit::SceneLayout lobby{"Lobby", [](Node& root) {
                                         auto& scene = root.Add<SceneBase>("Lobby", SceneType::Lobby);
                                         AddLastingObjects(root);
                                         scene._popupParent = kit::Layer(root, "Popups", draw_order::kPopups);
                                     }};
        GameManager::Instance();
        GameManager::SceneCtr->LoadScene(SceneType::Lobby, false);
        test::RunSeconds(1);
        book = Popups::Get<CollectionListPopup>();
    }

    void Place() {
        player.TowerInfo.GetOrAddTowerInfo(1, 1).IsUnLock = true;
        player.TowerInteriorInfo.SetTowerInteriorInfo(1, 1, 2, true, TowerInteriorType::TypeA,
                                                      TowerInteriorState::BatchComplete, "", false, false, false);
    }
    CollectState StateOf(Type type, int index) {
        book->Open(CollectionOpenType::Global, 0, 0, {});
        test::RunSeconds(0.5);
        return CollectionListScrollController::Instance()->GetCollectState(type, index);
    }
    void OpenPanel(int recipe, Type type) {
        const auto state = StateOf(type, recipe);
        CollectionDetailUI::Instance()->Open(recipe, type, CollectionOpenType::Global, state, 0);
        test::RunSeconds(0.5);
    }
    // Starry night as theme `index`, cached for the songs, then its page open with its preview made; answers the
    // songs' copy.
    std::shared_ptr<SkeletonData> OpenStarryNightPage(int index) {
        tables.MUSIC_THEMAINFO.Replace({{.Index = index, .RecipeIndex = 1, .FileName = "Thema_StarryNight"}});
        std::shared_ptr<SkeletonData> songs;
        MusicThemaInfoUtility::Instance().GetIngameThema(index, [&songs](auto data) { songs = data; });
        EXPECT_TRUE(test::RunUntil([&songs] { return songs != nullptr; }));
        OpenPanel(1, Type::Thema);
        auto& panel = *CollectionDetailUI::Instance();
        EXPECT_TRUE(test::RunUntil([&panel] { return panel._themaSpine->Data() != nullptr; }));
        return songs;
    }

    Ref<CollectionListPopup> book;
};

TEST_F(Collection, EntryStatesFollowTheRecordsAndTheTower) {
    EXPECT_EQ(StateOf(Type::NoteSkin, 2), State::CollectLock);
    EXPECT_EQ(StateOf(Type::NoteSkin, 3), State::CollectRuby);
    // Given by default, and the default look while none is chosen.
    EXPECT_EQ(StateOf(Type::Thema, 1), State::CollectApplying);
    EXPECT_TRUE(player.RecipeInfo.IsRecipeComplete(1));

    // The recipe names its object by the row's index, which is not the slot's order.
    Place();
    EXPECT_EQ(StateOf(Type::NoteSkin, 2), State::Collecting);
    player.MaterialInfo.SetMaterialCount(1, 1);
    player.MaterialInfo.SetMaterialCount(3, 3);
    EXPECT_EQ(StateOf(Type::NoteSkin, 2), State::CollectReady);
}

TEST_F(Collection, ARubyCraftBuysTheShortfallAndIsSavedAtOnce) {
    Place();
    player.SetRealRuby(200);
    OpenPanel(2, Type::NoteSkin);
    auto& panel = *CollectionDetailUI::Instance();
    EXPECT_EQ(panel.BuyMaterialRubyCount(), 109); // 100, ceil(2.5 x 3) and ceil(0.2 x 1)

    panel.OnClickEvent();
    test::RunSeconds(0.2);
    EXPECT_EQ(player.Ruby(), 91);
    EXPECT_EQ(player.MaterialInfo.GetMatrialCount(3), 0);
    // Before the animation ends: closing the book now loses nothing.
    const auto saved = OnDisk().RecipeInfo._recipeInfoList;
    EXPECT_TRUE(std::ranges::any_of(saved, [](const auto& r) { return r.Index == 2 && r.IsComplete; }));
}

// A recipe of materials 1 and 3 shows their two rows side by side, with no empty well where the second would be.
TEST_F(Collection, TheMaterialRowsOfARecipeFollowEachOther) {
    Place();
    OpenPanel(2, Type::NoteSkin);
    const Ref<Node> rows = CollectionDetailUI::Instance()->GetNode().Find("Panel/Info/Materials/Rows");
    ASSERT_TRUE(rows);
    const Ref<Node> first = rows->Find("Material1"), second = rows->Find("Material2"), third = rows->Find("Material3");
    ASSERT_TRUE(first && second && third);
    ASSERT_TRUE(first->IsActive() && third->IsActive());
    ASSERT_FALSE(second->IsActive());
    const Rect one = first->WorldRect(), three = third->WorldRect();
    EXPECT_NEAR(three.x - one.Max().x, 0, 0.1f * one.width) << "a gap between the rows";
    EXPECT_NEAR(one.x, rows->WorldRect().x, 0.1f * one.width) << "the first row starts the line";
    EXPECT_EQ(three.width, one.width);
}

// Materials won or spent while the panel shows (a box, another craft) change what the tap pays: the price and the
// materials are those held at the tap, not when the panel was drawn with no paper and 3 of ink.
struct HeldAtTheTap {
    const char* name;
    int paper, ink; // materials 1 and 3 by the tap
    int rubiesPaid, paperLeft, inkLeft;
};
class CraftAtTheTap : public Collection, public testing::WithParamInterface<HeldAtTheTap> {};

TEST_P(CraftAtTheTap, PaysWhatIsHeldThen) {
    const HeldAtTheTap& held = GetParam();
    Place();
    player.SetRealRuby(200);
    player.MaterialInfo.SetMaterialCount(3, 3);
    OpenPanel(2, Type::NoteSkin);
    auto& panel = *CollectionDetailUI::Instance();
    EXPECT_EQ(panel.BuyMaterialRubyCount(), 101);

    player.MaterialInfo.SetMaterialCount(1, held.paper);
    player.MaterialInfo.SetMaterialCount(3, held.ink);
    panel.OnClickEvent();
    test::RunSeconds(0.2);
    EXPECT_EQ(player.Ruby(), 200 - held.rubiesPaid);
    EXPECT_EQ(player.MaterialInfo.GetMatrialCount(1), held.paperLeft);
    EXPECT_EQ(player.MaterialInfo.GetMatrialCount(3), held.inkLeft);
    const auto saved = OnDisk().RecipeInfo._recipeInfoList;
    EXPECT_TRUE(std::ranges::any_of(saved, [](const auto& r) { return r.Index == 2 && r.IsComplete; }));
}

INSTANTIATE_TEST_SUITE_P(Collection, CraftAtTheTap,
                         testing::Values(HeldAtTheTap{"WonSince", 5, 10, 100, 4, 7},   // nothing to buy, nothing lost
                                         HeldAtTheTap{"SpentSince", 0, 1, 106, 0, 0}), // the shortfall is bought
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Collection, TheMainButtonAppliesAndTakesOffTheDefaultLook) {
    player.RecipeInfo.SetRecipeComplete(2, true);
    OpenPanel(2, Type::NoteSkin);
    auto& panel = *CollectionDetailUI::Instance();
    panel.OnClickEvent();
    test::RunSeconds(0.2);
    EXPECT_EQ(player.GlobalNoteSkinIndex, 5);
    EXPECT_EQ(panel.State(), State::CollectApplying);
    panel.OnClickEvent();
    test::RunSeconds(0.2);
    EXPECT_EQ(player.GlobalNoteSkinIndex, PlayerInfoData::kNoGlobalLook);
}

// A theme's page draws it at a third of the size a song does: from its whole atlas it held 4.9 MB of pictures for a
// preview that shows a ninth of their texels. The songs' atlas stays cached whole, as its file.
TEST_F(Collection, AThemesPageDrawsItFromPicturesAtAboutTheSizeItShowsThem) {
    ArtDetail::ChooseFor(1); // as a window of 720 x 1280
    const auto songs = OpenStarryNightPage(7);
    ASSERT_TRUE(songs && !HasFailure());
    auto& panel = *CollectionDetailUI::Instance();

    std::size_t full = 0, shown = 0;
    for (const auto& picture : songs->Pictures()) {
        full += picture->MemorySize();
        EXPECT_FALSE(picture->IsDecodeBegun());
        EXPECT_FALSE(picture->deviceCopy);
    }
    for (const auto& picture : panel._themaSpine->Data()->Pictures()) shown += picture->MemorySize();
    EXPECT_LT(shown * 3, full) << "bytes of pictures in the preview";
    // As sharp as the screen's other pictures, or as a softer one is in a song.
    const auto whole = songs->Parts(), parts = panel._themaSpine->Data()->Parts();
    ASSERT_EQ(whole.size(), parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t look = 0; look < parts[i].looks.size(); ++look) {
            for (std::size_t f = 0; f < parts[i].looks[look].frames.size(); ++f) {
                const auto &frame = parts[i].looks[look].frames[f], &song = whole[i].looks[look].frames[f];
                if (!frame) continue;
                const float texels = std::min(float(song->region.height) / song->size.y, ArtDetail::TexelsPerPixel());
                EXPECT_GE(float(frame->region.height + 1),
                          frame->size.y * CollectionDetailUI::kThemeStageScale * texels)
                    << parts[i].name;
            }
        }
    }

    // Worn, as after a craft, the page is built again.
    panel.OnClickEvent();
    test::RunSeconds(0.5);
    ASSERT_EQ(player.GlobalThemaIndex, 7);
    for (const auto& picture : songs->Pictures()) {
        EXPECT_FALSE(picture->IsDecodeBegun());
        EXPECT_FALSE(picture->deviceCopy);
    }
}

// The theme stays cached for the songs, but closing the book left the preview's pictures decoded and on the device
// under the lobby until the next scene.
TEST_F(Collection, AThemesPageLeavesNoPictureOfItBehindOnceClosed) {
    const auto songs = OpenStarryNightPage(10000);
    ASSERT_TRUE(songs && !HasFailure());
    auto& panel = *CollectionDetailUI::Instance();
    std::vector<std::weak_ptr<Texture>> pictures;
    for (const auto& picture : panel._themaSpine->Data()->Pictures()) {
        // As a drawn frame makes them.
        ASSERT_FALSE(picture->Pixels().empty());
        picture->deviceCopy = std::make_unique<Texture::DeviceCopy>();
        pictures.push_back(picture);
    }
    ASSERT_FALSE(pictures.empty());

    book->Close();
    test::RunSeconds(0.5);
    for (const auto& picture : pictures) {
        const auto held = picture.lock();
        if (held) EXPECT_EQ(held->HeldBytes(), 0u);
        if (held) EXPECT_FALSE(held->deviceCopy);
    }
    for (const auto& picture : songs->Pictures()) {
        EXPECT_EQ(picture->HeldBytes(), 0u);
        EXPECT_FALSE(picture->deviceCopy);
    }
}

// A count of a thousand and more reads in thousands, to one decimal rounded, with no ".0"; below, the count itself.
// A skin's pictures are copied once for the book's grid and its pages, and its atlas is never loaded for them.
TEST_F(Collection, ASkinsPicturesAreCopiedOnceAndShared) {
    StateOf(Type::NoteSkin, 2);
    const auto list = CollectionListScrollController::Instance();
    const auto first = list->GetSrpites(Type::NoteSkin, "Neon", 0), again = list->GetSrpites(Type::NoteSkin, "Neon", 0);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first, again);
    for (const std::string& held : Assets::HeldAddresses()) EXPECT_EQ(held.find("Notes/Neon"), held.npos) << held;
}

// A skin's tile is made for a lane; in a cell of the grid it is drawn about a quarter as tall, and in full it and its
// grey form took four times the memory that the cell shows. Its pages still show it whole.
TEST_F(Collection, AGridCellHoldsASkinsTileAtAboutTheSizeItIsDrawn) {
    ArtDetail::ChooseFor(1); // as a window of 720 x 1280
    tables.RECIPEINFO.Replace({{.Index = 2, .RecipeSortOrder = 2, .SpriteIcon = "Neon", .Recipe = 2, .Craft = 2}});
    StateOf(Type::NoteSkin, 2);
    book->OnClickTab(Type::NoteSkin);
    test::RunSeconds(0.5);
    const auto list = CollectionListScrollController::Instance();
    const auto* entry = list->GetCollectionInfo(2);
    ASSERT_TRUE(entry && !entry->iconSprites.empty() && entry->iconSprites.front());
    const auto& icon = *entry->iconSprites.front();
    const float fit = std::min(CollectionItemUI::kIconSide / icon.size.x, CollectionItemUI::kIconSide / icon.size.y);
    const float drawn = icon.size.y * fit * ArtDetail::TexelsPerPixel();
    EXPECT_GE(float(icon.texture->Height()), drawn);
    EXPECT_LT(float(icon.texture->Height()), 2 * drawn);
    EXPECT_EQ(icon.texture->Pixels().size(), std::size_t(icon.texture->Width()) * icon.texture->Height());

    const auto page = list->GetSrpites(Type::NoteSkin, "Neon", 0);
    ASSERT_FALSE(page.empty());
    EXPECT_GE(page.front()->texture->Height(), int(page.front()->size.y * ArtDetail::TexelsPerPixel()));
}

TEST_F(Collection, CountsReadInThousandsRoundedToOneDecimal) {
    const std::pair<float, const char*> cases[] = {{0, "0"},       {999, "999"},     {1000, "1K"},     {1040, "1K"},
                                                   {1050, "1.1K"}, {1500, "1.5K"},   {1949, "1.9K"},   {1960, "2K"},
                                                   {1999, "2K"},   {12345, "12.3K"}, {999999, "1000K"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(CollectionDetailUI::GetCurrencyString(count), text) << count;
}

// Ready to craft, the main button says so in the player's language, and so does a special edition's unlock: a
// Chinese word on an English button is no label.
TEST_F(Collection, TheReadyLabelAndTheEditionsUnlockAreLookedUp) {
    Place();
    player.MaterialInfo.SetMaterialCount(1, 1);
    player.MaterialInfo.SetMaterialCount(3, 3);
    tables.LANGUAGE["制作"].english = "Craft it";
    tables.LANGUAGE["解锁"].english = "Unlock it";
    OpenPanel(2, Type::NoteSkin);
    const auto& label = *CollectionDetailUI::Instance()->_btnInfo.buttonTxt;
    EXPECT_EQ(label.GetText(), "Craft it");
    CollectionDetailUI::Instance()->Close();
    OpenPanel(3, Type::NoteSkin);
    EXPECT_EQ(label.GetText(), "Unlock it");
}

// The sort button runs through every mode, the label naming its key and the arrow pointing its way; the objects' tab
// knows only the first four and shows a stored fifth as the first.
TEST_F(Collection, TheSortButtonStepsThroughTheModesWithTheirLabelsAndArrows) {
    book->Open(CollectionOpenType::Global, 0, 0, {});
    test::RunSeconds(0.5);
    auto& list = *CollectionListScrollController::Instance();
    const auto expectShows = [&](const char* key, float arrow, int press) {
        EXPECT_EQ(list._sortText->GetText(), LanguageUtility::GetDescription(key)) << press;
        EXPECT_FLOAT_EQ(list._sortArrowIcon->Rotation(), arrow) << press;
    };
    const std::pair<const char*, float> modes[] = {
        {"CRAFT_SORT_NO", 180},   {"CRAFT_SORT_NO", 0},      {"CRAFT_SORT_CONDITION", 180}, {"CRAFT_SORT_CONDITION", 0},
        {"CRAFT_SORT_LIKE", 180}, {"CRAFT_SORT_GRADE", 180}, {"CRAFT_SORT_GRADE", 0}};
    for (int press = 0; press < 8; ++press) {
        expectShows(modes[press % 7].first, modes[press % 7].second, press);
        list.OnClickSort();
        test::RunFrames(2);
    }

    book->OnClickTab(Type::SpecialObject);
    test::RunFrames(2);
    const int objectModes[] = {1, 2, 3, 0, 1}; // from OrderNumberDesc on, where the skins' tab left it
    for (int press = 0; press < 5; ++press) {
        expectShows(modes[objectModes[press]].first, modes[objectModes[press]].second, press);
        list.OnClickSort();
        test::RunFrames(2);
    }
}

// A video still playing when the book closes ends on a panel with no entry: nothing is crafted or counted.
TEST_F(Collection, AVideoEndingAfterTheBookClosedCraftsNothing) {
    Place();
    for (const bool freeCraft : {false, true}) {
        OpenPanel(2, Type::NoteSkin);
        auto& panel = *CollectionDetailUI::Instance();
        freeCraft ? panel.OnClickAdCraftRemainCount() : panel.OnClickAdCraft();
        book->Close();
        test::RunSeconds(4);
        EXPECT_FALSE(player.RecipeInfo.IsRecipeComplete(2)) << freeCraft;
        EXPECT_EQ(player.RecipeInfo.GetOrAddRecipeInfo(2).RemainAdCount, 0) << freeCraft;
    }
}

// Opening an entry clears its new mark; closing the book clears those of the tab it shows, and no others.
TEST_F(Collection, ViewingClearsTheNewMarks) {
    for (const int recipe : {1, 2, 3}) player.RecipeInfo.SetRecipeNew(recipe, true);
    const auto isNew = [&](int recipe) { return player.RecipeInfo.GetOrAddRecipeInfo(recipe).IsNew; };
    OpenPanel(2, Type::NoteSkin);
    EXPECT_FALSE(isNew(2));
    EXPECT_TRUE(isNew(3));
    book->Close();
    test::RunSeconds(0.5);
    EXPECT_FALSE(isNew(3));
    EXPECT_TRUE(isNew(1)) << "a theme, on the tab not shown";
}

} // namespace
} // namespace KVRT
