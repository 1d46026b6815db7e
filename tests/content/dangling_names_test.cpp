// A name that leads nowhere must fail here, and never in the player's game.

#include <fstream>

#include <gmock/gmock.h>

#include "content/source_names.h"
#include "core/assets/addressable_loader.h"
#include "core/sound/fx_sound.h"
#include "data/csv/csv_data_manager.h"
#include "data/csv/parse_utility.h"
#include "engine/assets/atlas.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/files.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/text/font.h"
#include "ui/util/font_utility.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using Kind = test::SourceName::Kind;

const fs::path kProject = fs::path(TESTS_DIR).parent_path();

// Gives paths relative to the folder, in whatever order the directory walk yields them, and an
// empty list when the folder does not exist.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    return files;
}

// Listed from the sources, so that what an earlier build left behind does not count.
Names PathsBelow(const fs::path& folder) {
    Names paths;
    // Only the last extension is dropped, and files that differ in nothing else become one name.
    for (fs::path file : FilesBelow(kProject / "content" / folder)) paths.insert(file.replace_extension());
    return paths;
}

std::string FolderOf(const std::string& path) {
    // Kit/panel gives Kit. Without a slash rfind returns npos and the whole name comes back, so a
    // top-level name counts as its own folder.
    return path.substr(0, path.rfind('/'));
}

// Each value under its column's name; a list gives one for every element.
std::vector<std::pair<std::string, std::string>> CellsOf(std::string_view table) {
    const auto lines = ParseUtility::Split(table, "\n");
    const auto columns = ParseUtility::Split(lines.front(), ",");
    std::vector<std::pair<std::string, std::string>> cells;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        std::size_t column = 0;
        bool quoted = false;
        // The split also cuts at commas inside quotes, so the column moves on only while no quote
        // is open. The row 7,"a,b",c comes apart into four pieces, which go under columns 0, 1, 1
        // and 2.
        for (const std::string_view piece : ParseUtility::Split(line, ",")) {
            cells.emplace_back(columns.at(column), ParseUtility::Trim(piece, "\"\r"));
            // An odd number of quotes opens or closes a list; a piece that is quoted whole has two
            // and changes nothing.
            quoted ^= std::ranges::count(piece, '"') % 2 == 1;
            if (!quoted) ++column;
        }
    }
    return cells;
}

// The tables have a place for Arabic, but the options do not offer it.
bool CanBeChosen(std::string_view languageOrColumn) {
    return languageOrColumn != "arabic" && !languageOrColumn.ends_with("Arabic");
}

bool Exists(std::string_view path, AssetFolder folder) {
    return Assets::Exists(AddressableLoader::GetAssetPath(path, folder));
}

// GoogleTest makes a new fixture for each test, so the load calls run again every time, but on the
// one CSVDataManager that all tests share. The text keys are gathered after both loads, so that
// they cover what either brings.
class Content : public testing::Test {
protected:
    Content() {
        tables.DefaultLoadCSVData();
        tables.LoadSyncCSVData();
        for (const auto& [key, texts] : tables.LANGUAGE) textKeys.insert(key);
    }

    // Every atlas, sprite, texture, skeleton and template, by the path that code gives for it.
    static Names AssetPaths() {
        Names paths = PathsBelow("skeletons"), atlases;
        paths.merge(PathsBelow("art/textures"));
        // An atlas is a folder of drawings, so the folder of each drawing names one, and the set
        // drops the repeats.
        for (const std::string& drawing : PathsBelow("art/atlas")) atlases.insert(FolderOf(drawing));
        for (const std::string& path : atlases) {
            const auto atlas = Atlas::Load(path);
            for (const std::string& sprite : atlas->SpriteNames()) paths.insert(path + "/" + sprite);
        }
        // Merging moves the names out of the other set, so this has to wait until the loop over
        // the atlases is done.
        paths.merge(atlases);
        for (const auto& layout : Template::All()) {
            const auto path = fs::path(layout->Address()).lexically_relative("AssetBundle/Dynamic/Prefabs");
            // Scenes are left out, so a path that names nothing but a scene is not found here. The
            // others lose their extension, as code gives paths without one.
            if (!layout->IsScene()) paths.insert(path.parent_path() / path.stem());
        }
        return paths;
    }

    static bool CanDraw(std::string_view text) { return Font::Default()->CanDraw(text); }

    CSVDataManager& tables = CSVDataManager::Instance();
    Names textKeys;
};

// A missing picture, skeleton or starting animation is a logged error, which fails the test.
TEST_F(Content, EveryLayoutBuildsAndItsTextsExist) {
    Node& bench = Node::Create("Bench");
    bench.SetActive(false); // no hook runs, so no layout needs the game around it
    for (const auto& layout : Template::All()) {
        SCOPED_TRACE(layout->Address());
        Node& root = layout->Instantiate(bench);
        for (const auto& text : root.GetAllInChildren<CommonText>(Search::All)) {
            const std::string& key = text->Language();
            // A text with an empty key passes, as it asks for no entry in the language table.
            EXPECT_TRUE(key.empty() || textKeys.contains(key)) << text->Describe() << ": no text " << key;
        }
        // Taken down at once, so that the next layout is built on an empty bench.
        root.DestroyNow();
    }
}

// Sorts every name in the sources by kind and looks it up among the known names of that kind. What
// does not name content must at least be drawable by the default font. Failures are collected, so
// that one run lists them all.
TEST_F(Content, EveryNameInTheCodeLeadsSomewhere) {
    std::map<Kind, Names> known{{Kind::TextKey, textKeys}, {Kind::Path, AssetPaths()}};
    for (const std::string& path : PathsBelow("skeletons")) {
        const auto data = SkeletonData::Load(path);
        ASSERT_TRUE(data);
        // Animations and skins of all skeletons go into one pool each, so a name passes if any
        // skeleton has it, not necessarily the one it is used on.
        for (const Animation& animation : data->Animations()) known[Kind::Animation].insert(animation.name);
        known[Kind::Skin].insert(data->Skins().begin(), data->Skins().end());
    }
    for (const auto& [key, row] : tables.KEYVALUEINFO) known[Kind::TextKey].insert(key); // these look alike
    Names assetFolders, excused;
    for (const std::string& path : known[Kind::Path]) assetFolders.insert(FolderOf(path));
    std::ifstream excuses(kProject / "tests/content/not_content.txt");
    // Lines are taken whole, so an entry excuses a name only if the two are equal to the last
    // space.
    for (std::string line; std::getline(excuses, line);) excused.insert(line);

    std::vector<std::string> dangling;
    for (std::string file : FilesBelow(kProject / "src")) {
        file = "src/" + file;
        // An entry that begins with src/ excuses every file whose path starts with it, be it one
        // file or a folder. Asking for src/ first keeps an empty line, a prefix of everything,
        // from excusing all files.
        const auto covers = [&](const std::string& line) { return line.starts_with("src/") && file.starts_with(line); };
        if (std::ranges::any_of(excused, covers)) continue;
        for (const auto& [kind, name, line] : test::NamesIn(*Files::Read(kProject / file))) {
            // Not every string with a slash is a path, so one counts only if its folder holds
            // known assets. With Kit/panel known, Kit/pannel is reported, while and/or merely has
            // to be drawable.
            const bool namesContent = kind == Kind::Path ? assetFolders.contains(FolderOf(name)) : kind != Kind::Other;
            const bool isSound = namesContent ? test::Resolves(name, known[kind]) : CanDraw(name);
            if (!isSound && !excused.contains(name)) dangling.push_back(fmt::format("{}:{}: \"{}\"", file, line, name));
        }
    }
    EXPECT_TRUE(dangling.empty()) << "No such text, picture, template, animation, skin or glyph. What is not meant as "
                                  << "one goes into tests/content/not_content.txt.\n"
                                  << fmt::to_string(fmt::join(dangling, "\n"));
}

TEST_F(Content, TableCellsAreKnownKeysOrCanBeDrawn) {
    for (const std::string& file : FilesBelow(kProject / "content/tables")) {
        const std::string table = *Files::Read(kProject / "content/tables" / file);
        for (const auto& [column, value] : CellsOf(table)) {
            EXPECT_TRUE(!CanBeChosen(column) || CanDraw(value)) << file << ": no font draws " << value;
            // The Key column is passed over here, and so are cells that do not look like a key.
            // The rest must lead to a text.
            if (column == "Key" || !test::LooksLikeTextKey(value)) continue;
            EXPECT_TRUE(test::Resolves(value, textKeys)) << file << ": no text " << value;
        }
    }
}

// With the font that the language is shown in, so that Japanese finds its own shapes first.
TEST_F(Content, EveryTextCanBeDrawnInEveryLanguageThatCanBeChosen) {
    auto& fonts = FontUtility::Instance();
    for (int index = 0; index < int(LanguageType::Max); ++index) {
        const auto language = LanguageType(index);
        if (!IsSelectable(language)) continue;
        // Cleared before each language, so that no font set up for the last one answers for this
        // one.
        fonts.ClearFont();
        const auto font = fonts.GetFontResource(language);
        for (const auto& [key, texts] : tables.LANGUAGE) {
            const auto& text = texts.*LanguageData::FieldOf(language);
            // A text that is absent fails like one that cannot be drawn, and the test for it comes
            // first because the text is dereferenced after it.
            EXPECT_TRUE(text && font->CanDraw(*text)) << key << " in language " << index;
        }
    }
    fonts.ClearFont();
}

TEST_F(Content, EverySoundAndChartExists) {
    // Starts at 1, so the sound numbered 0 is not checked, and stops before EffectSoundMax, which
    // serves as the bound.
    for (int id = 1; id < int(FXSound::EffectSoundMax); ++id) {
        for (const auto instrument : {InstrumentType::CLASSIC_GUITAR, InstrumentType::PIANO}) {
            const auto path = FXSoundPath(FXSound(id), instrument);
            // A sound for which no path is given passes; only a path that leads to no file fails.
            EXPECT_TRUE(!path || Exists(*path, AssetFolder::Sound)) << "no sound " << *path;
        }
    }
    EXPECT_TRUE(Exists("Analyze_MuteSound", AssetFolder::Sound));
    const auto mixer =
        AddressableLoader::Load<AudioMixer>("Ingame_Audio_Mixer", AssetFolder::AudioMixer, AssetGroup::Lifetime);
    // Ends the test here if the mixer is missing, since the next line dereferences it.
    ASSERT_TRUE(mixer);
    EXPECT_FALSE(mixer->FindMatchingGroups("Master").empty());
    for (const auto* song : tables.MUSICINFO) {
        EXPECT_TRUE(Exists(song->MusicFileName, AssetFolder::NoteSkillData)) << "no chart " << song->MusicFileName;
        const std::string preview = fmt::format("PrevMusic/{}_prev", song->MusicFileName);
        EXPECT_TRUE(Exists(preview, AssetFolder::Sound)) << "no sound " << preview;
    }
}

TEST_F(Content, EveryThemeHasItsStepsAndLayers) {
    for (const auto* theme : tables.MUSIC_THEMAINFO) {
        const auto data = SkeletonData::Load("SpineThema/" + theme->FileName);
        // Without a skeleton there is nothing to search, so the loop goes on to the next theme.
        if (!data) continue;
        const bool layered = theme->animationType == int(MusicThemaInfoCSVData::AnimationType::Add);
        // Every theme needs its three steps. A layered one whose second phase lists layers 1 and
        // 2, and whose others list only 0, also needs 2_1, 2_2 and Empty.
        Names needed{"1", "2", "3"};
        for (int step = 1;
             const auto& layers : {theme->AnimationPhase1, theme->AnimationPhase2, theme->AnimationPhase3}) {
            for (const std::string& layer : layers) {
                // A 0 in the list stands for no layer, so no animation is asked for.
                if (layered && layer != "0") needed.insert(fmt::format("{}_{}", step, layer));
            }
            ++step;
        }
        if (layered) needed.insert("Empty");
        for (const auto& name : needed) EXPECT_TRUE(data->FindAnimation(name)) << theme->FileName << " lacks " << name;
    }
}

TEST_F(Content, EveryNoteSkinAndLogoExists) {
    for (const auto* skin : tables.MUSIC_NOTESKININFO) {
        for (const char* kind : {"TapNote", "LongNote", "MissNote"}) {
            const std::string path = fmt::format("InGameNote/{}_{}", kind, skin->PrefabName);
            EXPECT_TRUE(Exists(path, AssetFolder::Prefabs)) << "no template " << path;
        }
    }
    for (const auto* logo : tables.DEFAULT_TITLEBIINFO) {
        EXPECT_TRUE(Exists("TitleLogo/" + logo->FileName, AssetFolder::Texture)) << "no logo " << logo->FileName;
    }
}

TEST(SourceNames, AreFoundByLooksAndByCall) {
    std::vector<std::pair<Kind, std::string>> found;
    // The sample holds what could mislead the search: an include, a comment, a quote as a
    // character, a digit separator, and a string compared inside a lambda that is itself an
    // argument of SetAnimation.
    for (const auto& name : test::NamesIn(R"cpp(
#include "kit/kit.h"
             constexpr auto kOpen = "Open"; // "NOT_THIS"
             Show("BUTTON_OK", '"', 1'000, "Kit/panel");
             SetAnimation(box, 0, kOpen, [](auto& event) { return event.name == "Sound"; });
             SetAnimationSkin(box, fmt::format("LV_{0}", level));)cpp")) {
        if (name.kind != Kind::Other) found.emplace_back(name.kind, name.text);
    }
    using testing::Pair;
    // The order matters to ElementsAre. Open comes third although its constant is defined first,
    // so it is reported where SetAnimation uses it.
    EXPECT_THAT(found, testing::ElementsAre(Pair(Kind::TextKey, "BUTTON_OK"), Pair(Kind::Path, "Kit/panel"),
                                            Pair(Kind::Animation, "Open"), Pair(Kind::Skin, "LV_{0}")));
    // A placeholder can stand for the 1 of LV_1, but a bare LV is no match for the longer key.
    EXPECT_TRUE(test::Resolves("LV_{0}", {"LV_1"}));
    EXPECT_FALSE(test::Resolves("LV", {"LV_1"}));
    EXPECT_FALSE(test::Resolves("TIP_", {"LV_1"}));
}

} // namespace
} // namespace KVRT
