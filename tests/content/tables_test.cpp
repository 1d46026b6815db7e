// The rules that the game takes for granted of content/tables.

#include <fstream>
#include <map>
#include <sstream>

#include <boost/describe/enum_to_string.hpp>
#include <gmock/gmock.h>

#include "data/csv/csv_data_manager.h"
#include "data/csv/csv_utility.h"
#include "data/options/option_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/mission_queries.h"
#include "data/queries/music_queries.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/queries/reward_queries.h"
#include "data/queries/shop_queries.h"
#include "data/queries/tower_queries.h"
#include "engine/assets/assets.h"
#include "engine/base/type_name.h"

namespace KVRT {
namespace {

using namespace testing;

// The key that the default theme and the default note skin share in their two tables.
constexpr int kDefaultLook = 10000;

// Both ends belong to the range: Between(1, 3) accepts 1 and 3 and refuses 4. The casts let it
// take enumerators as well as plain numbers, so an int column can be held against an enum's range.
template <class Enum>
auto Between(Enum low, Enum high) {
    return AllOf(Ge(int(low)), Le(int(high)));
}

int Tunable(std::string_view key) {
    return KeyValueInfoUtility::GetValue<int>(key);
}

// A list cell cannot be empty, so a lone 0 stands for none.
std::vector<int> Listed(const std::vector<int>& cell) {
    // Just the exact cell {0} is emptied. In {0, 5} the 0 stays, and a check for positive amounts
    // still fails on it.
    return cell == std::vector{0} ? std::vector<int>{} : cell;
}

// Runs `check` on every row, so that a failure names the row. The first column must be unique.
template <class T, class Check>
void EachRow(const Table<T>& table, Check check) {
    std::set<int> keys;
    for (const T* row : table) {
        const int key = CSVMapperBase<T>::PrimaryKey(*row);
        // The trace lasts until the check of this row returns, so a failure inside it, or in a
        // helper it calls, carries the table's type and the key.
        SCOPED_TRACE(fmt::format("{} {}", ShortTypeName(typeid(T)), key));
        EXPECT_TRUE(keys.insert(key).second) << "the key is used twice";
        // An ASSERT inside `check` leaves just that call. The walk goes on, and the rows after a
        // broken one are still examined.
        check(*row);
    }
}

// Expects the keys to count up from `first` in the order of the table: 1, 2, 3 passes, while 1, 2,
// 4 fails at the third row.
template <class T>
void ExpectDense(const Table<T>& table, int first = 1) {
    // The walk below says nothing about an empty table, so that case is refused first.
    EXPECT_GT(table.Count(), 0);
    EachRow(table, [&](const T& row) {
        // The macro evaluates its arguments once, so `first` moves on by exactly one for each row,
        // whether the row passes or fails.
        EXPECT_EQ(CSVMapperBase<T>::PrimaryKey(row), first++) << "rows are found by position";
    });
}

// Loads the tables anew before each test that uses it, and holds the checks that several tables
// share: texts that must exist, numbered lines, reward pairs and crafting costs.
class ShippedTables : public Test {
    void SetUp() override {
        tables.DefaultLoadCSVData();
        tables.LoadSyncCSVData();
    }

protected:
    template <class... Keys>
    void ExpectTexts(const Keys&... keys) const {
        // The braces form one list, which needs a single element type, so the keys of one call
        // must all be of the same type.
        for (const std::string& key : {keys...}) EXPECT_TRUE(tables.LANGUAGE.contains(key)) << "no text " << key;
    }
    // The lines are numbered from 1 to one below `bound`.
    void ExpectLines(const std::string& stem, int bound) const {
        // A bound of 1 would mean no lines at all, which the loop alone would accept.
        EXPECT_GT(bound, 1) << stem;
        for (int n = 1; n <= bound; ++n)
            EXPECT_EQ(tables.LANGUAGE.contains(stem + std::to_string(n)), n < bound) << stem << n;
    }
    // The two cells are parallel lists. A reward of {0} with amounts of {0} means none and passes;
    // two types with one amount fail.
    static void ExpectRewards(const std::vector<int>& types, const std::vector<int>& amounts) {
        EXPECT_THAT(Listed(types), Each(Between(RewardType::Gold, RewardType::EnduranceItem)));
        // Both cells go through `Listed` before their sizes are compared; otherwise the
        // placeholder 0 would count as an amount.
        EXPECT_THAT(Listed(amounts), AllOf(SizeIs(Listed(types).size()), Each(Gt(0))));
    }
    // Other kinds of craft pass unread, since their material cells are not looked at here. The
    // cells are not put through `Listed`, so a lone 0 fails for something crafted from materials.
    static void ExpectCraft(int craft, const std::vector<int>& materials, const std::vector<int>& counts) {
        if (craft != int(CraftType::Material)) return;
        EXPECT_THAT(materials, Each(Between(1, 4)));
        EXPECT_THAT(counts, AllOf(SizeIs(materials.size()), Each(Gt(0))));
    }

    // Refers to the one shared instance, which the query helpers in these tests are expected to
    // agree with, so no test should change a row.
    CSVDataManager& tables = CSVDataManager::Instance();
};

TEST_F(ShippedTables, AllExistWithoutAByteOrderMark) {
    // These two hold keys and values and are loaded as dictionaries, so they are named by hand;
    // the loop over the table types adds the others.
    std::vector<std::string> paths{"CSVData/PreferenceData", "CSVData/ReviewControlData"};
    for (const auto& path : paths)
        EXPECT_THAT((CSVUtility::LoadDictionary<std::string, PreferenceCSVData>(path)), Not(IsEmpty()));

    using enum CSVDataManager::CSVType;
    // Walks the enum by number from its first table to its last. A type added after
    // MarbleMissionInfo is left out until this bound moves.
    for (int type = int(KeyValueInfo); type <= int(MarbleMissionInfo); ++type) {
        // PreferenceData is in the list already.
        if (type != int(PreferenceData)) paths.push_back(CSVDataManager::GetCSVFileName(CSVDataManager::CSVType(type)));
    }
    // `Optional` fails for a file that is not there, so one check covers both presence and the
    // mark. The three bytes are the UTF-8 byte order mark, which would otherwise become part of
    // the first cell.
    for (const auto& path : paths)
        EXPECT_THAT(Resources::Text(path), Optional(Not(StartsWith("\xEF\xBB\xBF")))) << path;
}

TEST_F(ShippedTables, Tunables) {
    // A tunable that is added or removed has to be counted here too.
    EXPECT_EQ(tables.KEYVALUEINFO.size(), 46u);
    for (const auto& [key, row] : tables.KEYVALUEINFO) {
        const bool isLink = key == "PRIVACY_POLICY" || key == "TERMS_OF_SERVICE";
        const bool isFraction = key == "RECOVERY_POTION_VALUE" || key == "SPECAIL_CHALLENGE_MISSION_SCORERATIO";
        // The pattern must match the whole value, so "[0-9]+" refuses a minus sign, a decimal
        // point and an empty cell. A tunable that becomes a fraction has to join the names above.
        EXPECT_THAT(row.Value, MatchesRegex(isLink ? "https://.+" : isFraction ? "[0-9.]+" : "[0-9]+")) << key;
    }
    // The pattern above lets 0 through, which these three may not be.
    for (const char* key : {"INGAME_CONTINUE_RUBY", "SETTING_OBJ_REDUCE_TIME", "SETTING_OBJ_REDUCE_RUBY_TIME"}) {
        EXPECT_GT(Tunable(key), 0) << key;
    }
    // Together with the pattern for digits this leaves 0 to 23.
    EXPECT_LT(Tunable("DAILYMISSION_RESET_TIME"), 24);
    // The value is the key of a song, so it has to lead to a row.
    EXPECT_TRUE(MusicInfoUtility::GetMusicInfoData(Tunable("CRAFT_PREVIEW_MUSICIDX")));
    // The tunable is one more than the number of the last tip: at 10, the tips 1 to 9 must exist
    // and 10 must not.
    ExpectLines("LOADING_TIP_", Tunable("LOADING_TIP_MAX"));
    ExpectLines("SHOP_MASTER_COMMENTARY_", Tunable("SHOP_MASTER_COMMENTARY_MAX"));
}

TEST_F(ShippedTables, TheEconomyIsFair) {
    EXPECT_GE(Tunable("RESULT_STAR_GOLD_BONUS"), Tunable("PLAY_USE_GOLD")) << "one star pays for the song";
    EXPECT_GE(Tunable("FLOOR_OPEN_BONUS_GOLD"), 5 * Tunable("PLAY_USE_GOLD")) << "a new floor leaves gold to play with";
    EXPECT_GE(Tunable("FIRST_GOLD"), 10 * Tunable("PLAY_USE_GOLD"));
    for (const char* key : {"INGAME_CONTINUE_RUBY", "CHANGE_OBJECT_COST"}) {
        // At a cost of 5 a new player needs 20 * 5 = 100 rubies, so FIRST_RUBY may not be below
        // 100.
        EXPECT_LE(20 * Tunable(key), Tunable("FIRST_RUBY"))
            << key << " is multiplied by 20 and a new player can pay once";
    }

    const auto firstFloor = TowerInteriorInfoUtility::GetTowerInteriorsData(1);
    // The number of towers serves as the last tower's key, which holds because the towers are
    // numbered from 1 without gaps.
    const auto lastFloor = TowerInteriorInfoUtility::GetTowerInteriorsData(tables.TOWERINFO.Count());
    // `front` and `back` below must not be called on an empty floor, so the test stops here.
    ASSERT_FALSE(firstFloor.empty() || lastFloor.empty());
    EXPECT_LT(firstFloor.front()->BatchTime, 60) << "the first object builds in seconds";
    EXPECT_GE(lastFloor.back()->BatchTime, 60) << "later ones in minutes";

    // Starts below zero by the tickets a new player is given, then adds what the floor costs. With
    // 5 given and costs of 30 in total, 25 are left to earn, which is within the range.
    int tickets = -Tunable("FIRST_TICKET");
    for (const auto* slot : TowerInteriorInfoUtility::GetTowerInteriorsData(1)) tickets += slot->Cost;
    EXPECT_THAT(tickets, Between(20, 30)) << "the first floor takes about ten songs of two or three stars";

    // Each tower asks more tickets and longer builds than the one before, object by object, and a floor still
    // builds within a day, so that a daily player sees a new one every few days.
    for (int tower = 2; tower <= tables.TOWERINFO.Count(); ++tower) {
        SCOPED_TRACE(fmt::format("tower {}", tower));
        const auto before = TowerInteriorInfoUtility::GetTowerInteriorsData(tower - 1);
        const auto floor = TowerInteriorInfoUtility::GetTowerInteriorsData(tower);
        // The loop pairs the two floors by position, so a floor of another size ends the test
        // before an element past the end is read.
        ASSERT_EQ(floor.size(), before.size());
        int seconds = 0;
        for (size_t k = 0; k < floor.size(); ++k) {
            // Equal values pass: an object may cost as much as its counterpart one tower below,
            // but not less.
            EXPECT_GE(floor[k]->Cost, before[k]->Cost) << "order " << floor[k]->Order;
            EXPECT_GE(floor[k]->BatchTime, before[k]->BatchTime) << "order " << floor[k]->Order;
            // Builds also may not get shorter within a floor. The first object has none before it
            // to compare with.
            if (k > 0) EXPECT_GE(floor[k]->BatchTime, floor[k - 1]->BatchTime) << "order " << floor[k]->Order;
            seconds += floor[k]->BatchTime;
        }
        // The builds are added up as if done one after another, and the limit is 86400 seconds.
        EXPECT_LE(seconds, 24 * 3600);
    }
}

TEST_F(ShippedTables, Songs) {
    EachRow(tables.MUSICINFO, [&](const auto& song) {
        EXPECT_THAT(song.BpmStep, AllOf(Not(IsEmpty()), Each(Gt(0))));
        // One list lets a single check cover the four columns. The factor 1. turns the last two
        // into doubles, because braces do not accept a narrowing conversion from int.
        EXPECT_THAT(
            (std::vector<double>{song.ChallengeStartBpm, song.AddBpm, 1. * song.TotalScore, 1. * song.BonusTiles}),
            Each(Gt(0)));
        EXPECT_THAT(song.instrumentType, Between(InstrumentType::CLASSIC_GUITAR, InstrumentType::PIANO));
        // A song must be listed where its kind is looked up: a special one in some special group,
        // the others in the group of their own level.
        if (song.StageType == int(eStageType::Special)) {
            EXPECT_EQ(song.OptionType, int(MusicOptionType::Stage_Special));
            EXPECT_TRUE(tables.SPECIAL_MUSICGROUP.Find(
                [&](const auto& group) { return std::ranges::count(group.MusicIndex, song.Index); }));
        } else {
            // `Pointee` fails on a null pointer, so a missing group is reported as a failure and
            // not dereferenced.
            EXPECT_THAT(MusicGroupInfoUtility::GetMusicGroupInfoData(song.Level),
                        Pointee(Field(&MusicGroupCSVData::MusicIndex, Contains(song.Index))));
        }
        // Title and artist follow the current language, so it is switched before they are read.
        // Max is the end of the range and no language itself.
        for (int language = 0; language < int(LanguageType::Max); ++language) {
            OptionDataManager::Instance().SetLanguageType(LanguageType(language));
            EXPECT_FALSE(song.Title().empty() || song.Artist().empty())
                << boost::describe::enum_to_string(LanguageType(language), "");
        }
    });
    ExpectDense(tables.MUSICGROUPINFO);
    // A tower's songs may ship before its floors, and wait for them unlisted.
    EXPECT_GE(tables.MUSICGROUPINFO.Count(), tables.TOWERINFO.Count());
    // The other direction of the check above: a group's key is the level of its songs, so a song
    // listed in group 2 must have level 2. Together they catch a song listed under a wrong level
    // as well as one not listed.
    EachRow(tables.MUSICGROUPINFO, [](const auto& group) {
        for (const int index : group.MusicIndex)
            EXPECT_THAT(MusicInfoUtility::GetMusicInfoData(index),
                        Pointee(Field(&MusicInfoCSVData::Level, group.Index)));
    });
    EachRow(tables.SPECIAL_MUSICGROUP, [&](const auto& group) {
        ExpectTexts(group.GroupName);
        // No level is compared here; a special group's songs just have to exist.
        for (const int index : group.MusicIndex) EXPECT_TRUE(MusicInfoUtility::GetMusicInfoData(index)) << index;
    });
}

TEST_F(ShippedTables, Towers) {
    ExpectDense(tables.TOWERINFO);
    EachRow(tables.TOWERINFO, [&](const auto& tower) {
        ExpectTexts(tower.TowerName);
        EXPECT_THAT(tower.BgCount, Between(1, 3));
        // Counts along with the slots, which must come as 1, 2, 3 without a gap or a repeat. It is
        // still 0 afterwards if the tower has no slots, and that fails as well.
        int order = 0;
        for (const auto* slot : TowerInteriorInfoUtility::GetTowerInteriorsData(tower.Index))
            EXPECT_EQ(slot->Order, ++order);
        EXPECT_GT(order, 0);
    });
    EachRow(tables.TOWERINTERIORINFO, [&](const auto& slot) {
        ExpectTexts(slot.ItemName);
        ExpectRewards(slot.CompleteReward, slot.CompleteRewardValue);
        ExpectRewards(slot.BonusReward, slot.BonusRewardValue);
        ExpectRewards(slot.CloneBonusReward, slot.CloneBonusRewardValue);
        // There must be at least a TypeA and a TypeB to choose from.
        EXPECT_GE(slot.InteriorGroup.size(), 2u);
        // Moves on with each variant, so the order in the cell matters: a group of three must hold
        // TypeA and the two types that follow it in the enum. Swapped entries fail even though
        // every row exists.
        int type = int(TowerInteriorType::TypeA);
        for (const int index : slot.InteriorGroup) {
            const auto* variant = TowerInteriorEtcInfoUtility::GetInteriorEtcDataByIndex(index);
            ASSERT_TRUE(variant) << index;
            EXPECT_EQ(variant->TowerInteriarType, type++) << "TypeA, then TypeB, then the specials";
            // The variant must point back to the tower and the slot that list it; an index copied
            // from another slot passes the test for existence but fails here.
            EXPECT_EQ(std::pair(variant->TowerIndex, variant->InteriorIndex), std::pair(slot.TowerIndex, slot.Index));
        }
    });
    EachRow(tables.TOWERINTERIORETCINFO, [&](const auto& variant) {
        ExpectTexts(variant.ItemName);
        // DescriptionMax is one more than the last line's number, as with the loading tips.
        ExpectLines(variant.Description, variant.DescriptionMax);
        ExpectCraft(variant.Craft, variant.MaterialList, variant.MaterialConsumeCounts);
    });
    ExpectDense(tables.TOWERCOSTINFO);
    EachRow(tables.TOWERCOSTINFO, [](const auto& cost) {
        // Three limits share one check; a 0 in one of them fails.
        EXPECT_THAT((std::vector{cost.GoodsLimit, cost.ChallengeGoodsLimit, cost.ActiveSupportCountMax}), Each(Gt(0)));
        EXPECT_GE(cost.SupportTimeMax, 60);
    });
}

// A player knows an object by one name: the list's, which the name of each of its styles holds as a word (the
// sheet's, the clock's, the book's), and no two styles read alike, in any language.
TEST_F(ShippedTables, EveryObjectIsKnownByOneName) {
    // The names are built from the current language's texts, so the whole table is walked once for
    // each language.
    for (int language = 0; language < int(LanguageType::Max); ++language) {
        OptionDataManager::Instance().SetLanguageType(LanguageType(language));
        SCOPED_TRACE(boost::describe::enum_to_string(LanguageType(language), ""));
        // Begins empty for each language, since a name may well be spelled alike in two of them.
        std::set<std::string> seen;
        EachRow(tables.TOWERINTERIORETCINFO, [&](const auto& style) {
            // The style names its slot by InteriorIndex, and the slot's row holds the listed name.
            const auto* object = TowerInteriorInfoUtility::GetInteriorData(style.InteriorIndex);
            ASSERT_TRUE(object);
            const std::string name = TowerInteriorEtcInfoUtility::DisplayName(style);
            const std::string listed = LanguageUtility::GetDescription(object->ItemName);
            EXPECT_TRUE(TowerInteriorEtcInfoUtility::HoldsWord(name, listed)) << name << " for " << listed;
            EXPECT_TRUE(seen.insert(name).second) << name << " names two styles";
        });
    }
    // The loop ends with the last language set, while the name expected below is the English one.
    OptionDataManager::Instance().SetLanguageType(LanguageType::English);
    const auto* chalkboard = TowerInteriorEtcInfoUtility::GetInteriorEtcDataByIndex(141);
    ASSERT_TRUE(chalkboard);
    // "Chalkboard" does not hold "Board" as a word of its own, so the listed name is added in
    // brackets.
    EXPECT_EQ(TowerInteriorEtcInfoUtility::DisplayName(*chalkboard), "Chalkboard (Board)");
}

// A material is sold under the name that the glossary gives it, in every language.
TEST_F(ShippedTables, EachMaterialIsSoldUnderItsGlossaryName) {
    using enum LanguageType;
    // Keyed by the headings of the glossary's columns. A column for another language needs an
    // entry here, or the test fails on its heading.
    const std::map<std::string, LanguageType> folders{{"en", English},
                                                      {"ko", Korean},
                                                      {"ja", Japanese},
                                                      {"zh-Hans", ChineseSimplified},
                                                      {"zh-Hant", ChineseTraditional},
                                                      {"ru", Russian},
                                                      {"pt", Portuguese},
                                                      {"es", Spanish},
                                                      {"fr", French},
                                                      {"id", Indonesian},
                                                      {"th", Thai},
                                                      {"vi", Vietnamese}};
    std::ifstream file(TESTS_DIR "/../content/text/glossary.tsv");
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(file, line);) {
        // Lines that begin with # are notes, so the first line kept is the row of headings.
        if (line.starts_with('#')) continue;
        std::vector<std::string> cells;
        // An empty cell is appended before each read, and the read that fails at the end leaves
        // one too many: "a", tab, "b" gives "a", "b" and an empty cell, which is then dropped. A
        // cell left empty at the end of a line is not kept, so a row can be shorter than the
        // headings.
        for (std::stringstream cellsOf(line); std::getline(cellsOf, cells.emplace_back(), '\t');) {
        }
        cells.pop_back();
        rows.push_back(std::move(cells));
    }
    // There must be the headings and at least one term; `rows[0]` is read below.
    ASSERT_GT(rows.size(), 1u);
    int sold = 0;
    EachRow(tables.SHOPPRODUCTONFO, [&](const auto& product) {
        // Turns the product's kind into the material's number: Material_1 gives 1 and the kind
        // after it 2. Products outside 1 to 3 are no concern of this test.
        const int material = product.ProductInfoType - int(ShopProductInfoType::Material_1) + 1;
        if (material < 1 || material > 3) return;
        ++sold;
        const std::string mark = fmt::format(" (material {})", material);
        // The glossary marks a material's row at the end of its first cell, as in " (material 2)",
        // so the row is found without relying on the term itself.
        const auto row = std::ranges::find_if(rows, [&](const auto& cells) { return cells[0].ends_with(mark); });
        ASSERT_NE(row, rows.end()) << mark;
        // Stops at the shorter of the two rows, because a term without its last translations has
        // fewer cells than there are headings.
        for (std::size_t column = 0; column < rows[0].size() && column < row->size(); ++column) {
            // Checked first because `at` throws for an unknown heading.
            ASSERT_TRUE(folders.contains(rows[0][column])) << rows[0][column];
            OptionDataManager::Instance().SetLanguageType(folders.at(rows[0][column]));
            std::string term = (*row)[column];
            // The mark is cut off where it is present; a cell without it is the bare term.
            if (term.ends_with(mark)) term.resize(term.size() - mark.size());
            const std::string name = LanguageUtility::GetDescription(product.ItemName);
            // With equal lengths, a name that holds the term as a word is the term, apart from
            // upper and lower case.
            EXPECT_TRUE(name.size() == term.size() && TowerInteriorEtcInfoUtility::HoldsWord(name, term))
                << rows[0][column] << ": " << name << " for " << term;
        }
    });
    // Without this, a shop that sells no material would pass unchecked.
    EXPECT_GT(sold, 0);
}

// A song has one name in each language: the lobby's button, the song list's title, the floor's songs, the secret
// song and the missions that name songs all use it, so that the button reads as the list it opens.
TEST_F(ShippedTables, SongsHaveOneNameInEachLanguage) {
    using enum LanguageType;
    // The search below distinguishes case, so both spellings are given where the script has them.
    // Some entries are stems: "Canci" fits both "canción" and "canciones", whose endings differ in
    // the accent.
    const std::pair<LanguageType, std::vector<std::string>> words[] = {{English, {"Song", "song"}},
                                                                       {Korean, {"곡"}},
                                                                       {Japanese, {"曲"}},
                                                                       {ChineseSimplified, {"乐曲"}},
                                                                       {ChineseTraditional, {"樂曲"}},
                                                                       {Russian, {"Песн", "песн"}},
                                                                       {Portuguese, {"Música", "música"}},
                                                                       {Spanish, {"Canci", "canci"}},
                                                                       {French, {"Morceau", "morceau"}},
                                                                       {Indonesian, {"Lagu", "lagu"}},
                                                                       {Thai, {"เพลง"}},
                                                                       {Vietnamese, {"Bài", "bài"}}};
    for (const auto& [language, forms] : words) {
        OptionDataManager::Instance().SetLanguageType(language);
        SCOPED_TRACE(boost::describe::enum_to_string(language, ""));
        // The button and the title must be the same text, letter for letter; the other texts just
        // have to contain the word.
        EXPECT_EQ(LanguageUtility::GetDescription("TOWER_PANEL_SONGS"),
                  LanguageUtility::GetDescription("MUSIC_MENU_TITLE"));
        for (const char* key : {"MUSIC_MENU_TITLE", "PREV_MUSIC_TITLE", "SECRET_MUSIC_TITLE", "DAILY_MISSION_PLAY",
                                "MISSION_CHALLENGE_REROLL", "LOBBY_FLOOR_SELECT_TIP"}) {
            const std::string text = LanguageUtility::GetDescription(key);
            EXPECT_TRUE(std::ranges::any_of(
                forms, [&](const std::string& form) { return text.find(form) != std::string::npos; }))
                << key << ": " << text;
        }
    }
    // The language is kept outside the fixture and outlives the test, so it is put back.
    OptionDataManager::Instance().SetLanguageType(LanguageType::English);
}

// A secret song's row counts the plays left until the song is the player's: the count says what it counts, in each
// language, since a key's picture beside a bare number says nothing.
TEST_F(ShippedTables, TheSecretSongsCountNamesThePlays) {
    using enum LanguageType;
    // One spelling for each language, since a single text is examined. The search distinguishes
    // case, so the word must be written as the text has it.
    const std::pair<LanguageType, const char*> words[] = {{English, "Plays"},
                                                          {Korean, "플레이"},
                                                          {Japanese, "プレイ"},
                                                          {ChineseSimplified, "演奏"},
                                                          {ChineseTraditional, "演奏"},
                                                          {Russian, "Игр"},
                                                          {Portuguese, "Partidas"},
                                                          {Spanish, "Partidas"},
                                                          {French, "Parties"},
                                                          {Indonesian, "Main"},
                                                          {Thai, "เล่น"},
                                                          {Vietnamese, "lượt"}};
    for (const auto& [language, word] : words) {
        OptionDataManager::Instance().SetLanguageType(language);
        // Formatted with a sample count of 2, so that both the word and the number can be looked
        // for. A translation that lost its placeholder fails on the number.
        const std::string text = LanguageUtility::GetDescriptionFormat("SECRET_MUSIC_REMAIN", 2);
        EXPECT_NE(text.find(word), std::string::npos) << boost::describe::enum_to_string(language, "") << ": " << text;
        EXPECT_NE(text.find('2'), std::string::npos) << text;
    }
    OptionDataManager::Instance().SetLanguageType(LanguageType::English);
}

// Needs no tables, as the texts are given here. The cases fix the rules: case is ignored beyond
// Latin letters too, a hyphen ends a word, Chinese and Thai may match inside an unspaced text, a
// zero-width space makes no difference, and an empty word is held by an empty text.
TEST(ObjectNames, AStyleHoldsItsObjectsNameOnlyAsAWord) {
    const struct {
        const char *text, *word;
        bool holds;
    } cases[] = {
        {"Notice Board", "Board", true},
        {"Chalkboard", "Board", false},
        {"Stone Fireplace", "Fire", false},
        {"board game", "Board", true},
        {"Quadro-Negro", "Quadro", true},
        {"Pizarra de Tiza", "Pizarra", true},
        {"Грифельная доска", "Доска", true},
        {"Доскан", "Доска", false},
        {"Bảng Đen", "Bảng", true},
        {"Đèn Bàn", "đèn", true},
        {"黑板", "板", true},
        {"กระดานดำ", "กระดาน", true},
        {"ชั้นวาง\u200Bโน้ต", "ชั้น\u200Bวาง", true},
        {"칠판", "보드", false},
        {"Papan Tulis", "Papan", true},
        {"", "", true},
    };
    for (const auto& [text, word, holds] : cases) {
        EXPECT_EQ(TowerInteriorEtcInfoUtility::HoldsWord(text, word), holds) << text << " / " << word;
    }
}

TEST_F(ShippedTables, Collection) {
    ExpectDense(tables.MATERIALINFO);
    // The checks on crafting and on material boxes accept the numbers 1 to 4, so a fifth material
    // has to be allowed there as well.
    EXPECT_EQ(tables.MATERIALINFO.Count(), 4);
    for (const int index : {7, 9, 3001, 4001})
        EXPECT_TRUE(RecipeInfoUtility::GetRecipeInfoData(index)) << "the channel grants " << index;

    // Themes and note skins obey the same rules, so one check serves both tables. The numbers of
    // looks and recipes are compared because the walk over the looks would not by itself notice a
    // recipe without one.
    const auto looksOf = [](const auto& table, CollectionType type) {
        EXPECT_EQ(table.Count(), RecipeInfoUtility::GetTotalRecipeCount(type));
        EachRow(table, [&](const auto& look) {
            const auto* recipe = RecipeInfoUtility::GetRecipeInfoData(look.RecipeIndex);
            ASSERT_TRUE(recipe);
            EXPECT_EQ(recipe->Recipe, int(type));
            // Holds both ways: the default look must have a recipe of the Default craft, and no
            // other look may have one.
            EXPECT_EQ(recipe->Craft == int(CraftType::Default), look.Index == kDefaultLook);
        });
    };
    looksOf(tables.MUSIC_THEMAINFO, CollectionType::Thema);
    looksOf(tables.MUSIC_NOTESKININFO, CollectionType::NoteSkin);
    // The walk cannot tell that the default look is missing, since it sees just the rows that
    // exist, so it is asked for by key.
    EXPECT_TRUE(MusicThemaInfoUtility::GetThemaData(kDefaultLook) &&
                MusicNoteSkinInfoUtility::GetMusicNoteSkin(kDefaultLook));

    EachRow(tables.RECIPEINFO, [&](const auto& recipe) {
        EXPECT_THAT(recipe.Grade, Between(1, 3)) << "one of the book's grade badges";
        // These rows are checked apart and then left: they carry no texts or costs of their own to
        // test.
        if (recipe.Recipe == int(CollectionType::SpecialObject)) {
            // Listed by the index of the object's own row, which holds everything else.
            const auto* object = TowerInteriorEtcInfoUtility::GetInteriorEtcDataByIndex(recipe.Index);
            ASSERT_TRUE(object);
            EXPECT_GE(object->TowerInteriarType, int(TowerInteriorType::SpecialTypeA));
            // Compares addresses: the lookup by slot may find another recipe or none, but not this
            // row.
            EXPECT_NE(RecipeInfoUtility::GetRecipeInfoDataByInteriorIdx(recipe.InteriorIndex), &recipe)
                << "placing an object must not unlock a special one";
            return;
        }
        ExpectTexts(recipe.RecipeNameCode, recipe.RecipeStoryCode);
        ExpectCraft(recipe.Craft, recipe.MaterialList, recipe.MaterialConsumeCounts);
        if (recipe.Craft == int(CraftType::Ruby)) EXPECT_THAT(recipe.Index, Between(1, 10));
        if (recipe.Craft == int(CraftType::Material)) {
            // The lookup returns a single row. If two recipes name the same slot, at least one of
            // them gets the other's address back and fails.
            EXPECT_EQ(RecipeInfoUtility::GetRecipeInfoDataByInteriorIdx(recipe.InteriorIndex), &recipe)
                << "a slot unlocks one recipe";
            // The recipe repeats the tower of its slot, and the two tables must agree on it.
            EXPECT_THAT(TowerInteriorInfoUtility::GetInteriorData(recipe.InteriorIndex),
                        Pointee(Field(&TowerInteriorInfoCSVData::TowerIndex, recipe.TowerIndex)));
        }
        // A recipe that is not sold has a lone 0 here, which `Listed` turns into no entries.
        for (const int index : Listed(recipe.ShopIndexs)) EXPECT_TRUE(ShopInfoUtility::GetShopInfoData(index)) << index;
    });
}

TEST_F(ShippedTables, Rewards) {
    ExpectDense(tables.DAILYREWARD);
    EachRow(tables.DAILYREWARD, [](const auto& day) {
        // Both columns are checked as they stand: a 0 is not read as "none" here, as it is in the
        // lists of rewards.
        EXPECT_THAT((std::vector{day.RewardType, day.VipRewardType}),
                    Each(Between(RewardType::Gold, RewardType::TicketBoost)));
    });
    ExpectDense(tables.ROULETTEINFO);
    EachRow(tables.ROULETTEINFO, [](const auto& slot) {
        EXPECT_THAT(RewardType(slot.rewardType), AnyOf(RewardType::Gold, RewardType::Ruby));
        // A slot from 330 to 30 degrees passes through 0, so its lower bound is the greater
        // number. The comparison must come out true for slot 1 and false for the others.
        EXPECT_EQ(slot.RouletMinDegree > slot.RouletMaxDegree, slot.Index == 1)
            << "only the first slot straddles 0 degrees";
    });
    EachRow(tables.MATERIALBOXINFO, [](const auto& box) {
        // A box lists keys of reward rows, not materials. Each key must lead to a row, and that
        // row to one of the four materials.
        for (const int index : box.MaterialBoxRewardList) {
            EXPECT_THAT(MaterialBoxUtility::GetMaterialRewardData(index),
                        Pointee(Field(&MaterialBoxRewardCSVData::MaterialIndex, Between(1, 4))));
        }
    });
    EachRow(tables.NOTIFICATIONINFO, [&](const auto& row) { ExpectTexts(row.Title, row.Contents); });
}

TEST_F(ShippedTables, Missions) {
    EachRow(tables.MISSION_REWARDINFO, [](const auto& reward) {
        ExpectRewards({reward.RewardType}, {reward.RewardValue});
        // `ExpectRewards` takes a lone 0 for no reward and lets it pass. Here the type is tested
        // as it stands, since the row has to give something.
        EXPECT_THAT(reward.RewardType, Between(RewardType::Gold, RewardType::EnduranceItem));
    });
    // Gathers the kinds of mission that occur in each group. A set sorts them and drops repeats,
    // so the lists expected below are in ascending order.
    std::map<MissionGroupType, std::set<int>> kinds;
    EachRow(tables.MISSIONINFO, [&](const auto& mission) {
        ExpectTexts(mission.MissionName, mission.MissionDesc);
        EXPECT_GE(mission.MissionValue, 1) << mission.Index;
        // The song's title, or the object's name, goes into these.
        const auto type = MissionType(mission.MissionType);
        // The range relies on the order of the enum: a kind placed between CreateObject and
        // CompleteNextObject is taken for one that names an object.
        const bool named = type == MissionType::GetStar ||
                           (type >= MissionType::CreateObject && type <= MissionType::CompleteNextObject);
        // Holds both ways: a mission that names something needs the placeholder, and one that does
        // not must not show it.
        EXPECT_EQ(LanguageUtility::GetDescription(mission.MissionDesc).find("{0}") != std::string::npos, named)
            << mission.Index;
        // The lookup gives 0 when no reward belongs to the grade.
        EXPECT_NE(MissionRewardInfoUtility::GetMissionRewardInfoIndexbyGrade(mission.Grade), 0);
        kinds[MissionGroupType(mission.MissionGroupType)].insert(mission.MissionType);
    });
    // Every kind that the daily draw knows, but for material boxes (9), which cannot be finished.
    EXPECT_THAT(kinds[MissionGroupType::GamePlay], ElementsAre(1, 2, 17));
    // The match is exact, so a kind that is missing or new in the table fails. A group without
    // missions yields an empty set, which fails too.
    EXPECT_THAT(kinds[MissionGroupType::AD], ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(kinds[MissionGroupType::ETC], ElementsAre(10, 11, 12, 13, 14, 15, 16));

    // The boards must be there for each order from 1 to the highest; the repeating board is asked
    // for separately, by its own order.
    for (int order = 1; order <= StampMissionInfoUtility::GetStampMaxOrder(); ++order)
        EXPECT_TRUE(StampMissionInfoUtility::GetStampMissionInfoDatabyOrder(order)) << order;
    EXPECT_TRUE(StampMissionInfoUtility::GetStampMissionInfoDatabyOrder(StampMissionInfoCSVData::RepeatingOrder));
    EachRow(tables.STAMPMISSIONINFO, [](const auto& board) {
        for (const int index : board.Rewards)
            EXPECT_TRUE(MissionRewardInfoUtility::GetMissionRewardInfoData(index)) << index;
        // The left side is true when the board has no collection prize. That must be so for the
        // repeating board and for no other.
        EXPECT_EQ(!RecipeInfoUtility::GetRecipeInfoData(board.RewardCollection), board.Order == board.RepeatingOrder);
        // A set drops repeats, so rewards 3, 5, 3 give a size of 2 against 3 and fail.
        EXPECT_EQ(std::set(board.Rewards.begin(), board.Rewards.end()).size(), board.Rewards.size())
            << "a slot's reward marks every slot of that reward";
        if (const auto* prize = RecipeInfoUtility::GetRecipeInfoData(board.RewardCollection)) {
            EXPECT_THAT(CollectionType(prize->Recipe), AnyOf(CollectionType::Thema, CollectionType::NoteSkin));
        }
    });
    int level = 0;
    // The levels must come as 1, 2, 3 in the order of the rows.
    EachRow(tables.CHALLENGE_MISSIONINFO, [&](const auto& row) { EXPECT_EQ(row.Level, ++level); });
    EXPECT_LE(level, 3) << "a badge for each level";

    // The cells are numbered from 0, so the 24 of them run from 0 to 23.
    ExpectDense(tables.MARBLEMISSIONINFO, 0);
    EXPECT_EQ(tables.MARBLEMISSIONINFO.Count(), 24);
    EachRow(tables.MARBLEMISSIONINFO, [](const auto& cell) {
        // Cells of other kinds may leave their reward columns unset, so those are not read.
        if (cell.MarbleEventType == int(MarbleEventType::Reward)) {
            ExpectRewards({cell.RewardType}, {cell.RewardValue});
            EXPECT_THAT(cell.RewardType, Between(RewardType::Gold, RewardType::EnduranceItem));
        }
        if (cell.MarbleEventType == int(MarbleEventType::Portal)) {
            EXPECT_GE(cell.MarbleEventValue, 1);
            // A portal moves the piece forward by its value: from cell 20 a value of 3 reaches 23,
            // the last cell, and 4 would leave the board.
            EXPECT_LE(cell.Index + cell.MarbleEventValue, 23) << "a portal keeps the piece on the board";
        }
    });
}

TEST_F(ShippedTables, TheFirstTowerFillsEveryChallengeWithTwoSongsToSpare) {
    // Counts the songs of level 1 that are in use, with both ends of the tempo range included.
    const auto songsWithin = [&](float low, float high) {
        return std::ranges::count_if(MusicInfoUtility::GetMusicInfoListByLevel(1), [&](const auto* song) {
            return song->Use && song->ChallengeStartBpm >= low && song->ChallengeStartBpm <= high;
        });
    };
    // Adds up over the levels, as if the songs drawn earlier all came from the present range as
    // well. With 2 songs and then 3, the first range needs 4 songs and the second 2 + 3 + 2 = 7.
    int drawn = 0;
    EachRow(tables.CHALLENGE_MISSIONINFO, [&](const auto& level) {
        drawn += level.MusicCount;
        EXPECT_GE(songsWithin(level.MinBpm, level.MaxBpm), drawn + 2);
        EXPECT_NE(MissionRewardInfoUtility::GetMissionRewardInfoIndexbyGrade(level.RewardGrade), 0);
    });
    // Drawn after the levels' songs, so it is held against the full sum.
    EXPECT_GE(songsWithin(0, float(Tunable("SPECAIL_CHALLENGE_MISSION_MAX_BPM"))), drawn + 2)
        << "the marble board's song";

    // Every song of every tower and special group can be a week's challenge.
    EachRow(tables.MUSICINFO, [&](const auto& song) {
        if (!song.Use) return;
        int levels = 0;
        EachRow(tables.CHALLENGE_MISSIONINFO, [&](const auto& level) {
            // Adds 1 for each range that contains the tempo. Ranges may overlap, so more than one
            // is fine; a tempo in a gap between them leaves 0.
            levels += song.ChallengeStartBpm >= level.MinBpm && song.ChallengeStartBpm <= level.MaxBpm;
        });
        EXPECT_GT(levels, 0) << song.Index;
    });
}

TEST_F(ShippedTables, Shop) {
    using Kind = ShopProductInfoType;
    // Lists what an item contains. A missing item gives an empty list and a missing product gives
    // None, so the matchers below report either case without a null pointer being read.
    const auto kindsIn = [](const ShopCSVData* item) {
        std::vector<Kind> kinds;
        for (const int index : item ? item->ProductInfos : std::vector<int>{}) {
            const auto* product = ShopProductInfoUtility::GetShopProductInfoData(index);
            kinds.push_back(product ? Kind(product->ProductInfoType) : Kind::None);
        }
        return kinds;
    };

    ExpectDense(tables.SHOPINFO);
    EachRow(tables.SHOPINFO, [&](const auto& item) {
        ExpectTexts(item.ItemCodeName, item.ItemDesc);
        EXPECT_NE(item.GetProductID(), "");
        // The lookup by store id must lead back to this very row. With an id used twice it can
        // return one row at most, and the other fails.
        EXPECT_EQ(ShopInfoUtility::GetShopInfoDatabyProductID(item.GetProductID()), &item)
            << "the store id is used twice";
        EXPECT_THAT(kindsIn(&item), Each(Ne(Kind::None)));
    });
    EachRow(tables.SHOPPRODUCTONFO, [&](const auto& product) {
        ExpectTexts(product.ItemName, product.ItemNameDesc);
        // For these two kinds the value is a recipe, and a look must belong to it.
        if (product.ProductInfoType == int(Kind::Thema))
            EXPECT_TRUE(MusicThemaInfoUtility::GetThemaDataByRecipe(product.Value));
        if (product.ProductInfoType == int(Kind::NoteSkin))
            EXPECT_TRUE(MusicNoteSkinInfoUtility::GetMusicNoteSkinByRecipe(product.Value));
    });

    // Wants exactly one product of the given kind. An unknown code yields an empty list and fails,
    // with the code in the message.
    const auto expectSingle = [&](const std::string& code, Kind kind) {
        EXPECT_THAT(kindsIn(ShopInfoUtility::GetShopInfoData(code)), ElementsAre(kind)) << code;
    };
    for (const char* size : {"10", "55", "120", "330", "AD"})
        expectSingle(fmt::format("SHOP_ITEM_{}_RUBY", size), Kind::Ruby);
    for (const int size : {1, 2, 3, 4}) expectSingle(fmt::format("SHOP_ITEM_GOLD_{}", size), Kind::Gold);
    expectSingle("SHOP_ITEM_10_KEY", Kind::BoxOpenKey);
    EXPECT_THAT(kindsIn(ShopInfoUtility::GetShopInfoData(8)), Contains(Kind::Gold)) << "opens when gold is short";
    EXPECT_THAT(kindsIn(ShopInfoUtility::GetShopInfoData(39)), Contains(AnyOf(Kind::Thema, Kind::NoteSkin)))
        << "the recipe package";
    // Counts the free items in the whole table: both a second one and none at all fail.
    EXPECT_THAT(tables.SHOPINFO.Where(&ShopCSVData::PurchaseType, ShopPurchaseType::Free), SizeIs(1));
    EXPECT_EQ(ShopProductInfoUtility::GetShopProductInfoData(9)->ProductInfoType, int(Kind::Gold))
        << "in every lucky box";

    ExpectDense(tables.SHOPGROUP);
    EachRow(tables.SHOPGROUP, [](const auto& group) {
        // The groups 1 and 2 must list no items, and those after them must list some.
        EXPECT_EQ(Listed(group.ShopIndex).empty(), group.Index <= 2);
        // Looked up together with the group's own type, so an item that exists but belongs to
        // another part of the shop does not count.
        for (const int index : Listed(group.ShopIndex))
            EXPECT_TRUE(ShopInfoUtility::GetShopInfoData(index, ShopLocationType(group.ShopType))) << index;
    });

    EXPECT_EQ(tables.CHALLENGEITEMDATA.Count(), 4);
    // Steps through two enums at once: the kinds of reward and of product must both follow
    // SuperRecoveryPotion in the order of the rows. It is raised in the last check of a row, after
    // the first has used it.
    int offset = 0;
    EachRow(tables.CHALLENGEITEMDATA, [&](const auto& item) {
        ExpectTexts(item.ItemDesc);
        EXPECT_EQ(item.RewardType, int(RewardType::SuperRecoveryPotion) + offset);
        EXPECT_THAT(kindsIn(ShopInfoUtility::GetShopInfoData(item.ShopIndex)),
                    ElementsAre(Kind(int(Kind::SuperRecoveryPotion) + offset++)));
    });
}

} // namespace
} // namespace KVRT
