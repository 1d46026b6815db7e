// Loading a song, and saving a long-time player.

#include "bench/figures.h"
#include "bench/game.h"
#include "data/queries/music_queries.h"
#include "data/save/encryption_utility.h"
#include "data/save/local_game_data.h"
#include "data/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/platform/files.h"
#include "engine/scene/scenes.h"
#include "gamemode/scenes/play_exit.h"
#include "support/frames.h"

namespace bench {
namespace {

void MeasureLoading() {
    GoToLobby();
    Samples loading;
    for (const MusicInfoCSVData* song : MusicInfoUtility::MusicInfoTableData()) {
        StartLoading(song->Index);
        // All the work of the loading scene's frames, which run here without a pause between them.
        loading.Add(Milliseconds(AwaitSong));
    }
    Report(fmt::format("loading chart, samples and play scene, slowest of {} songs", loading.Count()), loading.Max(),
           "ms", AtMost(1000));
}

// From leaving a song to a lobby that takes touches, as the player waits for it: on the real clock, in frames paced
// and rasterised as the window's, so that a wait the start adds or a frame that builds too much counts in full.
void MeasureLobbyStart() {
    constexpr int kTrips = 5;
    // The song's fade out and the lobby's fade in.
    constexpr double kLobbyWaits = 2 * 0.35;
    const auto leaveSong = [] {
        GoToLobby();
        StartLoading(1);
        AwaitSong();
        PlayExit::ToLobby();
    };
    const auto takesTouches = [] { return Scenes::ActiveName() == "Lobby" && IsPressable("Songs"); };
    // The same road at a fixed step a frame, where the work costs no time: what remains is what the start waits for.
    leaveSong();
    int fixedFrames = 0;
    for (; !takesTouches(); ++fixedFrames) test::RunFrames(1);
    const double gameSeconds = fixedFrames * Application::kStep;
    Samples seconds, slowest, frames, processor;
    for (int trip = 0; trip < kTrips; ++trip) {
        leaveSong();
        const RealRun run = RunInRealTime(takesTouches, kLobbyWaits + 30);
        seconds.Add(run.seconds);
        slowest.Add(run.frames.Max());
        frames.Add(double(run.frames.Count()));
        processor.Add(run.processor);
    }
    Report(fmt::format("lobby start, from leaving a song to taking touches, in real time, median of {}", kTrips),
           seconds.Median(), "s", AtMost(kLobbyWaits + 0.5));
    Report(fmt::format("of which waits that the game prescribes ({:.2f} s at a fixed step a frame); the slowest "
                       "start {:.2f} s, in {:.0f} frames",
                       gameSeconds, seconds.Max(), frames.Median()),
           kLobbyWaits, "s");
    Report("its slowest frame, rasterised, median of the starts", slowest.Median(), "ms", AtMost(150));
    Report("the game thread's processor time in its frames, median", processor.Median(), "ms");
}

void GrowPlayer(int kFloors = 100) {
    constexpr int kSlotsPerFloor = 6, kSongs = 200;
    PlayerInfoData& player = DataManager::PlayerInfo;
    const std::string now = ToTextDate(DateTime::Now());
    for (int floor = 1; floor <= kFloors; ++floor) {
        player.TowerInfo.SetTowerInfo(floor, floor, true, true, now, 3600, 12, 1, false);
        for (int order = 1; order <= kSlotsPerFloor; ++order) {
            player.TowerInteriorInfo.SetTowerInteriorInfo(floor, floor, order, true, TowerInteriorType(1),
                                                          TowerInteriorState::End, now, false, true, true);
        }
    }
    for (int song = 1; song <= kSongs; ++song)
        player.MusicInfo.SetMusicInfo(song, 3, 3, 2500, 640, true, true, true, 1, 1);
}

void MeasureSaving() {
    constexpr int kSaves = 100;
    GoToLobby();
    LocalGameData before, record;
    before.Save();
    GrowPlayer();

    Samples preparing, writing;
    std::string bytes;
    for (int save = 0; save < kSaves; ++save) {
        preparing.Add(Milliseconds([&] {
            record.Save();
            bytes = EncryptionUtility::Encrypt(record.ToJson(std::move(bytes)), EncryptionUtility::FileKey()).value();
        }));
        writing.Add(Milliseconds([&] { Files::Write(Files::DataFolder() + "/large.data", bytes); }));
    }
    before.Load();
    Report("serialising and encrypting 100 floors, 600 slots, 200 songs, median", preparing.Median(), "ms", AtMost(3));
    Report(fmt::format("then writing its {} kB through to the disk", bytes.size() / 1000), writing.Median(), "ms");
}

// Start-up reads every floor and slot of the file into the player's lists.
void MeasureLargeSave() {
    constexpr int kFloors = 10'000;
    GoToLobby();
    LocalGameData before, record;
    before.Save();
    GrowPlayer(kFloors);
    record.Save();
    const std::string text = record.ToJson();
    const double reading = Milliseconds([&] { LocalGameData::FromJson(text).value().Load(); });
    before.Load();
    Report(fmt::format("reading a save of {} floors and {} slots into the player", kFloors, kFloors * 6), reading, "ms",
           AtMost(1500));
}

const Measurement kLoading{"Loading", MeasureLoading};
const Measurement kLargeSave{"LargeSave", MeasureLargeSave};
const Measurement kSaving{"Saving", MeasureSaving};
const Measurement kLobbyStart{"LobbyStart", MeasureLobbyStart};

} // namespace
} // namespace bench
