/*
 * Checks sound by its samples: a clip of constant level makes the mixed output a plain number that
 * can be worked out by hand. The fixture turns on capture at a fake device, and its tests play
 * clips through a source, run frames and read what was captured. Two other tests install a device
 * of their own, to follow playback time and to compare a streamed clip with its decoded copy.
 */
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/native_audio.h"
#include "support/frames.h"

namespace engine {
namespace {

using namespace std::string_literals;

std::shared_ptr<AudioClip> Steady(float level, float seconds, int rate = AudioDevice::kRate) {
    return std::make_shared<AudioClip>("steady", rate, 1,
                                       std::vector(size_t(rate * seconds), std::int16_t(level * INT16_MAX)));
}

class Sound : public testing::Test {
protected:
    Sound() { device.capture = true; }

    // Reads the last captured sample, so it gives the level at the end of the run, not a peak on
    // the way. Rounding to thousandths hides 16-bit and float error, which lets the tests compare
    // exactly.
    float LevelAfter(double seconds) {
        test::RunSeconds(seconds);
        return std::round(device.captured.back() * 1000) / 1000;
    }

    FakeAudioDevice& device = AudioDevice::As();
    AudioSource& source = Node::Create("Sound").Add<AudioSource>();
};

TEST_F(Sound, OneShotsOverlapUnderTheSourceAndItsGroup) {
    source.SetOutputGroup(
        AudioMixer(R"({"groups": [{"name": "Master", "volume": 0.5}]})").FindMatchingGroups("Master")[0]);
    source.PlayOneShot(Steady(0.4f, 0.2f));
    source.PlayOneShot(Steady(0.4f, 0.5f, 22050), 0.5f);
    // 0.4 * 0.5 from the first shot plus 0.4 * 0.5 * 0.5 from the second, which has a volume of
    // its own.
    EXPECT_EQ(LevelAfter(0.1), 0.3f);
    source.SetVolume(0.5f);
    EXPECT_EQ(LevelAfter(0.05), 0.15f);
    // At 0.45 s the first shot is over and the second leaves 0.4 * 0.5 * 0.5 * 0.5. It lasts its
    // full 0.5 s whatever its sample rate.
    EXPECT_EQ(LevelAfter(0.3), 0.05f);
    EXPECT_EQ(LevelAfter(0.1), 0);
    EXPECT_FALSE(source.IsPlaying());
}

// Held by their ended voices until the next play, a song's last samples stood beside the next song's, decoded anew.
TEST_F(Sound, AClipThatEndedGoesWithinAFrameWithoutAnotherPlay) {
    auto clip = Steady(0.4f, 0.1f);
    const std::weak_ptr<AudioClip> played = clip;
    // Moved in, so that the test itself owns nothing and the weak pointer shows when the engine
    // lets go.
    source.PlayOneShot(std::move(clip));
    test::RunSeconds(0.05);
    EXPECT_FALSE(played.expired()) << "gone while it played";
    test::RunSeconds(0.1);
    EXPECT_TRUE(played.expired()) << "held once it ended";
}

TEST_F(Sound, ALoopIsReplacedByTheNextAndEndsWithItsSourceButNotItsClone) {
    source.SetLoop(true);
    for (const float level : {0.5f, 0.25f}) {
        source.SetClip(Steady(level, 0.1f));
        source.Play();
        // By 0.35 s the 0.1 s clip has wrapped three times. The second round gives 0.25 and not
        // 0.75, so the new loop took the old one's place.
        EXPECT_EQ(LevelAfter(0.35), level);
    }
    source.GetNode().Clone().DestroyNow();
    EXPECT_EQ(LevelAfter(0.1), 0.25f);
    source.GetNode().DestroyNow();
    EXPECT_EQ(LevelAfter(0.1), 0);
}

TEST_F(Sound, ALoudChordIsLimitedAndAStopDoesNotClick) {
    // Four notes of 0.15 under a gain of 6 add up to 3.6, so the limiter has to hold the peak near
    // 0.95.
    device.SetOutputGain(6);
    for (int note = 0; note < 4; ++note) source.PlayOneShot(Steady(0.15f, 1));
    test::RunFrames();
    source.Stop();
    EXPECT_EQ(LevelAfter(0.1), 0);
    EXPECT_NEAR(std::ranges::max(device.captured), 0.95f, 0.05f);
    // The two sides alternate, so the sample two places back is the same side's previous one. A
    // stop that cut straight to zero would show as a larger step.
    for (size_t i = 2; i < device.captured.size(); ++i) ASSERT_NEAR(device.captured[i], device.captured[i - 2], 0.02f);
}

TEST_F(Sound, AnOutputGainBeyondReasonNeverSendsAnythingButFiniteSamples) {
    for (const float gain : {1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        device.SetOutputGain(gain);
        source.PlayOneShot(Steady(0.5f, 0.1f));
        test::RunSeconds(0.2);
    }
    device.SetOutputGain(1);
    test::RunSeconds(2);
    source.PlayOneShot(Steady(0.25f, 0.5f));
    EXPECT_EQ(LevelAfter(0.3), 0.25f); // the limiter has recovered
    // NaN fails this too, since comparing it gives false.
    EXPECT_TRUE(std::ranges::all_of(device.captured, [](float sample) { return std::abs(sample) <= 1; }));
}

TEST(NativeAudio, VoicesKeepTimeWithoutAnyHardware) {
    AudioDevice::Install<AudioDevice>();
    NativeAudio::Initialize({.voiceCount = 2});
    // Index 2 is past the two voices. It still yields an object, but playing on it has no effect
    // and its time stays 0.
    const auto first = NativeAudio::Source(0), second = NativeAudio::Source(1), none = NativeAudio::Source(2);
    for (const auto& voice : {first, second, none}) voice.Play(NativeAudio::Load(Steady(1, 1)));
    test::RunSeconds(0.2);
    first.SetPlaybackTime(0);
    test::RunSeconds(0.5);
    first.Pause();
    Application::SetPaused(true);
    AudioDevice::Instance().Pass(5);
    EXPECT_NEAR(second.PlaybackTime(), 0.7f, 0.001f);

    Application::SetPaused(false);
    test::RunSeconds(1);
    EXPECT_NEAR(first.PlaybackTime(), 0.5f, 0.001f);
    // 0.7 + 1 would run past the one-second clip, so the time stays at the clip's end.
    EXPECT_EQ(second.PlaybackTime(), 1);
    EXPECT_EQ(none.PlaybackTime(), 0);
    second.Stop();
    EXPECT_EQ(second.PlaybackTime(), 0);
}

TEST_F(Sound, StreamedMusicSoundsAsItWouldDecodedWhole) {
    const auto music = Assets::Load<AudioClip>("AssetBundle/Dynamic/Sound/EffectSound/SE_ResultBGM.ogg");
    ASSERT_TRUE(music && music->IsStreamed());
    const auto whole = std::make_shared<AudioClip>("whole", music->Format().rate, 2, music->Samples());

    // From the start, and from shortly before the end round to the start again.
    for (const float offset : {0.f, music->Length() - 0.5f}) {
        // A new device for each mix starts with an empty capture, so the two recordings line up
        // and can be compared sample by sample.
        const auto mixOf = [&](std::shared_ptr<AudioClip> clip) {
            auto& fresh = AudioDevice::Install<FakeAudioDevice>();
            fresh.capture = true;
            fresh.Play(std::move(clip), {.offsetSeconds = offset, .loop = true});
            test::RunSeconds(1);
            return fresh.captured;
        };
        const auto streamed = mixOf(music);
        // Keeps two silent recordings from passing as equal.
        EXPECT_GT(std::ranges::max(streamed), 0.01f);
        EXPECT_TRUE(streamed == mixOf(whole)) << "from " << offset << " s";
    }
}

TEST(AudioClip, DecodesAFile) {
    // Stereo at 8000 Hz; one frame, with the left side at its lowest.
    const AudioClip clip("Sound/Tick.wav",
                         "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x40\x1f\0\0\0\x7d\0\0\x04\0\x10\0"
                         "data\x04\0\0\0\0\x80\0\0"s);
    EXPECT_EQ(clip.Name(), "Tick");
    EXPECT_FLOAT_EQ(clip.Length(), 1.f / 8000);
    // The lowest 16-bit value, -32768, comes out as -32767, so both signs have the same range.
    EXPECT_EQ(clip.Samples(), (std::vector<std::int16_t>{-INT16_MAX, 0}));
}

} // namespace
} // namespace engine
