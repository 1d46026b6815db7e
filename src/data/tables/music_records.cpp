/*
 * Works out the derived values of the song and theme rows: artist and title in the language set in
 * the options, the numbered stage title, and the gradients of a theme. The texts go through a
 * table of member pointers indexed by language, and the option is read on each call, so a change
 * of language shows at once. The gradients join one list of positions with twelve colour columns.
 */
#include "data/tables/music_records.h"

#include <array>

#include <fmt/format.h>

#include "data/options/option_data_manager.h"

namespace KVRT {
namespace {

using Song = MusicInfoCSVData;

// The table below has one entry for each language before `Max`. A language added to the enum
// without an entry here would get null member pointers, and reading through them is undefined
// behaviour.
struct Credits {
    std::string Song::*artist;
    std::string Song::*title;
};

// In the order of `LanguageType`.
constexpr std::array<Credits, size_t(LanguageType::Max)> kCredits{{
    {&Song::_artistKorean, &Song::_titleKorean},
    {&Song::_artistEnglish, &Song::_titleEnglish},
    {&Song::_artistJapanese, &Song::_titleJapanese},
    {&Song::_artistChinessSimplified, &Song::_titleChineseSimplified},
    {&Song::_artistChinessTraditional, &Song::_titleChineseTraditional},
    {&Song::_artistRussian, &Song::_titleRussian},
    {&Song::_artistPortuguese, &Song::_titlePortuguese},
    {&Song::_artistSpanish, &Song::_titleSpanish},
    {&Song::_artistGerman, &Song::_titleGerman},
    {&Song::_artistFrench, &Song::_titleFrench},
    {&Song::_artistTrukish, &Song::_titleTrukish},
    {&Song::_artistItalian, &Song::_titleItalian},
    {&Song::_artistIndonesian, &Song::_titleIndonesian},
    {&Song::_artistThai, &Song::_titleThai},
    {&Song::_artistVietnamese, &Song::_titleVietnamese},
    {&Song::_artistArabic, &Song::_titleArabic},
}};

const Credits& CurrentCredits() {
    const auto language = static_cast<size_t>(OptionDataManager::Instance().LanguageType());
    // A negative value becomes a huge `size_t`, so this one comparison covers both ends of the
    // range. `Max` equals the table size and falls back to English as well.
    return kCredits[language < kCredits.size() ? language : size_t(LanguageType::English)];
}

} // namespace

// Returns a reference into this row, valid only as long as the row is. An empty text comes back
// empty, with no fallback to English.
const std::string& MusicInfoCSVData::Artist() const {
    return this->*CurrentCredits().artist;
}

const std::string& MusicInfoCSVData::Title() const {
    return this->*CurrentCredits().title;
}

// Stage 3 with the title "Moon" gives "S3.Moon" for a special stage and "3.Moon" for any other
// type.
std::string MusicInfoCSVData::TitleWithStageNum() const {
    return fmt::format("{}{}.{}", StageType == int(eStageType::Special) ? "S" : "", StageNum, Title());
}

std::vector<MusicThemaInfoCSVData::StepColorInfo> MusicThemaInfoCSVData::StepColorInfos() const {
    // Outer index is the tempo step, inner index the key within its gradient.
    const std::vector<int>* const colors[3][4] = {
        {&_gradientColor1_1, &_gradientColor1_2, &_gradientColor1_3, &_gradientColor1_4},
        {&_gradientColor2_1, &_gradientColor2_2, &_gradientColor2_3, &_gradientColor2_4},
        {&_gradientColor3_1, &_gradientColor3_2, &_gradientColor3_3, &_gradientColor3_4},
    };
    std::vector<StepColorInfo> steps;
    for (const auto& stepColors : colors) {
        auto& keys = steps.emplace_back().colorKeys;
        // The positions decide the number of keys. With two positions the third and fourth colours
        // go unused; a fifth position has no colour column and gets `Clear`.
        for (size_t key = 0; key < _gradientPos.size(); ++key) {
            const Color color = key < std::size(stepColors) ? ConvertToColor(*stepColors[key]) : Color::Clear();
            keys.push_back({_gradientPos[key] * 0.01f, color});
        }
    }
    return steps;
}

// Scales channels from 0 to 255 down to 0 to 1, so 255, 51, 0 becomes 1, 0.2, 0 with a fourth
// value of 1. Fewer than three numbers, as in an empty cell, give black, and numbers past the
// fourth are ignored.
Color MusicThemaInfoCSVData::ConvertToColor(const std::vector<int>& data) {
    if (data.size() < 3) return Color::Black();
    return {data[0] / 255.f, data[1] / 255.f, data[2] / 255.f, data.size() > 3 ? data[3] / 255.f : 1};
}

} // namespace KVRT
