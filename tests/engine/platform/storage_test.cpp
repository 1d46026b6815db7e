#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>

#include "engine/app/application.h"
#include "engine/platform/crypto.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "support/log_capture.h"

namespace engine {
namespace {

std::string InData(const std::string& name) {
    return Files::DataFolder() + "/" + name;
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const std::string bytes("a\0b", 3), path = InData("deep/folder/file");
    ASSERT_TRUE(Files::Write(path, bytes));
    Files::CreateFolder(path + ".new");
    EXPECT_FALSE(Files::Write(path, "other"));
    EXPECT_EQ(Files::Read(path), bytes);
    EXPECT_FALSE(Files::Read(InData("deep")));
    EXPECT_FALSE(Files::Read(InData("missing")));
}

// A frame hands its save to the writer at its end, and an ordinary thread just woken may be run first on the core of
// the thread that woke it: a frame loop without real time then waited out the whole save, some 12 ms of a 1000-floor
// tower's. The writer asks never to take a core that way.
TEST(FileWriter, MakesAndWritesOnAThreadThatNeverTakesTheCoreOfTheOneThatWokeIt) {
    int policy = -1;
    FileWriter::Write(InData("made"), FileWriter::Make([&policy](std::string) {
                          policy = sched_getscheduler(0);
                          return std::optional<std::string>("made");
                      }),
                      {});
    FileWriter::Finish();
    EXPECT_EQ(policy, SCHED_BATCH);
    EXPECT_EQ(Files::Read(InData("made")), "made");
}

// Writes asked for faster than the disk takes them: each file ends with its last bytes, and a write replaced before
// it began neither makes its bytes nor hears its end.
TEST(FileWriter, WritesAskedForFasterThanTheDiskTakesThemLeaveEachFileItsLastBytes) {
    std::atomic<int> made = 0;
    std::vector<std::string> ended;
    for (int write = 0; write < 200; ++write) {
        const std::string bytes = std::to_string(write);
        FileWriter::Write(InData(write % 2 ? "odd" : "even"), FileWriter::Make([bytes, &made](std::string) {
                              ++made;
                              return std::optional(bytes);
                          }),
                          [bytes, &ended](std::error_code error) {
                              EXPECT_FALSE(error) << bytes;
                              ended.push_back(bytes);
                          });
        if (write % 10 == 0) FileWriter::Collect();
    }
    FileWriter::Finish();
    EXPECT_EQ(Files::Read(InData("even")), "198");
    EXPECT_EQ(Files::Read(InData("odd")), "199");
    EXPECT_EQ(int(ended.size()), made.load());
    EXPECT_LT(made.load(), 200);
    EXPECT_THAT(ended, testing::IsSupersetOf({"198", "199"}));
}

// A write takes the room of the last one's bytes, so that a large file written again takes no fresh pages; a room far
// larger than its write needed, as a tall tower's save leaves a new game's, is given back.
TEST(FileWriter, EachWriteTakesTheLastOnesRoomUnlessThatWasFarLargerThanItNeeded) {
    constexpr std::size_t kLarge = 4 << 20, kSmall = 1024;
    std::vector<std::size_t> rooms;
    for (const std::size_t size : {kLarge, kLarge, kSmall, kSmall}) {
        FileWriter::Write(InData("room"), FileWriter::Make([size, &rooms](std::string room) {
                              rooms.push_back(room.capacity());
                              room.assign(size, 'x');
                              return std::optional(std::move(room));
                          }),
                          {});
        FileWriter::Finish();
    }
    ASSERT_EQ(rooms.size(), 4u);
    EXPECT_GE(rooms[1], kLarge) << "the second large write has the first one's room";
    EXPECT_GE(rooms[2], kLarge);
    EXPECT_LT(rooms[3], kLarge / 2) << "the small write gave back the large room it had taken";
    EXPECT_EQ(Files::Read(InData("room"))->size(), kSmall);
}

TEST(Preferences, ComeBackWithTheirTypesAfterGoingToTheBackground) {
    auto& written = Preferences::Install<FilePreferences>(InData("preferences"));
    written.SetInt("count", -3);
    written.SetFloat("whole", 1);
    written.SetFloat("volume", 0.1f);
    written.SetString("empty", "");
    written.SetString("not UTF-8", "\xff");
    written.SetInt("gone", 1);
    written.DeleteKey("gone");
    Application::SetPaused(true);

    const FilePreferences read(InData("preferences"));
    EXPECT_EQ(read.GetInt("count"), -3);
    EXPECT_EQ(read.GetFloat("whole"), 1);
    EXPECT_EQ(read.GetFloat("volume"), 0.1f);
    EXPECT_EQ(read.GetInt("whole", 7), 7);
    EXPECT_TRUE(read.HasKey("empty"));
    EXPECT_FALSE(read.HasKey("gone"));
}

TEST(Preferences, ADamagedFileMeansDefaults) {
    for (const char* text : {"", "{\"count\": 1", "[1]", "{\"count\": [1]}"}) {
        Files::Write(InData("preferences"), text);
        EXPECT_EQ(FilePreferences(InData("preferences")).GetInt("count", 5), 5) << text;
    }
}

TEST(Settings, TheDataFolderOverridesSingleKeys) {
    Files::Write(InData("settings.json"), R"({"debugConsole": true, "extra": {"depth": 2}})");
    EXPECT_TRUE(Settings::Get("debugConsole", false));
    EXPECT_EQ(Settings::Get("extra/depth", 0), 2);
    EXPECT_EQ(Settings::Get("extra/missing", 9), 9);
    EXPECT_GE(Application::Version(), "1.7.0");
}

TEST(Settings, AValueOfTheWrongTypeOrOutOfRangeFallsBackToTheShippedOneWithOneWarning) {
    Files::Write(InData("settings.json"),
                 R"({"version": 17, "debugConsole": "yes", "outputGain": 1e308, "identifier": "mine"})");
    EXPECT_EQ(Settings::Text("version"), "1.7.0");
    EXPECT_EQ(Settings::Text("version"), "1.7.0");
    EXPECT_FALSE(Settings::Get("debugConsole", true));
    EXPECT_EQ(Settings::Get("outputGain", 1.f, 0.f, 8.f), 2.6f);
    EXPECT_EQ(Settings::Get("outputGain", 1.f), 2.6f);
    EXPECT_EQ(Settings::Get("identifier", 3), 3);
    EXPECT_EQ(Settings::Text("identifier"), "mine");

    std::vector<std::string> warnings;
    for (const auto& line : test::LoggedLines()) {
        if (line.find("The setting") != std::string::npos) warnings.push_back(line);
    }
    ASSERT_EQ(warnings.size(), 4u) << fmt::format("{}", fmt::join(warnings, "\n"));
    EXPECT_THAT(warnings[0], testing::HasSubstr("\"version\" is 17, but should be a text"));
    EXPECT_THAT(warnings[1], testing::HasSubstr("\"debugConsole\" is \"yes\", but should be true or false"));
    EXPECT_THAT(warnings[2], testing::HasSubstr("\"outputGain\" is 1e+308, but should be a number from 0 to 8"));
}

std::string FromHex(std::string_view digits) {
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += char(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    return bytes;
}

TEST(Crypto, MatchesThePublishedVectorsAndRefusesDamage) {
    const auto key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const auto plain = FromHex("00112233445566778899aabbccddeeff");
    const auto secret = Crypto::AesEncrypt(plain, key).value();
    EXPECT_EQ(secret.size(), 32u);
    EXPECT_EQ(secret.substr(0, 16), FromHex("8ea2b7ca516745bfeafc49904b496089"));
    EXPECT_EQ(Crypto::AesDecrypt(secret, key), plain);

    for (const size_t length : {0, 16, 31}) EXPECT_FALSE(Crypto::AesDecrypt(secret.substr(0, length), key)) << length;
    EXPECT_FALSE(Crypto::AesEncrypt(plain, "short"));
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace engine
