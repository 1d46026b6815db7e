// The popups that outlive scenes, caught by a scene's end while they come in or go out.
#include <functional>

#include "core/app/game_manager.h"
#include "core/scene/popups.h"
#include "core/scene/scene_controll_manager.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/music/secret_music_popup.h"
#include "rewards/boxes/bonus_box_message_popup_ui.h"
#include "rewards/boxes/bonus_box_open_popup_ui.h"
#include "rewards/boxes/gift_box_popup_ui.h"
#include "rewards/missions/mission_reward_list_popup.h"
#include "rewards/shop/shop_item_popup.h"
#include "tower/model/tower_manager.h"
#include "ui/top_bar/top_bar_fixture.h"
#include "ui/top_bar/ui_manager.h"

namespace KVRT {
namespace {

using AdType = ADManager::RewardAdType;

// Each use looks the popup up by its type instead of holding on to it, so the rows of the table
// can be written before any popup is opened and still find it after a scene change.
template <class T>
Ref<T> Kept() {
    return Popups::Get<T>(UIManager::Instance().UIParentTransform());
}

// What the test looks at: the popup, what grows, and its backdrop.
struct Seen {
    Ref<Node> popup, group;
    Ref<Image> backdrop;
};

// Takes pointers to members, with Owner deduced apart from T, because a pointer such as
// &PopupWindow::_group belongs to the base class and not to MissionRewardListPopup. Owner must be
// T or a base of it, and both pointers must name the same Owner.
template <class T, class Owner>
Seen Parts(Ref<Node> Owner::*group, Ref<Image> Owner::*backdrop) {
    const Ref<T> popup = Kept<T>();
    const Owner& parts = *popup;
    return {popup->GetNode(), parts.*group, parts.*backdrop};
}

// The two frames let the tween get under way, so the scene change catches it in the middle of its
// move and not before the start.
void EndScene() {
    test::RunFrames(2);
    GameManager::SceneCtr->LoadScene(SceneType::Lobby, false);
}

class PopupTransitions : public TopBarFixture {};

// A scene's end kills every tween, also these popups': each still ends its move, so one coming in fills in (and
// starts what follows it) and one going out leaves nothing over the screen to hold the touches.
TEST_F(PopupTransitions, APopupThatOutlivesTheSceneEndsTheMoveThatTheSceneCutShort) {
    // In each row open runs first, since close and followed look up the popup that it brought in.
    // A row whose entrance starts nothing leaves followed empty.
    const struct {
        const char* name;
        std::function<Seen()> open;
        std::function<void()> close;
        std::function<bool()> followed; // what the end of its coming in starts
    } cases[] = {
        {"a shop row",
         [] {
             Bar().OpenShopDetailPop(7);
             return Parts<ShopItemPopup>(&ShopItemPopup::objMainUIGroup, &ShopItemPopup::_bgImage);
         },
         [] { Kept<ShopItemPopup>()->Close(); },
         {}},
        {"a reward box before it opens",
         [] {
             TowerManager::Instance().RewardBoxDic = {{RewardType::Gold, 30}};
             Bar().OnOpenBonusBoxPop(AdType::TowerRewardBox);
             return Parts<BonusBoxMessagePopupUI>(&BonusBoxMessagePopupUI::_mainUIGroup,
                                                  &BonusBoxMessagePopupUI::_bgImage);
         },
         [] { Kept<BonusBoxMessagePopupUI>()->OnClickClose(); },
         [] { return Kept<BonusBoxMessagePopupUI>()->_boxSpine->GetNode().IsActive(); }},
        {"a box being opened",
         [] {
             DataManager::BonusBoxInfo.SetBoxesCollected(20);
             Bar().BonusBoxPopInstance()->Open(BoxType::BonusBox);
             return Parts<BonusBoxOpenPopupUI>(&BonusBoxOpenPopupUI::_mainUIGroup, &BonusBoxOpenPopupUI::_bgImage);
         },
         [] { Kept<BonusBoxOpenPopupUI>()->ClosePopUp(true); },
         [] { return Kept<BonusBoxOpenPopupUI>()->_boxSpine->GetNode().IsActive(); }},
        {"the gift box",
         [] {
             Bar().OnOpenBonusBoxPop(AdType::NormalGiftBox);
             return Parts<GiftBoxPopupUI>(&GiftBoxPopupUI::_mainUIGroup, &GiftBoxPopupUI::_bgImage);
         },
         [] { Kept<GiftBoxPopupUI>()->OnClickClose(); },
         [] { return Kept<GiftBoxPopupUI>()->_boxSpine->GetNode().IsActive(); }},
        {"a challenge set's rewards",
         [] {
             Bar().OnOpenMissionRewardPop("MISSION_TITLE");
             return Parts<MissionRewardListPopup>(&PopupWindow::_group, &PopupWindow::_bg);
         },
         [] { Kept<MissionRewardListPopup>()->Close(); },
         {}},
        {"a secret song",
         [] {
             Bar().OpenSecretMusicPop(6, SecretMusicPopType::Icon, {});
             return Parts<SecretMusicPopup>(&SecretMusicPopup::objMainUIGroup, &SecretMusicPopup::_bgImage);
         },
         [] { Kept<SecretMusicPopup>()->Close(false); },
         [] { return Kept<SecretMusicPopup>()->_secretMusicSpine->GetNode().IsActive(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These references are taken before the first scene change and used after both, so the
        // checks look at the very objects that were moving and not at a popup built anew.
        const Seen shown = c.open();
        EndScene();
        test::RunSeconds(1.5);
        // A failure here leaves the whole test, so the later rows do not run; the EXPECT checks
        // below record theirs and go on.
        ASSERT_TRUE(shown.popup->IsActive());
        EXPECT_FLOAT_EQ(shown.group->Scale().x, 1);
        EXPECT_TRUE(shown.backdrop->GetNode().IsActive());
        // Being active is not enough: a backdrop whose fade was cut short could be active and
        // still almost clear.
        EXPECT_GT(shown.backdrop->Alpha(), 0.5f);
        // Calling an empty std::function throws bad_function_call, so rows without a follow-up are
        // passed over.
        if (c.followed) EXPECT_TRUE(c.followed());

        c.close();
        // The same cut on the way out: the close has had two frames when the scene goes, and must
        // still finish hiding.
        EndScene();
        test::RunSeconds(1.5);
        EXPECT_FALSE(shown.popup->IsActive());
        // The backdrop is asked for its own flag, as a hidden popup alone would not prove that it
        // was switched off.
        EXPECT_FALSE(shown.backdrop->IsActiveSelf());
    }
}

} // namespace
} // namespace KVRT
