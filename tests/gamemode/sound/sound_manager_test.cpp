/*
 * Runs SoundManager against fake audio devices and checks what reaches the device or what the
 * manager's sources then hold. Each test goes through StartSound, which initialises the one shared
 * instance, and a test that needs a special device installs it before that call. The first tests
 * cover plain playback: volumes, channels, cached samples, fades and song previews. The later ones
 * start a slow device, let the probe find how many native voices keep up, and then play through
 * those voices.
 */
#include "gamemode/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "data/csv/csv_data_manager.h"
#include "data/options/option_data_manager.h"
#include "engine/base/time.h"
#include "support/frames.h"

namespace KVRT {
namespace {

using testing::HasSubstr;

constexpr FXSound kNote = FXSound::G4Sharp_8;

FakeAudioDevice& Device() {
    return AudioDevice::As();
}

SoundManager& StartSound() {
    SoundManager::Instance().Initialize();
    return SoundManager::Instance();
}

// Plays only the first few of the voices that it is asked for between two silences.
class WeakDevice : public FakeAudioDevice {
public:
    // Each request still goes to the base device and gets an id. Voices that have ended are then
    // struck off the list, and the new one counts only if there is room. With workingVoices at 8,
    // a ninth voice started while eight still play is paused, so it stands still although its id
    // looks like any other.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options) override {
        const VoiceId voice = FakeAudioDevice::Play(std::move(clip), options);
        std::erase_if(_running, [&](VoiceId id) { return !IsPlaying(id); });
        if (std::ssize(_running) < workingVoices) {
            _running.push_back(voice);
        } else {
            SetPaused(voice, true);
        }
        return voice;
    }

    // At zero each voice would be paused, so a test has to set this before it plays anything.
    int workingVoices = 0;

private:
    std::vector<VoiceId> _running;
};

// The limits are set before StartSound, so that whatever the manager reads or plays while it
// initialises already meets them.
SoundManager& StartSlowDevice(int workingVoices) {
    auto& device = AudioDevice::Install<WeakDevice>();
    device.info.lowLatency = false;
    device.workingVoices = workingVoices;
    return StartSound();
}

// Runs the voice analysis to its end and answers the progress shares it reported, in order. The
// list is shared with the handler because the handler stays attached to the manager after this
// returns; a reference to a local would dangle.
std::vector<float> Probe(SoundManager& sound) {
    const auto progress = std::make_shared<std::vector<float>>();
    sound.OnAnalyzeProgress.Add([progress](float share) { progress->push_back(share); });
    sound.StartAnalyzeAudioTrack();
    EXPECT_TRUE(test::RunUntil([&] { return sound.CompleteAnalyze(); }));
    // A few more frames, so that a report sent after completion would be in the answer too.
    test::RunFrames(3);
    return *progress;
}

// 100 samples a second on one channel, so 10 seconds is 1,000 zeros: tiny to make, yet long enough
// to hold a voice.
void LoadSilence(SoundManager& sound, FXSound id, int seconds) {
    sound.LoadNativeAudio(
        id, std::make_shared<AudioClip>(FXSoundName(id), 100, 1, std::vector<std::int16_t>(100 * seconds)));
}

// The start's effects go to the device together, which decodes them side by side: one by one, as they loaded, they
// held up the title for a tenth of a second.
TEST(SoundManager, TheDefaultSoundsAreHandedToTheDeviceTogether) {
    // Counts only and does not call the base, so a clip prepared by itself shows up apart from one
    // handed over in a batch.
    struct Counting : FakeAudioDevice {
        void Prepare(const AudioClip&) override { ++alone; }
        void PrepareAll(std::span<const std::shared_ptr<AudioClip>> clips) override {
            ++batches;
            together += int(clips.size());
        }
        int alone = 0, batches = 0, together = 0;
    };
    auto& device = AudioDevice::Install<Counting>();
    StartSound().LoadDefaultSound();
    EXPECT_EQ(device.alone, 0);
    EXPECT_EQ(device.batches, 1);
    // Both ends are markers and not sounds: markers at 10 and 15 would enclose 11 to 14, which is
    // 15 - 10 - 1 = 4.
    EXPECT_EQ(device.together, int(FXSound::EffectSoundMax) - int(FXSound::EffectSoundStart) - 1);
}

TEST(SoundManager, EffectsTakeTheOptionsVolumeAndSamplesScaleTheirs) {
    auto& sound = StartSound();
    OptionDataManager::Instance().SetEffectVloume(0.6f);
    OptionDataManager::Instance().SetNoteVolume(0.8f);
    // None, the two markers and a number outside the enum must be ignored; the count of three
    // below would show any that got through.
    for (const FXSound silent : {FXSound::None, FXSound::EffectSoundStart, FXSound::EffectSoundMax, FXSound(9999)}) {
        sound.Play(silent);
    }
    // The effect comes out at the option's 0.6 and not at the 0.3 passed here, while the notes
    // below do scale with their argument.
    sound.Play(FXSound::Btn_Click, 0.3f);
    sound.Play(kNote, 1, false, InstrumentType::PIANO);
    sound.Play(kNote, 0.5f, false, InstrumentType::PIANO);

    const auto& played = Device().played;
    ASSERT_EQ(played.size(), 3u);
    EXPECT_FLOAT_EQ(played[0].options.volume, 0.6f);
    EXPECT_FLOAT_EQ(played[2].options.volume, played[1].options.volume / 2);
    EXPECT_LE(played[1].options.volume, 0.8f);
    EXPECT_FALSE(sound.UseNativeSound());
}

TEST(SoundManager, MusicAndLoopsHaveTheirOwnChannels) {
    auto& sound = StartSound();
    sound.Play(FXSound::ResultBGM, 1, true);
    // Takes the music channel over from the result music, while the loop after it goes to a
    // channel of its own.
    sound.Play(FXSound::Default_BGM, 1, true);
    sound.Play(FXSound::UFOAppear, 1, true);
    EXPECT_EQ(sound.BGMSound()->Clip()->Name(), "SE_DefaultBGM");
    EXPECT_EQ(sound.EffectSoundLoop()->Clip()->Name(), "SE_UFOIdle");

    sound.ClearAudioSource(sound.EffectSoundLoop());
    EXPECT_FALSE(sound.EffectSoundLoop()->IsPlaying());
    EXPECT_TRUE(sound.BGMSound()->IsPlaying());
    sound.StopSound();
    EXPECT_FALSE(sound.BGMSound()->IsPlaying());
}

TEST(SoundManager, ASampleKeepsItsInstrumentUntilUnloaded) {
    auto& sound = StartSound();
    sound.LoadFxSound(kNote, InstrumentType::CLASSIC_GUITAR);
    // Asks for the piano but gets the guitar: a loaded sample is found by its sound alone, and the
    // instrument counts only when it has to be loaded.
    EXPECT_THAT(sound.GetAudioClip(kNote, InstrumentType::PIANO)->Address(), HasSubstr("ClassicGuitar/G#4 111-120"));
    sound.UnLoadFxSound(kNote);
    EXPECT_THAT(sound.GetAudioClip(kNote, InstrumentType::PIANO)->Address(), HasSubstr("Piano/G#4 111-120"));
}

TEST(SoundManager, FadesRunWhileTheGameIsPaused) {
    auto& sound = StartSound();
    OptionDataManager::Instance().SetEffectVloume(0.5f);
    // A fade that went by scaled time would stay at zero volume and never call back.
    Time::SetScale(0);
    bool done = false;
    sound.FadeSound(sound.PreviewBGM(), true, 1, 0.5f, [&] { done = true; });
    test::RunSeconds(0.4);
    // 0.4 s in, the source is still silent; by 1.6 s it has reached the effect volume and
    // reported.
    EXPECT_EQ(sound.PreviewBGM()->Volume(), 0);
    test::RunSeconds(1.2);
    EXPECT_EQ(sound.PreviewBGM()->Volume(), 0.5f);
    EXPECT_TRUE(done);
}

TEST(SoundManager, APreviewFollowsTheMusicVolume) {
    CSVDataManager::Instance().LoadSyncCSVData();
    auto& sound = StartSound();
    // The preview takes the effect volume. At zero it must still run, only unheard, so playing and
    // volume are checked apart.
    for (const float volume : {0.5f, 0.f}) {
        OptionDataManager::Instance().SetEffectVloume(volume);
        sound.PlayPrevMusic(1, false, true);
        ASSERT_TRUE(test::RunUntil([&] { return sound.PreviewBGM()->IsPlaying(); }));
        EXPECT_EQ(sound.PreviewBGM()->Volume(), volume);
        // Stops it, so that the next round's wait cannot be met by this round's preview.
        sound.StopPrevMusic();
    }
}

TEST(SoundManager, OnlyThePreviewAskedForLastPlays) {
    CSVDataManager::Instance().LoadSyncCSVData();
    auto& sound = StartSound();
    std::vector<float> lengths;
    const Action<float> note = [&](float length) { lengths.push_back(length); };
    // There is no such song, so its callback must not add a length.
    sound.PlayPrevMusic(9999, false, false, note);
    sound.PlayPrevMusic(1, false, true, note);
    test::RunFrames(3);
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_GT(lengths[0], 1);

    sound.PlayPrevMusic(2, false, true, note);
    sound.PlayPrevMusic(1, false, true, note); // cached, so it overtakes the other
    // The second length is there before a frame has run, so the cached preview answered at once.
    // The frames that follow give song 2 time to finish loading, and it must not replace song 1.
    EXPECT_EQ(lengths.size(), 2u);
    test::RunFrames(3);
    EXPECT_EQ(sound.PreviewBGM()->Clip()->Name(), "twinkle_star_prev");

    sound.PlayPrevMusic(2, false, true, note);
    // Stopping also cancels a request still under way: it neither plays nor calls back afterwards.
    sound.StopPrevMusic();
    test::RunFrames(3);
    EXPECT_FALSE(sound.PreviewBGM()->IsPlaying());
    EXPECT_EQ(lengths.size(), 2u);
}

// A player who listens down the song list would else keep every preview heard.
TEST(SoundManager, OnlyAFewPreviewsAreKept) {
    CSVDataManager::Instance().LoadSyncCSVData();
    auto& sound = StartSound();
    // Weak, so that the test itself does not keep the clip alive.
    std::weak_ptr<const AudioClip> first;
    for (int song = 1; song <= 6; ++song) {
        sound.PlayPrevMusic(song, false, false, [](float) {});
        test::RunFrames(3);
        ASSERT_TRUE(sound.PreviewBGM()->Clip()) << song;
        if (song == 1) first = sound.PreviewBGM()->Clip();
    }
    sound.StopPrevMusic();
    test::RunFrames(3);
    EXPECT_TRUE(first.expired());
}

TEST(SoundProbe, MarksTheVoicesThatKeepUp) {
    auto& sound = StartSlowDevice(8);
    // Two reports are enough here: the probe ends at a quarter of its range once the device has
    // proved good.
    EXPECT_THAT(Probe(sound), testing::ElementsAre(testing::FloatEq(0.25f / 30), 0.25f));
    EXPECT_TRUE(sound.UseNativeSound());
    // All 15 entries stay in the table, though only 8 of them count as real voices.
    EXPECT_EQ(sound.Voices().Entries().size(), 15u);
    EXPECT_EQ(sound.Voices().GetRealNativeAudioTrackMaxCount(), 8);
}

TEST(SoundProbe, GivesUpOnADeviceWithTooFewVoices) {
    auto& sound = StartSlowDevice(5);
    // With five voices the probe goes through all its rounds before it gives up, and native sound
    // stays off.
    EXPECT_EQ(std::ssize(Probe(sound)), sound.ANALYZE_COUNT_MAX + 1);
    EXPECT_FALSE(sound.UseNativeSound());
}

TEST(NativeVoices, AShortageDropsBassAndStealsTheOldestForTheRest) {
    auto& sound = StartSlowDevice(6);
    Probe(sound);
    // Lists the sounds in the order of the entries, so a position in the result tells which voice
    // was reused.
    const auto playing = [&] {
        std::vector<FXSound> sounds;
        for (const auto& voice : sound.Voices().Entries()) {
            if (voice.isPlaying) sounds.push_back(voice.soundType);
        }
        return sounds;
    };
    using enum FXSound;
    // Ten seconds outlast the whole test, while C0 lasts one and so frees its voice in the middle.
    for (const FXSound id : {kNote, G0, E1_1}) LoadSilence(sound, id, 10);
    LoadSilence(sound, C0, 1);
    for (const FXSound id : {kNote, kNote, kNote, C0, kNote, kNote}) {
        sound.PlayNativeAudio(id, 1);
        // A frame between the notes makes the first one clearly the oldest.
        test::RunFrames();
    }

    // All six voices are busy. G0 is dropped, while E1_1 takes the first entry, which holds the
    // oldest note.
    sound.PlayNativeAudio(G0, 1);
    sound.PlayNativeAudio(E1_1, 1);
    EXPECT_EQ(playing(), (std::vector{E1_1, kNote, kNote, C0, kNote, kNote}));

    // C0 has now run out, so G0, dropped before, finds the fourth entry free and steals nothing.
    test::RunSeconds(1);
    OptionDataManager::Instance().SetNoteVolume(0);
    sound.PlayNativeAudio(G0, 1);
    EXPECT_EQ(playing(), (std::vector{E1_1, kNote, kNote, G0, kNote, kNote}));
    // A note volume of zero reaches the voice as a tiny value above zero.
    EXPECT_EQ(sound.Voices().Entries()[3].playOptions.volume, 0.0001f);

    sound.InitPlayFlag();
    sound.RemoveNativeAudio(kNote);
    // The flags were cleared and the sample removed, so this finds nothing to play and must not
    // claim a voice.
    sound.PlayNativeAudio(kNote, 1);
    EXPECT_TRUE(playing().empty());
}

} // namespace
} // namespace KVRT
