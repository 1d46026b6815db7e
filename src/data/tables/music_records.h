/*
 * Rows of the music tables: songs, the groups that tie them to towers or challenge rewards,
 * background themes and note skins. Each row describes its members to Boost.Describe, and
 * `Columns` gives some of them a second name. Coded columns stay `int`, with their enums in
 * music_types.h or nested in the row. Localized texts and gradient colours are held raw, and the
 * accessors pick or convert them when asked.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/csv/csv_column_attribute.h"
#include "data/tables/music_types.h"
#include "engine/base/math.h"

namespace KVRT {

// One song.
struct MusicInfoCSVData {
    int Index = 0;
    bool Use = false;
    int StageType = 0; // eStageType
    int StageNum = 0;
    int Level = 0; // the tower that owns the song
    // The first entry is the starting tempo. The list may be empty, which `StartBpm` covers.
    std::vector<float> BpmStep;
    float ChallengeStartBpm = 0;
    float AddBpm = 0;
    int TotalScore = 0;
    // These pairs are meant to be read through `Artist()` and `Title()`, which choose one by
    // language. The table in music_records.cpp names every member of the block, so a new language
    // needs a pair here and an entry there.
    std::string _artistKorean, _titleKorean;
    // Also shown when the language option lies outside the table.
    std::string _artistEnglish, _titleEnglish;
    // The spelling of this member recurs in `Columns`, in the describe list and in the credits
    // table. Only the entry in `Columns` is a string, so the compiler would not catch a rename
    // that misses it.
    std::string _artistChinessSimplified, _titleChineseSimplified;
    std::string _artistChinessTraditional, _titleChineseTraditional;
    std::string _artistGerman, _titleGerman;
    std::string _artistFrench, _titleFrench;
    std::string _artistPortuguese, _titlePortuguese;
    std::string _artistTrukish, _titleTrukish;
    std::string _artistSpanish, _titleSpanish;
    std::string _artistItalian, _titleItalian;
    std::string _artistJapanese, _titleJapanese;
    std::string _artistRussian, _titleRussian;
    std::string _artistIndonesian, _titleIndonesian;
    std::string _artistThai, _titleThai;
    std::string _artistVietnamese, _titleVietnamese;
    std::string _artistArabic, _titleArabic;
    std::string MusicFileName; // names the chart and the preview clip
    int MirrorOption = 0;      // NoteMirrorType
    std::string PrevMusicBundleName;
    int instrumentType = 0; // InstrumentType
    int ExpLimit = 0;
    int BonusTiles = 0;
    int OptionType = 0; // MusicOptionType
    int UnlockType = 0; // UnLockType
    int UnlockCount = 0;
    int AlbumIndex = 0;
    int ThemaIndex = 0;

    // In the player's language.
    const std::string& Artist() const;
    // A reference into the row, like that of `Artist()`; copy the text if it must outlive the row
    // or a reload of it.
    const std::string& Title() const;
    std::string TitleWithStageNum() const;

    // Gives 0 for a song without tempo steps, so check the result before dividing by it.
    float StartBpm() const { return BpmStep.empty() ? 0 : BpmStep.front(); }
    // Comes from its own column and not from `BpmStep`, so a challenge may start at another tempo
    // than normal play.
    float StartChallengeModeBpm() const { return ChallengeStartBpm; }

    // The first name of each pair is the member, spelled exactly as in the describe list, and the
    // second its other name. `instrumentType`, for example, goes with "GuitarType".
    static constexpr CSVColumnAttribute Columns[] = {{"_artistChinessSimplified", "ArtistChineseSimplified"},
                                                     {"_artistChinessTraditional", "ArtistChineseTraditional"},
                                                     {"_artistTrukish", "ArtistTurkish"},
                                                     {"_titleTrukish", "TitleTurkish"},
                                                     {"instrumentType", "GuitarType"},
                                                     {"ThemaIndex", "Thema"}};

    static constexpr std::string_view Amounts[] = {"ExpLimit", "UnlockCount"};
};
// Code that walks the described members sees only what is listed here, so a new member has to be
// added to the list as well as to the struct.
BOOST_DESCRIBE_STRUCT(MusicInfoCSVData, (),
                      (Index, Use, StageType, StageNum, Level, BpmStep, ChallengeStartBpm, AddBpm, TotalScore,
                       _artistKorean, _titleKorean, _artistEnglish, _titleEnglish, _artistChinessSimplified,
                       _titleChineseSimplified, _artistChinessTraditional, _titleChineseTraditional, _artistGerman,
                       _titleGerman, _artistFrench, _titleFrench, _artistPortuguese, _titlePortuguese, _artistTrukish,
                       _titleTrukish, _artistSpanish, _titleSpanish, _artistItalian, _titleItalian, _artistJapanese,
                       _titleJapanese, _artistRussian, _titleRussian, _artistIndonesian, _titleIndonesian, _artistThai,
                       _titleThai, _artistVietnamese, _titleVietnamese, _artistArabic, _titleArabic, MusicFileName,
                       MirrorOption, PrevMusicBundleName, instrumentType, ExpLimit, BonusTiles, OptionType, UnlockType,
                       UnlockCount, AlbumIndex, ThemaIndex))

// The songs of the tower with the same index.
struct MusicGroupCSVData {
    int Index = 0;
    bool Use = false;
    // Songs are named by number, so the song rows have to be looked up separately.
    std::vector<int> MusicIndex;
};
BOOST_DESCRIBE_STRUCT(MusicGroupCSVData, (), (Index, Use, MusicIndex))

// Special songs that one challenge reward unlocks together.
struct SpecialMusicGroupCSVData {
    int Index = 0;
    int Order = 0;
    std::vector<int> MusicIndex;
    std::string GroupName;
};
BOOST_DESCRIBE_STRUCT(SpecialMusicGroupCSVData, (), (Index, Order, MusicIndex, GroupName))

// A background theme of note play.
struct MusicThemaInfoCSVData {
    enum class AnimationType { Default, Add };
    // Repeats the enumerators by hand. One added to the enum but not here would have no described
    // name.
    BOOST_DESCRIBE_NESTED_ENUM(AnimationType, Default, Add)
    enum class AnchorType { Top, Center, Bottom };
    BOOST_DESCRIBE_NESTED_ENUM(AnchorType, Top, Center, Bottom)

    struct ColorKey {
        // Position along the gradient as a fraction: the table's percent times 0.01, so 25 becomes
        // 0.25.
        float time = 0;
        Color color = Color::Clear();
    };
    struct StepColorInfo {
        // Holds one key for each entry of `_gradientPos`, and is empty when that list is.
        std::vector<ColorKey> colorKeys;
    };

    int Index = 0;
    int RecipeIndex = 0;
    // An `AnimationType` as a number; 0, the default, is `Default`.
    int animationType = 0;
    // An `AnchorType` as a number; 0, the default, is `Top`.
    int anchorType = 0;
    std::string BundleName;
    std::string FileName;
    // Shared by all three steps: 0, 50, 100 puts keys at 0, 0.5 and 1 in each of them and uses the
    // first three of its four colours.
    std::vector<float> _gradientPos; // percent
    // The first digit is the tempo step and the second the key. Each list holds three channels
    // from 0 to 255 and an optional fourth, which counts as full when left out.
    std::vector<int> _gradientColor1_1, _gradientColor1_2, _gradientColor1_3, _gradientColor1_4;
    std::vector<int> _gradientColor2_1, _gradientColor2_2, _gradientColor2_3, _gradientColor2_4;
    std::vector<int> _gradientColor3_1, _gradientColor3_2, _gradientColor3_3, _gradientColor3_4;
    std::vector<std::string> AnimationPhase1;
    std::vector<std::string> AnimationPhase2;
    std::vector<std::string> AnimationPhase3;

    // One gradient for each of the three tempo steps.
    std::vector<StepColorInfo> StepColorInfos() const;
    // Divides by 255 without clamping, so the table has to keep its channels within 0 to 255.
    static Color ConvertToColor(const std::vector<int>& data);

    static constexpr CSVColumnAttribute Columns[] = {{"_gradientPos", "Gradient"}};
};
// Lists the raw gradient columns and not the converted steps, which `StepColorInfos` builds anew
// on each call.
BOOST_DESCRIBE_STRUCT(MusicThemaInfoCSVData, (),
                      (Index, RecipeIndex, animationType, anchorType, BundleName, FileName, _gradientPos,
                       _gradientColor1_1, _gradientColor1_2, _gradientColor1_3, _gradientColor1_4, _gradientColor2_1,
                       _gradientColor2_2, _gradientColor2_3, _gradientColor2_4, _gradientColor3_1, _gradientColor3_2,
                       _gradientColor3_3, _gradientColor3_4, AnimationPhase1, AnimationPhase2, AnimationPhase3))

struct MusicNoteSkinInfoCSVData {
    int Index = 0;
    int RecipeIndex = 0;
    std::string PrefabName;
};
BOOST_DESCRIBE_STRUCT(MusicNoteSkinInfoCSVData, (), (Index, RecipeIndex, PrefabName))

} // namespace KVRT
