// A change of volume just before a song must never leave the song silent.

#include <cmath>

#include "data/options/option_data_manager.h"
#include "gamemode/play/song_fixture.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/lobby_support.h"

namespace test {
namespace {

float PeakOf(const std::vector<float>& mix) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

struct VolumeCase {
    const char* name;
    bool closeFirst; // the options are closed before the song is chosen, or left open
    bool preview;    // a song's preview sounds as the song is chosen
};

class SongAfterAVolumeChange : public SongTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(SongAfterAVolumeChange, SoundsItsNotes) {
    const VolumeCase& when = GetParam();
    TapAndSettle("Options");
    TapAndSettle("Sound");
    Drag(FindShown("EffectVolume"), {0, 0});
    ASSERT_NEAR(OptionDataManager::Instance().EffectVloume(), 0.5f, 0.1f);
    if (when.closeFirst) Tap(FindShown("Close"));
    if (when.preview) SoundManager::Instance().PlayPrevMusic(kPianoSong, false, true);
    RunFrames();

    Enter(kPianoSong);
    Start();
    auto& device = AudioDevice::As();
    device.capture = true;
    device.captured.clear();
    PlayNotes(8);
    EXPECT_GT(PeakOf(device.captured), 0.02f) << "the notes were struck in silence";
    EXPECT_FALSE(SamplesPlayed().empty());
}

INSTANTIATE_TEST_SUITE_P(All, SongAfterAVolumeChange,
                         testing::Values(VolumeCase{"ClosedAtOnce", true, false}, VolumeCase{"LeftOpen", false, false},
                                         VolumeCase{"WithAPreview", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace test
