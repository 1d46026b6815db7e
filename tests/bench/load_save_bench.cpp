// Loading a song, and saving a long-time player.

#include "bench/figures.h"
#include "bench/game.h"
#include "data/queries/music_queries.h"
#include "data/save/encryption_utility.h"
#include "data/save/local_game_data.h"
#include "data/state/data_manager.h"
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

// From leaving a song to a lobby that takes touches: building the scene and its popups, and its start sequence.
void MeasureLobbyStart() {
    constexpr int kTrips = 5, kFrameLimit = 60 * 60;
    Samples total, slowest;
    for (int trip = 0; trip < kTrips; ++trip) {
        GoToLobby();
        StartLoading(1);
        AwaitSong();
        PlayExit::ToLobby();
        double sum = 0, worst = 0;
        for (int frame = 0; Scenes::ActiveName() != "Lobby" || !IsPressable("Songs"); ++frame) {
            if (frame == kFrameLimit) throw std::runtime_error("the lobby never took touches");
            const double start = ProcessorMilliseconds();
            test::RunFrames(1);
            const double spent = ProcessorMilliseconds() - start;
            sum += spent;
            worst = std::max(worst, spent);
        }
        total.Add(sum);
        slowest.Add(worst);
    }
    Report(fmt::format("lobby start, from leaving a song to taking touches, median of {}", total.Count()),
           total.Median(), "ms", AtMost(1000));
    Report("its slowest frame, median", slowest.Median(), "ms");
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
            bytes = EncryptionUtility::EncryptData(record.ToJson(), EncryptType::File).value();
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
