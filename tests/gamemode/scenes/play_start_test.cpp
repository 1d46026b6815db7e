// The loading scene makes and sends what the play scene draws, so that the play scene's first frames only draw.
#include "gamemode/play/song_fixture.h"
#include "support/watched_display.h"

namespace test {
namespace {

class PlayStart : public SongTest {
protected:
    // From the start, so that the lobby has drawn what it shows, as in a window.
    void SetUp() override {
        display = &Display::Install<WatchedDisplay>();
        SongTest::SetUp();
    }
    WatchedDisplay* display = nullptr;
};

// Each texture made in the play scene's first frames cost its frame its decoding and its upload: 46, 28 and 13 ms in
// a window. In the game's own look the song plays before its tower's scenery; in a chosen one, before its theme.
TEST_F(PlayStart, ThePlaySceneSendsNoPictureBeforeItsFirstNotes) {
    struct Case {
        int look;
        int song;
    };
    for (const Case& each : {Case{PlayerInfoData::kNoGlobalLook, kPianoSong}, Case{1, kGuitarSong}}) {
        SCOPED_TRACE(each.look);
        auto& sent = display->device.sent;
        sent.clear();
        Player().GlobalThemaIndex = Player().GlobalNoteSkinIndex = each.look;
        Enter(each.song);
        Start();
        PlayNotes(8);
        std::string made;
        for (const auto& texture : sent) {
            if (texture.scene == "InGame") made += fmt::format(" {}x{}", texture.width, texture.height);
        }
        EXPECT_EQ(made, "") << "textures the play scene made";
        EXPECT_TRUE(std::ranges::any_of(sent, [](const auto& texture) { return texture.scene == "Loading"; }));
        PlayExit::ToLobby();
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Lobby" && !IsSceneInTransition(); }));
    }
}

} // namespace
} // namespace test
