/*
 * Types into the goods popup's fields, confirms, and reads the player's data back, once with
 * entries and once with none.
 */
#include "lobby/popups/goods_edit_popup.h"

#include "core/scene/popups.h"
#include "data/state/data_manager.h"
#include "engine/canvas/text_field.h"
#include "lobby/lobby_support.h"

namespace KVRT {
namespace {

using namespace test;

// Calls the end-of-edit handler by hand, as no real keyboard focus leaves the field here.
void Enter(const Ref<TextField>& field, std::string_view text) {
    field->SetText(text);
    field->onEndEdit(field->GetText());
}

// Only fields that were typed into change, and only when what was typed is a whole number; the lobby loads again.
TEST(GoodsEdit, SetsWhatWasTypedAsAWholeNumber) {
    StartInOpenLobby();
    auto& player = DataManager::PlayerInfo;
    // A nonzero event count shows that the ruby field sets RealRuby alone: 123 typed leaves these
    // 7 as they are.
    player.EventRuby = 7;
    const int gold = player.Gold(), tickets = player.Ticket();
    const Ref<LobbyScene> lobby = LobbyScene::Current();
    lobby->OnOpenGoodsEdit();
    const auto popup = Popups::Get<GoodsEditPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());

    Enter(popup->_rubyInputField, "123");
    // Starts with digits on purpose: a parser that stops at the first letter would set the gold to
    // 12.
    Enter(popup->_goldInputField, "12abc");
    Enter(popup->_materialInputField_2, "4");
    popup->OnClickConfirm();
    // A second confirm before any frame runs must not disturb the result.
    popup->OnClickConfirm();
    EXPECT_EQ(player.RealRuby, 123);
    EXPECT_EQ(player.EventRuby, 7);
    EXPECT_EQ(player.Gold(), gold);
    EXPECT_EQ(player.Ticket(), tickets);
    EXPECT_EQ(player.MaterialInfo.GetMatrialCount(2), 4);
    // The old lobby has the same scene name, so its reference must first become null.
    EXPECT_TRUE(RunUntil([&] { return !lobby && RunUntilScene("Lobby"); }, 10)) << "the lobby loads again";
}

TEST(GoodsEdit, ConfirmingNothingOnlyCloses) {
    StartInOpenLobby();
    const int rubies = DataManager::PlayerInfo.Ruby();
    LobbyScene::Current()->OnOpenGoodsEdit();
    const auto popup = Popups::Get<GoodsEditPopup>();
    PressBack();
    EXPECT_TRUE(popup->IsOpen()) << "the back key leaves it open";
    popup->OnClickConfirm();
    RunSeconds(1);
    EXPECT_FALSE(popup && popup->IsOpen()) << "closed, and gone once its close is over";
    EXPECT_EQ(DataManager::PlayerInfo.Ruby(), rubies);
    EXPECT_TRUE(LobbyScene::Current());
}

} // namespace
} // namespace KVRT
