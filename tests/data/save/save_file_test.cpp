/*
 * Hands the save system bytes, state and failures, then compares what loads, what is on disk and
 * what is kept beside it. Loading decrypts and parses the file and fills the global player state;
 * saving goes the other way. Outside a frame a save is written at once, but the saves of a frame
 * are gathered and written by another thread after it ends, so later tests step frames by hand.
 * Some tests fork, so that a child can be killed or shut down while the parent examines the file
 * it leaves.
 */
#include <csignal>
#include <mutex>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/scene/scene_base.h"
#include "data/player_fixture.h"
#include "data/save/encryption_utility.h"
#include "engine/app/application.h"
#include "engine/base/random.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace KVRT {
namespace {

using Json = nlohmann::ordered_json;

// Every member of the format, in order, with values that a missing member would not get.
const std::string kSamplePath = TESTS_DIR "/data/save/every_field.json";

// The path and the sample are set up after the base fixture, as members follow their base. The
// ordered JSON type keeps members in file order, so comparing dumped text also catches one written
// in another place.
class SaveFile : public PlayerFixture {
protected:
    static std::string Encrypted(const std::string& text) {
        return EncryptionUtility::EncryptData(text, EncryptType::File).value();
    }
    std::string SampleWith(const char* pointer, Json value) const {
        Json changed = sample;
        changed[Json::json_pointer(pointer)] = std::move(value);
        return Encrypted(changed.dump());
    }
    // LoadGameData answers true when it started a new player instead of taking over a file, hence
    // the negation. A failed write counts as not loaded too.
    bool Loads(const std::string& bytes) { return Files::Write(file, bytes) && !saves.LoadGameData(); }
    Json Written() const { return Json::parse(OffLineDataUtility::LoadText(OffLineDataManager::kSavePath).value()); }
    // Refused files are numbered from 1 in the order of their refusal; a number not yet reached
    // gives no value.
    std::optional<std::string> Kept(int number) const {
        return Files::Read(fmt::format("{}.damaged-{}", file, number));
    }

    // An outside implementation of the cipher, so that the game's two directions cannot merely
    // agree with each other. The 32 key characters become the 64 hex digits that -K expects, and
    // the result is 0 only if the command succeeded.
    static int OpenSsl(const char* direction, const std::string& in, const std::string& out) {
        const std::string_view key = "Qw7Rt2Yu9Io4Pa6Sd3Fg8Hj1Kl5Zx0Cv";
        return std::system(fmt::format("openssl enc {} -aes-256-ecb -K {:02x} -in '{}' -out '{}'", direction,
                                       fmt::join(key, ""), in, out)
                               .c_str());
    }

    const std::string file = Files::DataFolder() + "/Data/GameData.data";
    const Json sample = Json::parse(Files::Read(kSamplePath).value());
};

TEST_F(SaveFile, EveryMemberGoesThroughOpenSslAndBackUnchanged) {
    ASSERT_EQ(OpenSsl("-e", kSamplePath, file), 0);
    ASSERT_FALSE(saves.LoadGameData());
    // Without this the comparison could pass on the very bytes that OpenSSL wrote.
    Files::Delete(file);
    saves.SaveGameData();

    ASSERT_EQ(OpenSsl("-d", file, file + ".json"), 0);
    EXPECT_EQ(Json::parse(Files::Read(file + ".json").value()).dump(1), sample.dump(1));
}

TEST_F(SaveFile, EveryMemberReachesTheRuntimeState) {
    ASSERT_TRUE(Loads(Encrypted(sample.dump())));
    // A new record takes its values from the runtime state, so a member that loading failed to
    // pass on shows up as a difference. The two file-only members have no place in that state and
    // are copied from the sample.
    LocalGameData fresh(ProtocolVersion(0, 4));
    fresh.Save();
    Json snapshot = Json::parse(fresh.ToJson());
    const Json& expected = sample["_playerInfoData"];
    for (const char* fileOnly : {"LastBonusBoxIndex", "LastMaterialBoxIndex"}) {
        snapshot["_playerInfoData"][fileOnly] = expected[fileOnly];
    }
    EXPECT_EQ(snapshot.dump(1), sample.dump(1));

    // Those that are saved under another name.
    EXPECT_EQ(player.TowerIndex, expected["FloorIndex"]);
    EXPECT_EQ(player.GlobalNoteSkinIndex, expected["GlobalNoteSkindIndex"]);
    EXPECT_EQ(player.LimitedNoAds.ToBinary(), expected["LimitedNoAdsDate"].get<std::int64_t>());
    EXPECT_TRUE(player.BoughtNoAds && player._isOldVIP);
}

TEST_F(SaveFile, ANewPlayerIsWrittenAsVersionZeroAndStampedAtTheNextStart) {
    Tune("FIRST_GOLD", 321);
    Tune("DAILY_ANGEL_AD_TIME", 659);
    EXPECT_TRUE(saves.LoadGameData());
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(player.Gold(), 321);
    // The tuned 659 comes out as 10: 659 / 60 is 10.98, which is cut and not rounded.
    EXPECT_EQ(player.AngelWingTime, 10);
    EXPECT_TRUE(player.TowerInfo.GetTowerInfo(1, 1)->IsUnLock);
    EXPECT_TRUE(player.IsValidRouletUse() && missions.MarbleMissionComplete && missions.MusicPlayedCount == 0);

    saves.SaveGameData();
    // The first save carries version 0, so the next start finds a file to migrate. Once that is
    // done and saved, the version reads 00.04 and a second migration has nothing to do.
    EXPECT_EQ(Written()["_currentProtocolVersion"]["_minorVersion"], 0);
    EXPECT_FALSE(saves.LoadGameData());
    EXPECT_TRUE(saves.MigrationToTarget());
    saves.SaveGameData();
    EXPECT_FALSE(saves.LoadGameData());
    EXPECT_EQ(saves.PlayGameData().CurrentVersion()->ToString(), "00.04");
    EXPECT_FALSE(saves.MigrationToTarget());
}

TEST_F(SaveFile, LoadingMendsWhatItCan) {
    Tune("SPECIAL_HIGHLIGHT_COUNT", 5);
    // The event balance is folded into the real one: 100 + 7 + 1 charged gives 108. The ruby sum
    // would leave the range of an int and stops at its maximum. The unknown member repeats known
    // names inside it, and these must be skipped along with it rather than taken for the player's.
    ASSERT_TRUE(Loads(Encrypted(R"({"_playerInfoData": {
        "FloorLevel": 1, "FloorIndex": 1, "RealGold": 100, "EventGold": 7, "RealRuby": 2147483647, "EventRuby": 9,
        "CurrGameMode": 5, "StoreAccount": null, "NotificationRewardGetTime": "soon",
        "FromALaterBuild": [1, {"_specialMusicInfos": [{"MusicIndex": 5}], "RealGold": 1.5}, null],
        "_specialMusicInfoData": {"_specialMusicInfos": [{"MusicIndex": 4}, {"MusicIndex": 5, "IsUnlock": true}]}}})")));
    PlayDataManager::LobbyProc().YaroChargeGold(1);
    PlayDataManager::LobbyProc().YaroChargeRuby(1);

    EXPECT_EQ(OnDisk().RealGold, 108);
    EXPECT_EQ(OnDisk().EventGold, 0);
    EXPECT_EQ(player.Ruby(), std::numeric_limits<int>::max());
    EXPECT_EQ(player.CurrGameMode, GameModeType::ClearMode);
    EXPECT_EQ(player.NotificationRewardGetTime, DateTime::Now()) << "a time that does not read";
    EXPECT_EQ(player.GlobalThemaIndex, 10000);
    EXPECT_EQ(player.SpecialMusicInfo.GetSpecialMusicInfo(4)->HighlightPlayCount, 5);
    EXPECT_EQ(player.SpecialMusicInfo.GetSpecialMusicInfo(5)->HighlightPlayCount, 0);
}

// A time that no clock could have given, or a count below zero, reads as now or none, and the rest of the save stands.
TEST_F(SaveFile, TimesOutOfReachReadAsNowAndCountsBelowZeroAsNone) {
    const std::int64_t farFuture = DateTime(9999, 12, 31).ToBinary();
    // Counts are raised to zero before the real and event parts are added, so the tickets come to
    // 4 and not to 4 - 9. Objects in state 1 or 2 need a believable start and otherwise get the
    // present time; those in state 0 or 3 keep what they have.
    ASSERT_TRUE(Loads(Encrypted(fmt::format(R"({{"_playerInfoData": {{
        "FloorLevel": 1, "FloorIndex": 1, "RealGold": -1000, "RealRuby": 7, "GoldKey": -3, "RealTicket": 4,
        "EventTicket": -9, "NextFreeItemTime": {}, "FreeRouletteUseTime": 0, "FirstOpenTime": "9999-12-31",
        "NotificationRewardGetTime": "9999-12-31 23:59:59",
        "MaterialInfo": {{"_materialInfoList": [{{"Index": 1, "Count": -50}}, {{"Index": 2, "Count": 3}}]}},
        "TowerInteriorInfo": {{"_towerInteriorInfos": [
            {{"ParentIndex": 1, "FloorIndex": 1, "Order": 1, "State": 1, "time": "9999-12-31 23:59:59"}},
            {{"ParentIndex": 1, "FloorIndex": 1, "Order": 2, "State": 1, "time": "0001-01-01 00:00:00"}},
            {{"ParentIndex": 1, "FloorIndex": 1, "Order": 3, "State": 2, "time": "soon"}},
            {{"ParentIndex": 1, "FloorIndex": 1, "Order": 4, "State": 1, "time": ""}},
            {{"ParentIndex": 1, "FloorIndex": 1, "Order": 5, "State": 1, "time": "2026-03-01 11:59:00"}},
            {{"ParentIndex": 1, "FloorIndex": 1, "Order": 6, "State": 0, "time": ""}},
            {{"ParentIndex": 1, "FloorIndex": 1, "Order": 7, "State": 3, "time": "0001-01-01 00:00:00"}}]}}}}}})",
                                            farFuture))));
    EXPECT_EQ(player.Gold(), 0);
    EXPECT_EQ(player.Ruby(), 7);
    EXPECT_EQ(player.Ticket(), 4);
    EXPECT_EQ(player.GoldKey, 0);
    EXPECT_EQ(player.MaterialInfo.GetMatrialCount(1), 0);
    EXPECT_EQ(player.MaterialInfo.GetMatrialCount(2), 3);

    const DateTime now = DateTime::Now();
    EXPECT_EQ(player.NextFreeItemTime, now);
    EXPECT_EQ(player.FreeRouletteUseTime, DateTime::MinValue()) << "a new player's never";
    EXPECT_EQ(player.NotificationRewardGetTime, now);
    EXPECT_EQ(DateTime::Parse(player.FirstOpenTime), now);
    const auto startOf = [&](int order) {
        return player.TowerInteriorInfo.GetOrAddTowerinteriorInfo(1, 1, order).StartTime;
    };
    for (const int order : {1, 2, 3, 4}) EXPECT_EQ(DateTime::Parse(startOf(order)), now) << order;
    EXPECT_EQ(startOf(5), "2026-03-01 11:59:00");
    EXPECT_EQ(startOf(6), "");
    EXPECT_EQ(startOf(7), "0001-01-01 00:00:00") << "a finished object's start is no longer needed";
    for (const char* warned : {"-1000 gold", "-50 of material 1", "9999-12-31 23:59:59", "\"soon\" for a time"}) {
        EXPECT_THAT(test::LoggedLines(), testing::Contains(testing::HasSubstr(warned)));
    }
}

TEST_F(SaveFile, ALocalTimeKeepsItsInstantInAnotherZone) {
    Clock::SetUtcOffset(TimeSpan::FromHours(9));
    player.NextFreeItemTime = DateTime::Now().AddHours(2);
    saves.SaveGameData();
    // The binary form marks a local time in its top bit, which makes the number negative. If only
    // the wall clock time were read back, moving from +9 to -5 hours would turn the 2 hours left
    // into 16.
    EXPECT_LT(OnDisk().NextFreeItemTime, 0);

    Clock::SetUtcOffset(TimeSpan::FromHours(-5));
    saves.LoadGameData();
    EXPECT_EQ(player.NextFreeItemRemaindTime().TotalHours(), 2);
}

TEST_F(SaveFile, EachDamagedFileIsKeptAndANewPlayerStarts) {
    // The second case is cut at a multiple of 16 bytes, so whole cipher blocks remain and only
    // what they decrypt to gives it away; the third ends inside a block. The deep brackets would
    // exhaust the stack of a parser that recurses without limit. 1LL << 31 is one more than an int
    // holds.
    const std::string sound = Encrypted(sample.dump());
    const std::string damaged[] = {
        "",
        sound.substr(0, sound.size() / 32 * 16),
        sound.substr(0, sound.size() - 1),
        sample.dump(),
        EncryptionUtility::Encrypt(sample.dump(), std::string(32, 'k')).value(),
        Encrypted("[]"),
        Encrypted("{}"),
        Encrypted(std::string(100'000, '[') + std::string(100'000, ']')),
        SampleWith("/_playerInfoData", nullptr),
        SampleWith("/_playerInfoData/FloorLevel", 0),
        SampleWith("/_playerInfoData/FloorIndex", -1),
        SampleWith("/_playerInfoData/RealGold", "many"),
        SampleWith("/_playerInfoData/RealGold", 1LL << 31),
        SampleWith("/_playerInfoData/NextFreeItemTime", 6.4e17),
        SampleWith("/_playerInfoData/IsVip", 1),
        SampleWith("/_playerInfoData/MusicInfo", 3),
        SampleWith("/_playerInfoData/MusicInfo/_musicInfos", Json::object()),
        SampleWith("/_playerInfoData/MusicInfo/_musicInfos/1", "song"),
        SampleWith("/_currentProtocolVersion/_minorVersion", -1),
    };
    for (const std::string& bytes : damaged) {
        // Each round starts from a loaded player, so level 1 and the empty music list afterwards
        // show that nothing of it was left over. The saves in between must not touch the kept
        // copies, which are compared at the end.
        ASSERT_TRUE(Loads(sound));
        EXPECT_FALSE(Loads(bytes)) << "case " << &bytes - damaged;
        saves.SaveGameData();
        EXPECT_EQ(OnDisk().FloorLevel, 1);
        EXPECT_TRUE(OnDisk().MusicInfo._musicInfos.empty());
    }
    for (int number = 1; const std::string& bytes : damaged) EXPECT_EQ(Kept(number++), bytes);
}

// Every member in turn takes a value of another kind, the kinds taking turns. A file either loads into a state that
// loads again once it is saved, or is kept as it was.
TEST_F(SaveFile, AnyMemberOfAnotherKindLoadsSoundlyOrIsKept) {
    std::vector<std::string> pointers;
    // The lambda takes itself as a parameter in order to recurse. Of an array only the first
    // element is visited.
    const auto walk = [&](auto& self, const Json& value, const std::string& pointer) -> void {
        if (!pointer.empty()) pointers.push_back(pointer);
        if (value.is_object()) {
            for (const auto& [key, member] : value.items()) self(self, member, pointer + "/" + key);
        } else if (value.is_array() && !value.empty()) {
            self(self, value[0], pointer + "/0");
        }
    };
    walk(walk, sample, "");
    const Json kinds[] = {"x", -1, std::int64_t(1) << 40, Json::array(), 1.5, true};

    int kept = 0, loaded = 0;
    for (size_t turn = 0; const std::string& pointer : pointers) {
        // The library tells signed from unsigned numbers, and a parsed number that is not negative
        // is unsigned. To such a member -1 and 1 << 40 therefore count as other kinds, so it can
        // meet a negative or an oversized value as well.
        const Json::value_t own = sample[Json::json_pointer(pointer)].type();
        while (kinds[turn % std::size(kinds)].type() == own) ++turn;
        const Json& kind = kinds[turn++ % std::size(kinds)];
        const std::string bytes = SampleWith(pointer.c_str(), kind);
        if (Loads(bytes)) {
            ++loaded;
            saves.SaveGameData();
            EXPECT_TRUE(Loads(Files::Read(file).value())) << pointer << " = " << kind.dump();
        } else {
            // The count of refusals is also the number of the newest kept file, so the two have to
            // rise together.
            EXPECT_EQ(Kept(++kept), bytes) << pointer << " = " << kind.dump();
        }
    }
    EXPECT_GT(kept, 150);
    EXPECT_GT(loaded, 10);
}

TEST_F(SaveFile, NoFlippedBitGoesUnnoticed) {
    const std::string sound = Encrypted(sample.dump(4));
    for (int number = 1; number <= 100; ++number) {
        std::string bytes = sound;
        // Range leaves out its upper bound, so this picks an existing byte and one of its bits 0
        // to 7. A single flipped bit garbles all 16 bytes of its block once decrypted.
        bytes[Random::Range(0, int(bytes.size()))] ^= char(1 << Random::Range(0, 8));
        EXPECT_FALSE(Loads(bytes));
        EXPECT_EQ(Kept(number), bytes);
    }
}

TEST_F(SaveFile, WhatCannotBeSavedSafelyLeavesTheOldFile) {
    const std::string sound = Encrypted(sample.dump());
    const auto expectRefusal = [&](const char* complaint) {
        const test::ExpectedError expected(complaint);
        saves.SaveGameData();
        EXPECT_EQ(Files::Read(file), sound) << complaint;
    };

    Files::Write(file, sound);
    // A file is there but was not loaded, so a save now would replace real progress with a state
    // that never came from it.
    expectRefusal("has not been loaded");

    saves.LoadGameData();
    player.TowerIndex = 0;
    expectRefusal("without a floor or tower");

    player.TowerIndex = 1;
    // A save needs this name for itself, and a folder with something in it cannot simply be
    // replaced by a file.
    Files::CreateFolder(file + ".new/in the way");
    expectRefusal("cannot be written");
}

TEST_F(SaveFile, AKeyOfTheWrongKindInTheSettingsGivesWayToTheShippedOne) {
    player.RealGold = 5;
    saves.SaveGameData();
    // The file was written before the setting changed, so loading it shows that the earlier key is
    // still in use. Putting 5 back at the end prepares the round for the second wrong value.
    for (const Json& wrong : {Json("too short"), Json(32)}) {
        Settings::Set("aesFileKey", wrong);
        EXPECT_FALSE(saves.LoadGameData()) << wrong;
        EXPECT_EQ(player.Gold(), 5);
        player.RealGold = 6;
        saves.SaveGameData();
        EXPECT_EQ(OnDisk().RealGold, 6);
        player.RealGold = 5;
        saves.SaveGameData();
    }
    EXPECT_THAT(test::LoggedLines(), testing::Contains(testing::HasSubstr("\"aesFileKey\" should be a text of 32")));
    // The complaint names the setting but must not quote its value, which is meant to be a key.
    EXPECT_THAT(test::LoggedLines(), testing::Not(testing::Contains(testing::HasSubstr("too short"))));
}

TEST_F(SaveFile, OnlyASoundRecordReplacesIt) {
    player.RealGold = 77;
    saves.SaveGameData();
    BroadcastLog log;

    const LocalGameData blank;
    // A missing record and a blank one are both refused before anything changes, in memory or on
    // disk.
    EXPECT_FALSE(saves.SetPlayGameData(nullptr));
    EXPECT_FALSE(saves.SetPlayGameData(&blank));
    EXPECT_EQ(player.Gold(), 77);
    EXPECT_EQ(OnDisk().RealGold, 77);

    const LocalGameData other = LocalGameData::FromJson(sample.dump()).value();
    EXPECT_TRUE(saves.SetPlayGameData(&other));
    EXPECT_EQ(player.Gold(), other.GetPlayerInfoData().RealGold);
    EXPECT_EQ(Written(), sample);
    EXPECT_EQ(log.Take(), "");

    saves.DeleteGameData();
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(player.FloorLevel, 1);
    EXPECT_TRUE(DataManager::ShopInfo.ShopInfoList().empty());
}

// Saves a new balance in every frame, as a busy screen would, and counts the balances asked for.
class EverySave : public Component {
public:
    // Not owned, and to be set before the first frame. It is raised only after the save was asked
    // for. Gold and ruby get the same number, so a mix of two saves would show.
    std::atomic<int>* asked = nullptr;

    void OnFrame() override {
        PlayerInfoData& player = DataManager::PlayerInfo;
        player.RealGold = player.RealRuby = *asked + 1;
        OffLineDataManager::Instance().SaveGameData();
        ++*asked;
    }
};

TEST_F(SaveFile, KilledWhileSavingItHoldsTheOldStateOrTheNew) {
    ASSERT_TRUE(Loads(Encrypted(sample.dump())));
    // A fork gives the child its own copy of ordinary memory. The counter sits in a shared mapping
    // instead, where the parent sees the child's steps and the count carries on from round to
    // round.
    void* page = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& asked = *new (page) std::atomic<int>;

    // Saved outside a frame the file is written at once, so it holds the last balance or the one on its way. Saved
    // from frames it is written on another thread and may lag behind, but it is still a whole one: a round killed
    // before its first write has landed leaves the last round's. So the balances asked for grow over all the rounds.
    for (const bool fromFrames : {false, true}) {
        for (int round = 0; round < 40; ++round) {
            // Some rounds from frames run long, through many writes replaced on their way; the next is often killed
            // before its first write lands.
            const int before = asked, frames = fromFrames && round % 2 == 0 ? 1500 : 1;
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0 && fromFrames) {
                Node::Create("Saver").Add<EverySave>().asked = &asked;
                for (;;) Application::Step();
            }
            while (child == 0) {
                player.RealGold = player.RealRuby = asked + 1;
                saves.SaveGameData();
                ++asked;
            }
            while (asked < before + frames) usleep(100);
            usleep(Random::Range(0, 5000));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);

            ASSERT_FALSE(saves.LoadGameData());
            EXPECT_EQ(player.Gold(), player.Ruby());
            if (fromFrames) {
                // A frame's write starts after OnFrame has raised the counter, so the file cannot
                // be ahead of it. The loop outside frames saves first and counts afterwards:
                // killed between the two with asked at 12, it leaves 13 in the file.
                EXPECT_LE(player.Gold(), asked);
            } else {
                EXPECT_THAT(player.Gold() - asked, testing::AnyOf(0, 1));
            }
        }
    }
}

TEST_F(SaveFile, AWriteOnItsWayWhenTheGameQuitsLands) {
    // Large enough that the write is still going when the frame has ended.
    player.StoreAccount = std::string(8'000'000, 'n');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::atomic<int> asked = 41;
        Node::Create("Saver").Add<EverySave>().asked = &asked;
        Application::Step();
        Application::Shutdown();
        // _exit skips the cleanup of the test process that the child was copied from, and with it
        // the flushing of buffered output, which is therefore done by hand. By then Shutdown must
        // have waited for the write.
        std::fflush(nullptr);
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    ASSERT_FALSE(saves.LoadGameData());
    EXPECT_EQ(player.Gold(), 42);
}

TEST_F(SaveFile, ThePlayerIsToldOnceThatProgressCannotBeSavedAndWhyAndAgainWhenItCan) {
    OpenBareLobby();
    player.RealGold = 5;
    saves.SaveGameData();
    const auto sound = Files::Read(file);

    // A disk that is as good as full.
    std::signal(SIGXFSZ, SIG_IGN);
    // A write past the limit raises a signal that would end the process; with the signal ignored
    // it fails with an error instead. Only the soft limit is lowered, so it can be raised again,
    // and it is raised soon because it holds for every file the process writes.
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    rlimit full = roomy;
    full.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &full);
    {
        const test::ExpectedError expected("cannot be written (File too large)");
        for (const int gold : {6, 7}) {
            player.RealGold = gold;
            saves.SaveGameData();
        }
    }
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(Files::Read(file), sound);
    // Two saves failed but one box stands for both, so the second question finds none. A save that
    // works ends the matter, and the failure further down is told anew.
    EXPECT_THAT(AnswerBox(&MessageBox::ClickConfirmBtn), testing::StartsWith("Your progress can't be saved: the disk"));
    EXPECT_EQ(AnswerBox(&MessageBox::ClickConfirmBtn), "");

    saves.SaveGameData();
    EXPECT_EQ(OnDisk().RealGold, 7);
    EXPECT_EQ(AnswerBox(&MessageBox::ClickConfirmBtn), "Saving works again.\nYour progress is safe.");
    saves.SaveGameData();
    EXPECT_EQ(AnswerBox(&MessageBox::ClickConfirmBtn), "");

    // Fails again, and works again as the game leaves for another scene, whose end takes the old one's boxes.
    const kit::SceneLayout lobby{"Lobby", [](Node& root) {
                                     AddLastingObjects(root);
                                     root.Add<SceneBase>("Lobby", SceneType::Lobby);
                                 }};
    GameManager::SceneCtr->LoadScene(SceneType::Lobby, false);
    test::RunSeconds(1);
    {
        setrlimit(RLIMIT_FSIZE, &full);
        const test::ExpectedError expected("cannot be written (File too large)");
        player.RealGold = 8;
        saves.SaveGameData();
        setrlimit(RLIMIT_FSIZE, &roomy);
    }
    EXPECT_THAT(AnswerBox(&MessageBox::ClickConfirmBtn), testing::StartsWith("Your progress can't be saved"));
    saves.SaveGameData();
    // The box about the recovery is still unanswered when the scene changes, so it has to be there
    // again in the new one.
    test::RunFrames(2);
    GameManager::SceneCtr->LoadScene(SceneType::Lobby, false);
    EXPECT_EQ(OnDisk().RealGold, 8);
    EXPECT_EQ(AnswerBox(&MessageBox::ClickConfirmBtn), "Saving works again.\nYour progress is safe.");
}

// Saves from within a frame, as every screen does.
class Spender : public Component {
public:
    std::vector<int> onDisk;

    void OnFrame() override {
        for (int round = 0; round < 3; ++round) {
            PlayDataManager::LobbyProc().YaroChargeGold(10);
            onDisk.push_back(OffLineDataUtility::LoadData<LocalGameData>(OffLineDataManager::kSavePath)
                                 ->GetPlayerInfoData()
                                 .RealGold);
        }
        SetEnabled(false);
    }
};

TEST_F(SaveFile, TheSavesOfAFrameAreWrittenOnceAtItsEndAndADeletionIsNotUndone) {
    player.RealGold = 5;
    saves.SaveGameData();
    ASSERT_EQ(OnDisk().RealGold, 5);

    auto& spender = Node::Create("Spender").Add<Spender>();
    test::RunFrames();
    // Each read within the frame still finds 5, though 10 was added before every one of them. The
    // single write at the end holds 5 + 3 * 10 = 35.
    EXPECT_THAT(spender.onDisk, testing::ElementsAre(5, 5, 5));
    EXPECT_EQ(OnDisk().RealGold, 35);

    spender.onDisk.clear();
    spender.SetEnabled(true);
    struct Deleter : Component {
        // This runs after the saves asked for in OnFrame, so the deletion has to drop a write that
        // is already due.
        void OnLateFrame() override {
            OffLineDataManager::Instance().DeleteGameData();
            SetEnabled(false);
        }
    };
    Node::Create("Deleter").Add<Deleter>();
    test::RunFrames();
    EXPECT_FALSE(Files::Exists(file));
}

// The text of a frame's save is made on the writer's thread, beside the frames that follow, from the player as that
// frame's end left it: what those frames change reaches the file only with a save of their own.
TEST_F(SaveFile, AFramesSaveHoldsTheStateOfItsEndWhileLaterFramesChangeIt) {
    player.RealGold = 5;
    saves.SaveGameData();
    std::mutex held;
    std::unique_lock hold(held);
    // The writer is busy with another file until the test lets it go.
    FileWriter::Write(Files::DataFolder() + "/other", FileWriter::Make([&](std::string) {
                          const std::lock_guard wait(held);
                          return std::optional<std::string>("other");
                      }),
                      {});
    struct Saver : Component {
        void OnFrame() override {
            DataManager::PlayerInfo.RealGold = 50;
            OffLineDataManager::Instance().SaveGameData();
            SetEnabled(false);
        }
    };
    Node::Create("Saver").Add<Saver>();
    Application::Step();
    player.RealGold = 70;
    Application::Step();
    // The writer was held back until the balance had become 70, so the text of the first frame is
    // made after that change and not before it by luck. Finish waits for the writer and would
    // never return while the test held the lock.
    hold.unlock();
    FileWriter::Finish();
    EXPECT_EQ(OnDisk().RealGold, 50);
    EXPECT_EQ(player.RealGold, 70);
}

// A frame's save fills the record written the time before last, which the writer has let go, rather than copying the
// player's: the two take turns. What the runtime state does not hold, only a file, must pass from one to the other,
// and so must a record put in place between saves.
TEST_F(SaveFile, FramesSaveIntoTwoRecordsInTurnAndEachKeepsWhatOnlyTheFileHolds) {
    struct Saver : Component {
        int gold = 0;
        void OnFrame() override {
            DataManager::PlayerInfo.RealGold = gold;
            OffLineDataManager::Instance().SaveGameData();
        }
    };
    const auto savedFrames = [&](Json expected, int from) {
        auto& saver = Node::Create("Saver").Add<Saver>();
        std::vector<const LocalGameData*> records;
        for (int gold = from; gold < from + 4; ++gold) {
            saver.gold = gold;
            Application::Step();
            // Waiting here lets the writer release the record before the next frame, which keeps
            // the turns regular: the first and third frames share one record, the second and
            // fourth the other.
            FileWriter::Finish();
            records.push_back(&saves.PlayGameData());
            expected["_playerInfoData"]["RealGold"] = gold;
            EXPECT_EQ(Json::diff(expected, Written()), Json::array()) << "gold " << gold;
        }
        saver.GetNode().Destroy();
        EXPECT_NE(records[1], records[2]);
        EXPECT_EQ(records[1], records[3]);
        EXPECT_EQ(records[0], records[2]);
    };
    ASSERT_TRUE(Loads(Encrypted(sample.dump())));
    savedFrames(sample, 100);

    Json other = sample;
    // Four frames write each of the two records twice. If the new numbers reached only one of
    // them, every other frame would put the old ones back in the file.
    for (const char* fileOnly : {"LastBonusBoxIndex", "LastMaterialBoxIndex"}) other["_playerInfoData"][fileOnly] = 7;
    const LocalGameData record = LocalGameData::FromJson(other.dump()).value();
    ASSERT_TRUE(saves.SetPlayGameData(&record));
    savedFrames(other, 200);
}

TEST(ProtocolVersions, AreOrderedByGroupThenNumberButEqualByNumberAlone) {
    const ProtocolVersion old(0, 1), current(0, 4), grouped(DateTime(2020, 1, 1), 0, 1);
    // An empty optional sorts before any value. A dated group outranks a higher number, so 0.1 of
    // 2020 comes after 0.4, while equality looks at the numbers alone.
    EXPECT_TRUE(std::optional<ProtocolVersion>() < old && old < current && current < grouped);
    EXPECT_TRUE(old == grouped);
    EXPECT_EQ(ProtocolVersion(2, 3).GetHashCode(), 3 ^ 2 * 397);

    // The repeated 0.4 is listed once, and the result is in ascending order whatever the order of
    // declaration.
    const SerializableVersionAttribute declared[] = {{0, 4, "b"}, {0, 1, "a"}, {0, 4, "again"}};
    EXPECT_TRUE(VersioningExtension::GetProtocolVersions(declared) == (std::vector{old, current}));
}

} // namespace
} // namespace KVRT
