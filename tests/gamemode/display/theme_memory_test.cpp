// A theme's animation is kept for the run, its pictures only while a song or the book can draw it; the tower's
// pictures only while the lobby can.
#include "data/queries/music_thema_info_utility.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/display/in_game_thema_bg_manager.h"
#include "gamemode/play/song_fixture.h"
#include "gamemode/scenes/play_exit.h"
#include "support/watched_display.h"
#include "tower/model/tower_manager.h"

namespace test {
namespace {

class ThemeMemory : public SongTest {};

class TowerMemory : public SongTest {
protected:
    void SetUp() override {
        display = &engine::Display::Install<WatchedDisplay>();
        SongTest::SetUp();
    }
    WatchedDisplay* display = nullptr;
};

// Kept whole, the theme's atlas stood on the graphics device in the lobby after the first song, and one more with each
// theme the player played or looked at in the book.
TEST_F(ThemeMemory, TheLobbyHoldsNoPictureOfTheLastSongsThemeAndTheNextSongDrawsItAgain) {
    Enter(kPianoSong);
    const auto theme = Song()._themaBGManager->_bgSpine->Data();
    ASSERT_TRUE(theme);
    const auto pictures = theme->Pictures();
    ASSERT_FALSE(pictures.empty());
    // As a drawn frame makes them.
    for (const auto& picture : pictures) ASSERT_FALSE(picture->Pixels().empty());

    PlayExit::ToLobby();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Lobby" && !IsSceneInTransition(); }));
    std::size_t held = 0;
    for (const auto& picture : pictures) held += picture->HeldBytes() + (picture->deviceCopy ? 1 : 0);
    EXPECT_EQ(held, 0u) << "bytes of the theme's pictures held in the lobby";

    Enter(kPianoSong);
    EXPECT_EQ(Song()._themaBGManager->_bgSpine->Data(), theme) << "the animation is not kept";
    for (const auto& picture : pictures) EXPECT_TRUE(picture->IsDecodeBegun());
}

// The song's background asks for its theme once the loading has sent the pictures to the device: decoded again, the
// atlas's pixels stood beside its copy for the whole song.
TEST_F(ThemeMemory, AThemeWhosePicturesAreOnTheDeviceIsNotDecodedAgain) {
    Enter(kPianoSong);
    const auto& background = *Song()._themaBGManager;
    const auto pictures = background._bgSpine->Data()->Pictures();
    for (const auto& picture : pictures) {
        picture->KeepOnlyTheSource();
        picture->deviceCopy = std::make_unique<engine::Texture::DeviceCopy>();
    }

    MusicThemaInfoUtility::Instance().GetIngameThema(background.ThemaIndex(), [](auto) {});
    for (const auto& picture : pictures) {
        EXPECT_FALSE(picture->IsDecodeBegun());
        picture->deviceCopy.reset();
    }
}

// The floors' designs stay for the run, and with them their atlases stood on the graphics device through every song:
// a song held 5 % more than the lobby at rest, in two floors' atlases and the tower's own.
TEST_F(TowerMemory, ASongHoldsNoPictureOfTheTowerAndTheLobbyDrawsItAgain) {
    auto& towers = TowerManager::Instance();
    const int tower = towers.CurTowerIndex;
    ASSERT_TRUE(towers.HoldsPicturesOf(tower));
    std::set<std::shared_ptr<engine::Texture>> pictures;
    for (const auto& spine : towers.GetTowerObject(tower)->GetAllInChildren<engine::SkeletonGraphic>(Search::All)) {
        if (spine->Data()) pictures.merge(spine->Data()->Pictures());
    }
    // Those that a drawing let go of their pixels are made from their files; one made in memory has nowhere to go.
    std::erase_if(pictures, [](const auto& picture) { return picture->HeldBytes() != 0; });
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures) ASSERT_TRUE(picture->deviceCopy);

    display->device.sent.clear();
    Enter(kPianoSong);
    EXPECT_FALSE(towers.HoldsPicturesOf(tower));
    std::size_t held = 0;
    for (const auto& picture : pictures) {
        // One that the song's own scenery draws too.
        if (std::ranges::find(display->device.sent, picture.get(), &WatchedDisplay::Sent::texture) !=
            display->device.sent.end()) {
            continue;
        }
        held += picture->HeldBytes() + (picture->deviceCopy ? 1 : 0);
    }
    EXPECT_EQ(held, 0u) << "bytes of the tower's pictures held in the song";

    PlayExit::ToLobby();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Lobby" && !IsSceneInTransition(); }));
    EXPECT_TRUE(towers.HoldsPicturesOf(tower));
    for (const auto& picture : pictures) EXPECT_TRUE(picture->deviceCopy || picture->IsDecodeBegun());
}

} // namespace
} // namespace test
