#include "engine/platform/sound_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/files.h"

namespace engine {
namespace {

void ExpectAlike(const SoundFormat& read, const SoundFormat& decoded, const std::string& what) {
    EXPECT_EQ(read.rate, decoded.rate) << what;
    EXPECT_EQ(read.channels, decoded.channels) << what;
    EXPECT_EQ(read.frames, decoded.frames) << what;
}

std::string Shipped(const char* name) {
    return Files::Read(Files::ContentFolder() / "AssetBundle/Dynamic/Sound" / name).value();
}

TEST(SoundFormat, EveryShippedSoundReadsAsTheDecoderReadsIt) {
    int sounds = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Files::ContentFolder() / "AssetBundle/Dynamic/Sound")) {
        if (entry.path().extension() != ".ogg") continue;
        const std::string bytes = Files::Read(entry.path()).value();
        ExpectAlike(ReadSoundFormat(bytes), ReadSoundFormatByDecoder(bytes), entry.path().filename());
        ++sounds;
    }
    EXPECT_GT(sounds, 100);
}

TEST(SoundFormat, ADamagedFileReadsAsTheDecoderReadsIt) {
    const std::string whole = Shipped("EffectSound/SE_ResultBGM.ogg");
    const auto lastPage = whole.rfind("OggS");
    ASSERT_NE(lastPage, std::string::npos);
    std::string badChecksum = whole;
    badChecksum[lastPage + 22] ^= 1;
    const std::pair<const char*, std::string> cases[] = {
        {"cut inside its last page", whole.substr(0, whole.size() - 10)},
        {"cut in the middle", whole.substr(0, whole.size() / 2)},
        {"a page's start after its end", whole + "OggS"},
        {"its last page's checksum wrong", badChecksum},
    };
    for (const auto& [what, bytes] : cases) ExpectAlike(ReadSoundFormat(bytes), ReadSoundFormatByDecoder(bytes), what);
    EXPECT_LT(ReadSoundFormat(whole.substr(0, whole.size() / 2)).frames, ReadSoundFormat(whole).frames);
}

TEST(SoundFormat, MoreThanTwoChannelsAreRefused) {
    std::string bytes = Shipped("EffectSound/SE_ResultBGM.ogg");
    const auto header = bytes.find("\x01vorbis");
    ASSERT_NE(header, std::string::npos);
    bytes[header + 11] = 3;
    EXPECT_THROW(ReadSoundFormat(bytes), std::runtime_error);
}

} // namespace
} // namespace engine
