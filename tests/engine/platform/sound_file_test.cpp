/*
 * Compares two ways of learning a sound's rate, channels and length: a quick reader of the file's
 * bytes and the full decoder, which serves as the measure. Both results are turned into text,
 * refusals included, so that one comparison covers good and damaged files alike. The samples are
 * the game's own shipped sounds, some of them altered in memory.
 */
#include "engine/platform/sound_file.h"

#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/files.h"

#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

// The format as text, or the reason it is refused.
template <class Read>
std::string Said(Read read, const std::string& bytes) {
    // A refusal becomes its message, so two readers agree only if they also refuse for the same
    // reason.
    try {
        const SoundFormat format = read(bytes);
        return fmt::format("{} Hz, {} channels, {} frames", format.rate, format.channels, format.frames);
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The sound library keeps a little of a file it gives up on half read: that is its own, not this game's.
std::string SaidByDecoderOfACutFile(const std::string& bytes) {
#if __has_feature(address_sanitizer)
    // It must have a name to live until the return, and so cover the decoder's call.
    __lsan::ScopedDisabler itsOwn;
#endif
    return Said(ReadSoundFormatByDecoder, bytes);
}

void ExpectAlike(const std::string& bytes, const std::string& what) {
    EXPECT_EQ(Said(ReadSoundFormat, bytes), Said(ReadSoundFormatByDecoder, bytes)) << what;
}

std::string Shipped(const char* name) {
    // A missing file throws here and fails the test, instead of passing on as an empty sound.
    return Files::Read(Files::ContentFolder() / "AssetBundle/Dynamic/Sound" / name).value();
}

TEST(SoundFormat, EveryShippedSoundReadsAsTheDecoderReadsIt) {
    int sounds = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Files::ContentFolder() / "AssetBundle/Dynamic/Sound")) {
        if (entry.path().extension() != ".ogg") continue;
        const std::string bytes = Files::Read(entry.path()).value();
        ExpectAlike(bytes, entry.path().filename());
        ++sounds;
    }
    // Without this, a folder with no sounds in it would pass, having compared nothing.
    EXPECT_GT(sounds, 100);
}

// Only its first page and its last are read: the decoder, which would need the pages between, is not opened.
TEST(SoundFormat, AnOggFileIsReadFromItsFirstAndLastPages) {
    const std::string whole = Shipped("EffectSound/SE_ResultBGM.ogg");
    // An Ogg page has a header of 27 bytes, whose last counts the segments, then one length byte
    // for each, then the data. With one segment of 30 bytes that makes 27 + 1 + 30 = 58. The casts
    // keep lengths above 127 from turning negative.
    const std::size_t firstPageSize = 27 + std::uint8_t(whole[26]) + std::uint8_t(whole[27]);
    ASSERT_EQ(whole[26], 1) << "one segment in the first page";
    const std::string ends = whole.substr(0, firstPageSize) + whole.substr(whole.rfind("OggS"));
    EXPECT_EQ(Said(ReadSoundFormat, ends), Said(ReadSoundFormatByDecoder, whole));
    // The decoder must say something else of the same bytes, or the line above would not show that
    // the quick reader did without it.
    EXPECT_NE(SaidByDecoderOfACutFile(ends), Said(ReadSoundFormatByDecoder, whole));
}

TEST(SoundFormat, ADamagedFileReadsAsTheDecoderReadsIt) {
    const std::string whole = Shipped("EffectSound/SE_ResultBGM.ogg");
    const auto lastPage = whole.rfind("OggS");
    ASSERT_NE(lastPage, std::string::npos);
    std::string badChecksum = whole;
    // The checksum starts 22 bytes into a page's header; flipping one bit is sure to make it
    // differ.
    badChecksum[lastPage + 22] ^= 1;
    const std::pair<const char*, std::string> cases[] = {
        {"cut inside its last page", whole.substr(0, whole.size() - 10)},
        {"cut in the middle", whole.substr(0, whole.size() / 2)},
        {"a page's start after its end", whole + "OggS"},
        {"its last page's checksum wrong", badChecksum},
    };
    // Whether a damaged file is read or refused is left open here: the two readers need only
    // agree.
    for (const auto& [what, bytes] : cases) ExpectAlike(bytes, what);
}

TEST(SoundFormat, MoreThanTwoChannelsAreRefused) {
    std::string bytes = Shipped("EffectSound/SE_ResultBGM.ogg");
    const auto header = bytes.find("\x01vorbis");
    ASSERT_NE(header, std::string::npos);
    // The channel count follows the 7 bytes of the mark and 4 of the version, hence 11.
    bytes[header + 11] = 3;
    EXPECT_THROW(ReadSoundFormat(bytes), std::runtime_error);
}

} // namespace
} // namespace engine
