// The loading scene makes and sends what the play scene draws, so that the play scene's first frames only draw.
#include "engine/platform/display.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "gamemode/play/song_fixture.h"

namespace test {
namespace {

// A watched display whose device takes each new texture's pixels, as a real one does, and notes the scene that sent
// it and its size.
class SendingDisplay : public Display {
public:
    struct Sent {
        std::string scene;
        int width, height;
    };
    struct Device : RenderDevice {
        bool Draw(const DrawList& list) override {
            for (const DrawCall& call : list.Calls()) {
                if (call.paint.texture) Prepare(*call.paint.texture);
            }
            return true;
        }
        void Prepare(Texture& texture) override {
            if (texture.deviceCopy) return;
            texture.Pixels();
            texture.deviceCopy = std::make_unique<Texture::DeviceCopy>();
            texture.ReleasePixels();
            sent.push_back({Scenes::ActiveName(), texture.Width(), texture.Height()});
        }
        std::shared_ptr<Texture> ReadPixels() override { return nullptr; }
        std::vector<Sent> sent;
    } device;
    bool IsWatched() const override { return true; }
    RenderDevice& Device() override { return device; }
};

class PlayStart : public SongTest {
protected:
    // From the start, so that the lobby has drawn what it shows, as in a window.
    void SetUp() override {
        display = &Display::Install<SendingDisplay>();
        SongTest::SetUp();
    }
    SendingDisplay* display = nullptr;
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
