// A frame drawn only where it differs from the last looks exactly as the same frame drawn whole, whatever moves.

#include "data/play_data/trade.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "engine/canvas/stage.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "lobby/lobby_support.h"

namespace KVRT {
namespace {

using namespace test;

class LobbyDrawing : public testing::Test {
protected:
    void SetUp() override {
        // Six towers, and the tutorial done.
        ASSERT_TRUE(OffLineDataUtility::SaveText(OffLineDataManager::kSavePath,
                                                 Files::Read(TESTS_DIR "/saves/tower_six.json").value()));
        StartInOpenLobby();
        Drawn();
    }

    // Runs frames as a window does, each drawn where it changed.
    void Run(double seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            RunFrames();
            Drawn();
        }
    }

    // What the screen shows now, drawn over the last frame.
    std::shared_ptr<Texture> Drawn() {
        Stage::Build(_list);
        _device.Draw(_list);
        return _device.ReadPixels();
    }

    // The frame drawn over the last equals the frame drawn whole. Without a depth buffer software GL takes faster
    // paths for some tiles, chosen by what else is drawn into each, which may round a channel one level apart; so a
    // pixel drawn in a part may be one level off the same pixel drawn whole. Anything left stale is further off.
    void ExpectDrawnAlike(const std::string& moment) {
        SCOPED_TRACE(moment);
        const auto partly = Drawn();
        _device.Invalidate();
        const auto whole = Drawn();
        ASSERT_EQ(partly->Width(), whole->Width());
        int differing = 0;
        PixelRect where{whole->Width(), whole->Height(), 0, 0};
        for (int y = 0; y < whole->Height(); ++y) {
            for (int x = 0; x < whole->Width(); ++x) {
                const Color32 a = partly->At(x, y), b = whole->At(x, y);
                if (std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1) continue;
                ++differing;
                where = {std::min(where.x, x), std::min(where.y, y), std::max(where.width, x),
                         std::max(where.height, y)};
            }
        }
        EXPECT_EQ(differing, 0) << "between " << where.x << "," << where.y << " and " << where.width << ","
                                << where.height;
    }

    RenderDevice& _device = Display::Instance().Device();
    DrawList _list;
};

TEST_F(LobbyDrawing, PopupsPagesCountersAndTheTowerLeaveNothingStale) {
    for (const char* button : {"DailyGift", "Options"}) {
        SCOPED_TRACE(button);
        Tap(FindShown(button));
        Run(0.15);
        ExpectDrawnAlike("opening");
        Run(1);
        ExpectDrawnAlike("open");
        PressBack();
        Run(0.1);
        ExpectDrawnAlike("closing");
        Run(1);
        ExpectDrawnAlike("closed");
    }

    Trade().Give(RewardType::Gold, 777).Make();
    Run(0.3);
    ExpectDrawnAlike("the gold counting up");
    Run(1.2);
    ExpectDrawnAlike("the gold counted");

    const Vec2 middle{360, 640};
    Input::Press(0, middle);
    for (int step = 1; step <= 20; ++step) {
        Input::Move(0, middle + Vec2(0, 15.f * float(step)));
        RunFrames();
        Drawn();
    }
    Input::Release(0);
    Run(0.1);
    ExpectDrawnAlike("the tower running on");
    Run(2);
    ExpectDrawnAlike("the tower at rest");

    Input::Press(0, middle);
    for (int step = 1; step <= 6; ++step) {
        Input::Move(0, middle + Vec2(70.f * float(step), 0));
        RunFrames();
        Drawn();
    }
    Input::Release(0);
    Run(0.15);
    ExpectDrawnAlike("the shop sliding in");
    Run(2);
    ExpectDrawnAlike("the shop");
}

} // namespace
} // namespace KVRT
