/*
 * Feeds small tables, written out as text, through the CSV and TSV readers and checks the records
 * that come out: song titles by language, colour gradients by step, and localized texts after a
 * round trip through storage.
 */
#include <boost/describe/enum_to_string.hpp>
#include <gmock/gmock.h>

#include "data/csv/csv_utility.h"
#include "data/options/option_data_manager.h"
#include "data/tables/localization_database.h"
#include "data/tables/music_records.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

TEST(MusicRecords, EveryLanguageReadsItsOwnColumns) {
    // Max is included: it names no language of its own and falls back to the English columns.
    for (int value = 0; value <= int(LanguageType::Max); ++value) {
        const auto language = static_cast<LanguageType>(value);
        const char* name = language == LanguageType::Max ? "English" : boost::describe::enum_to_string(language, "");
        const auto text = fmt::format("StageType,StageNum,Title{0},Artist{0}\na,b,c,d\n2,3,Song,Singer", name);
        const auto song = CSVUtility::DeserializeList<MusicInfoCSVData>(text).at(0);

        // Set after the row is parsed, so the column must be chosen when the title is asked for.
        OptionDataManager::Instance().SetLanguageType(language);
        EXPECT_EQ(song.TitleWithStageNum(), "S3.Song") << name;
        EXPECT_EQ(song.Artist(), "Singer") << name;
    }
}

TEST(MusicRecords, AThemeHasAGradientForEachStep) {
    const auto text =
        "Gradient,GradientColor2_1,GradientColor2_2,GradientColor2_3\na,b,c,d\n'0,25,50,75,100','255,0,0','0,255,0,0','"
        "255,0'";
    const auto steps = CSVUtility::DeserializeList<MusicThemaInfoCSVData>(text).at(0).StepColorInfos();
    ASSERT_EQ(steps.size(), 3u);

    std::vector<Color> colors;
    for (const auto& key : steps[1].colorKeys) colors.push_back(key.color);
    // Three numbers make an opaque colour, and a fourth is its alpha: '0,255,0,0' is green with
    // alpha 0.
    EXPECT_EQ(colors, (std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 0}, Color::Black(), Color::Black(), Color::Clear()}));
    // Key times are written in percent and stored from 0 to 1, so 25 becomes 0.25.
    EXPECT_FLOAT_EQ(steps[1].colorKeys[1].time, 0.25f);
}

TEST(Localization, ConvertedRowsSurviveStorage) {
    LocalizationDatabase database;
    database.SetData(
        LocalizationConverter::ConvertTSV("Key\tENGLISH\tkorean\r\nA\told\t옛\r\nA\tnew\t\r\nB\tshort\r\n"));
    auto texts = LocalizationDatabase::Deserialize(database.Serialize()).ToDictionary();

    EXPECT_EQ(texts.size(), 3u);
    // The later row for a key replaces the earlier one whole, so its empty Korean cell wins over
    // the older text.
    EXPECT_EQ(texts["A"].english, "new");
    EXPECT_EQ(texts["A"].korean, "");
    // The row ends before this column, which is kept apart from an empty cell even through
    // storage.
    EXPECT_EQ(texts["B"].korean, std::nullopt);

    const test::ExpectedError error("Cannot find field for Korea");
    EXPECT_THROW(LocalizationConverter::ConvertTSV("Key\tKorea\r\nA\ttext"), std::out_of_range);
}

} // namespace
} // namespace KVRT
