/*
 * Brings each derived test to the same start: the game in its lobby, nothing covering it, known
 * amounts and the bar in place. A derived SetUp that replaces layouts must do so before calling
 * this one.
 */
#pragma once

#include "data/play_data/play_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "support/game.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {

// The real game, at rest in the lobby with the bar slid in.
class TopBarFixture : public testing::Test {
protected:
    void SetUp() override {
        test::StartInLobby();
        // A failed assertion in SetUp keeps the test body from running on a lobby that never
        // became ready.
        ASSERT_TRUE(test::RunUntil([] { return !IsCovered(); }));
        Player().RealGold = 100;
        Player().RealRuby = 50;
        Player().RealTicket = 7;
        // With the event amounts at zero, the expected numbers rest on the three amounts above
        // alone.
        Player().EventGold = Player().EventRuby = Player().EventTicket = 0;
        Bar().AppearTopUI(true);
        test::RunSeconds(0.5);
    }

    static CommonTopUIPopup& Bar() { return *CommonTopUIPopup::Instance(); }
    static GoodsGetManager& Goods() { return *GoodsGetManager::Instance(); }
    static PlayerInfoData& Player() { return DataManager::PlayerInfo; }
    static std::string Shown(GoodsType type) { return Bar().CounterOf(type)->_text->GetText(); }
    static bool IsCovered() { return Bar()._bgImage->IsActiveSelf(); }
};

} // namespace KVRT
