#include "engine/canvas/text.h"

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

using TextTest = CanvasFixture;

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(utf8::Decode("aж歌🎵"), U"aж歌🎵");
    EXPECT_EQ(utf8::Encode(U"aж歌🎵"), "aж歌🎵");
    for (const char* bad : {"\x80", "\xC0\x80", "\xED\xA0\x80", "\xE6", "\xFF"})
        EXPECT_EQ(utf8::Decode(bad), U"\uFFFD");
}

TEST(Font, EveryFontReachesEveryScript) {
    for (const auto& font : {Font::Default(), Assets::Load<Font>("AssetBundle/Dynamic/Font/NanumBarunGothicBold.ttf"),
                             Assets::Load<Font>("AssetBundle/Dynamic/Font/NotoSerifThai-Bold.ttf"),
                             Assets::Load<Font>("AssetBundle/Dynamic/Font/VL-PGothic-Regular.ttf")}) {
        ASSERT_TRUE(font);
        EXPECT_TRUE(font->CanDraw("Für Élise\nПесня Tiếng Việt 노래 เพลง 歌曲设置 繁體設定 うた ★♪×…"));
        EXPECT_FALSE(font->CanDraw("a\U0010FFFD"));
    }
}

// Japanese draws kana and kanji from a font of its own, whose shapes differ from the Chinese ones.
TEST(Font, JapaneseHasItsOwnIdeographs) {
    const auto japanese = Assets::Load<Font>("AssetBundle/Dynamic/Font/VL-PGothic-Regular.ttf");
    ASSERT_TRUE(japanese);
    for (const char32_t character : {U'直', U'骨', U'う'}) {
        const auto& chinese = Font::Default()->FaceFor(character, Font::Default()->AlphabetFace({}));
        const auto& own = japanese->FaceFor(character, japanese->AlphabetFace({}));
        EXPECT_NE(&own, &chinese);
    }
}

// The font files are read where a glyph or table is needed, not mapped: a mapped file keeps resident every page that
// any glyph once touched, and after the Japanese and Korean screens that is some 10 MB for the rest of the run.
TEST_F(TextTest, TheFontFilesAreReadNotMapped) {
    const std::string every = "Für Élise Песня Tiếng Việt 노래 เพลง 歌曲设置 繁體設定 うた ★♪×…";
    for (const auto& font : {Font::Default(), Assets::Load<Font>("AssetBundle/Dynamic/Font/NanumBarunGothicBold.ttf"),
                             Assets::Load<Font>("AssetBundle/Dynamic/Font/VL-PGothic-Regular.ttf")}) {
        Box(root, "Every", {900, 100}).Add<Text>(every, 30).SetFont(font);
    }
    Draw();
    EXPECT_GT(GlyphAtlas::Instance().GlyphCount(), 40u);
    std::ifstream maps("/proc/self/maps");
    int mapped = 0;
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with(".ttf") || line.ends_with(".ttc")) {
            ADD_FAILURE() << line;
            ++mapped;
        }
    }
    EXPECT_EQ(mapped, 0);
}

// Spanish opens a sentence with its mark upside down, and French and Russian quote between angles: each sign stands as
// narrow as a letter, where the Korean font would set it as wide as a syllable.
TEST(ShapedText, LatinSignsAreNoWiderThanALetter) {
    for (const char* text : {"¡Hola!", "¿Hola?", "«Hola»", "n°o·"}) {
        ShapedText shaped;
        shaped.Shape(text, *Font::Default(), false);
        const std::u32string characters = utf8::Decode(text);
        const auto glyphs = shaped.Glyphs();
        const auto letter = std::ranges::find(glyphs, 2, &ShapedGlyph::character); // the "o"
        ASSERT_NE(letter, glyphs.end());
        for (const ShapedGlyph& glyph : glyphs) {
            if (characters[glyph.character] < 0xA1) continue;
            EXPECT_LT(glyph.advance, letter->advance) << text << ", character " << glyph.character;
        }
    }
}

TEST(ShapedText, BreaksLinesWhereTheScriptAllows) {
    const struct {
        const char* text;
        float ems;
        std::vector<int> lineStarts;
    } cases[] = {
        {"one two three", 4.2f, {0, 8}},
        {"one\n\ntwo", 99, {0, 4, 5}},
        {"one   ", 2, {0}},
        {"歌曲设置。好", 4.1f, {0, 3}}, // the full stop may not start a line
        {"WWW", 0.1f, {0, 1, 2}},
        {"ที่นี่", 0.1f, {0, 3}}, // marks stay on their letter
        // A katakana word, with its prolonged sound mark, stays whole while it fits on a line
        {"新しいゲームセンター", 8.1f, {0, 3}},
        {"アメイジング・グレイス", 10.1f, {0, 7}}, // and splits at its middle dot first when it does not
        {"クラシック", 4.1f, {0, 2}},              // or where no small kana starts a line
        {"ぎゅうにゅう", 4.1f, {0, 3}},            // small kana never start a line
        {"威廉·退尔序曲", 2.1f, {0, 1, 3, 5}},     // nor does the middle dot of a Chinese name
        {"欢迎来到我的音乐塔", 8.1f, {0, 6}},      // the last line is not left with one or two characters
        {"すごーく楽しい", 3.1f, {0, 3, 4}},       // a word keeps its ending: "楽しい" stays whole
        // A Japanese line ends between phrases: after a particle, or where hiragana give way to a word
        {"ボードをタップして見てみよう。", 8.1f, {0, 4, 9}},
        {"ゴールドが足りません。", 6.1f, {0, 5}},
        {"コードを入力してください。", 9.1f, {0, 8}}, // a request stands on its own
        {"노래를 선택하세요", 5.1f, {0, 4}},          // Korean breaks between words, not syllables
        {"مرحبا بالعالم", 3.5f, {0, 6}},              // read from the right, broken in reading order
    };
    for (const auto& [text, ems, lineStarts] : cases) {
        ShapedText shaped;
        shaped.Shape(text, *Font::Default(), true);
        std::vector<int> starts;
        shaped.ForEachLine(ems, [&](auto line) { starts.push_back(shaped.Glyphs()[line.firstGlyph].character); });
        EXPECT_EQ(starts, lineStarts) << text;
    }
}

// Thai writes some vowels before their consonant and some after it. A line that must break inside a run of Thai
// keeps each vowel beside its consonant: not "ขณะเ" and then "ล่นเพลง", nor "ขณะก" and then "าแฟร้อน".
TEST(ShapedText, ThaiKeepsAVowelBesideItsConsonant) {
    for (const char* text : {"ขณะเล่นเพลง", "ขณะกาแฟร้อน"}) {
        ShapedText shaped;
        shaped.Shape(text, *Font::Default(), false);
        float fourLetters = 0;
        for (const ShapedGlyph& glyph : shaped.Glyphs()) fourLetters += glyph.character < 4 ? glyph.advance : 0;
        std::vector<int> starts;
        shaped.ForEachLine(fourLetters + 0.01f,
                           [&](auto line) { starts.push_back(shaped.Glyphs()[line.firstGlyph].character); });
        ASSERT_GE(starts.size(), 2u) << text;
        EXPECT_EQ(starts[1], 3) << text;
    }
}

// Thai writes no spaces between its words: a zero-width space marks where one ends. A line breaks there rather than
// inside a word, and nothing is drawn for the mark.
TEST(ShapedText, AZeroWidthSpaceMarksWhereALineOfThaiMayEnd) {
    const auto startsOf = [](const char* text, float less) {
        ShapedText shaped;
        shaped.Shape(text, *Font::Default(), false);
        float whole = 0;
        for (const ShapedGlyph& glyph : shaped.Glyphs()) whole += glyph.advance;
        std::vector<int> starts;
        shaped.ForEachLine(whole - less,
                           [&](auto line) { starts.push_back(shaped.Glyphs()[line.firstGlyph].character); });
        return starts;
    };
    // "ของตกแต่ง" (9 letters), then "ทุกชิ้น": a little too long for one line.
    EXPECT_EQ(startsOf("ของตกแต่ง\u200Bทุกชิ้น", 0.1f), (std::vector{0, 9}));
    EXPECT_NE(startsOf("ของตกแต่งทุกชิ้น", 0.1f), (std::vector{0, 9})) << "unmarked, the line is filled";
    ShapedText shaped;
    shaped.Shape("ก\u200Bข", *Font::Default(), false);
    EXPECT_EQ(shaped.Glyphs().size(), 2u);
}

// A word joiner holds together a word that the rules would break ("見た目", not "見た" / "目"): nothing is drawn for
// it, and a line that must end there splits the word.
TEST(ShapedText, AWordJoinerHoldsAWordTogether) {
    ShapedText shaped;
    shaped.Shape("すべての曲の基本の見た\u2060目です。", *Font::Default(), false);
    EXPECT_EQ(shaped.Glyphs().size(), 15u);
    EXPECT_EQ(shaped.LineStarts(11.1f), (std::vector{0, 9}));
    shaped.Shape("見た\u2060目", *Font::Default(), false);
    std::vector<bool> splits;
    shaped.ForEachLine(2.1f, [&](auto line) { splits.push_back(line.splitsWord); });
    EXPECT_EQ(splits, (std::vector<bool>{true, false}));
}

// Broken as evenly as its breaks allow, a paragraph keeps its number of lines and leaves no line with a word or two;
// typed letter by letter, each word shows from the start on the line where it ends.
TEST_F(TextTest, BalancedLinesAreEvenAndStayWhileTheTextIsTyped) {
    const std::string whole = "Hooray, every object of the cafe is built or building! Now the tower can grow.";
    ShapedText shaped;
    shaped.Shape(whole, *Font::Default(), false);
    const auto linesAt = [&](float ems) {
        std::vector<std::pair<int, float>> lines; // start, width
        shaped.ForEachLine(
            ems, [&](auto line) { lines.emplace_back(shaped.Glyphs()[line.firstGlyph].character, line.width); });
        return lines;
    };
    // Wide enough for all but the last word or two on the first line.
    const float room = linesAt(INFINITY).front().second - 2.5f;
    const auto greedy = linesAt(room);
    ASSERT_EQ(greedy.size(), 2u);
    ASSERT_LT(greedy[1].second, greedy[0].second / 4) << "the fixture leaves a short last line";
    const auto balanced = linesAt(shaped.BalancedWidth(room));
    ASSERT_EQ(balanced.size(), 2u);
    EXPECT_GT(std::min(balanced[0].second, balanced[1].second),
              0.8f * std::max(balanced[0].second, balanced[1].second));

    constexpr float kSize = 30;
    auto& text = Box(root, "Text", {room * kSize, 200}).Add<Text>(whole, kSize);
    const Rect greedyDrawn = text.DrawnRect();
    text.SetBalancedAs(whole);
    const Rect drawn = text.DrawnRect();
    EXPECT_EQ(drawn.height, greedyDrawn.height);
    EXPECT_NEAR(drawn.width, balanced[0].second * kSize, 1) << "drawn as evenly";
    // The first line as a whole: before its last word is done, and once a word or a letter of the next has come,
    // also where the last line alone would be too short to break so.
    const int second = balanced[1].first;
    for (const int typed : {second - 3, second + 1, second + 3, int(whole.size()) - 1}) {
        text.SetText(whole.substr(0, typed));
        EXPECT_FLOAT_EQ(text.DrawnRect().height, typed < second ? ShapedText::kLineHeight * kSize : drawn.height)
            << text.GetText();
        if (typed > second) EXPECT_NEAR(text.DrawnRect().width, drawn.width, 1) << text.GetText();
    }
    text.SetText("Another text breaks as it comes.");
    EXPECT_LT(text.DrawnRect().height, drawn.height);
}

// Greedy at the balanced width, long words early can still leave the last line with the end of a sentence; broken
// evenly, the lines are as many and none is left short.
TEST(ShapedText, EvenLinesLeaveNoLineShort) {
    ShapedText shaped;
    shaped.Shape("Toque músicas para ganhar ouro e ingressos. Ingressos constroem objetos novos, sala por sala.",
                 *Font::Default(), false);
    constexpr float room = 402.f / 30;
    const auto widths = [&](auto&& each) {
        std::vector<float> lines;
        each([&](const ShapedText::Line& line) { lines.push_back(line.width); });
        return lines;
    };
    const float balanced = shaped.BalancedWidth(room);
    const auto greedy = widths([&](auto visit) { shaped.ForEachLine(balanced, visit); });
    ASSERT_GE(greedy.size(), 3u);
    ASSERT_LT(greedy.back(), 0.5f * std::ranges::max(greedy)) << "the fixture leaves a short last line";
    const auto even = widths([&](auto visit) { shaped.ForEachLineFrom(shaped.EvenLineStarts(room), visit); });
    EXPECT_EQ(even.size(), greedy.size());
    EXPECT_LE(std::ranges::max(even), balanced + 0.01f);
    EXPECT_GE(std::ranges::min(even), 0.5f * std::ranges::max(even));
}

// "العربية": an alef that never joins the next letter, then letters joined as one word, from the right.
TEST_F(TextTest, ArabicIsJoinedAndLaidFromTheRight) {
    const std::string word = "العربية";
    ShapedText shaped;
    shaped.Shape(word, *Font::Default(), false);
    const auto glyphs = shaped.Glyphs();
    ASSERT_EQ(glyphs.size(), 7u);
    const std::u32string characters = utf8::Decode(word);
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(glyphs[i].character, i) << "the glyphs keep the order of the characters";
        // A joined letter is drawn by another glyph than the letter standing alone.
        EXPECT_EQ(glyphs[i].id == glyphs[i].face->GlyphOf(characters[i]), i == 0) << "letter " << i;
    }

    auto& text = Box(root, "Text", {600, 60}).Add<Text>(word, 40);
    const auto& vertices = text.GetMesh().vertices;
    ASSERT_EQ(vertices.size(), 7u * 4);
    for (int i = 1; i < 7; ++i) EXPECT_LT(vertices[i * 4].position.x, vertices[(i - 1) * 4].position.x) << i;
    // Laid from the right, it still stands where the same width would read from the left.
    const Rect drawn = text.MeshBounds();
    EXPECT_NEAR(drawn.x, text.DrawnRect().x, 3);
    EXPECT_NEAR(drawn.width, text.DrawnRect().width, 6);
}

TEST_F(TextTest, TagsColourWithoutTakingRoomAndFadeWithTheText) {
    auto& text = Box(root, "Text", {600, 60}).Add<Text>("<color=#FF0000>1<color=#00FF00>2</color>3</color>4");
    text.SetAlpha(0.2f);
    const auto& vertices = text.GetMesh().vertices;
    ASSERT_EQ(vertices.size(), 16u);
    const Color32 red{255, 0, 0, 51}, green{0, 255, 0, 51}, white{255, 255, 255, 51};
    EXPECT_EQ((std::array{vertices[0].color, vertices[4].color, vertices[8].color, vertices[12].color}),
              (std::array{red, green, red, white}));
    EXPECT_FLOAT_EQ(text.PreferredWidth(), text.Measure("1234", text.FontSize()).x);
    EXPECT_EQ(StripTags("<color=#12>a<color=#GGGGGG></color><color=#"), "<color=#12>a<color=#GGGGGG><color=#");
}

TEST_F(TextTest, BestFitShrinksOnlyAsFarAsItMust) {
    auto& text = Box(root, "Text", {200, 100}).Add<Text>("Go", 40);
    text.SetBestFit(16);
    EXPECT_EQ(text.FittedFontSize(), 40);

    text.SetText("Congratulations");
    const float size = text.FittedFontSize();
    EXPECT_LE(text.Measure(text.GetText(), size).x, 200.5f);
    EXPECT_GT(text.Measure(text.GetText(), size + 1).x, 200);

    text.SetText(std::string(500, 'x'));
    text.SetTruncate(true);
    EXPECT_EQ(text.FittedFontSize(), 16);
    EXPECT_LT(text.MeshBounds().height, 104);
}

TEST_F(TextTest, IsRasterisedForTheScreenAndOutlinedOnEverySide) {
    auto& text = Box(root, "Score", {300, 100}).Add<Text>("H", 60);
    const Rect plain = text.MeshBounds();
    const auto texels = [&] { return text.GetMesh().vertices[0].uv.y - text.GetMesh().vertices[1].uv.y; };
    const float before = texels();
    Screen::SetSize(1440, 2560);
    EXPECT_NEAR(texels() / before, 2, 0.1f);

    auto& outline = text.GetNode().Add<Outline>(Color::Black(), 6);
    EXPECT_NEAR(text.MeshBounds().width, plain.width + 12, 2);
    EXPECT_NEAR(text.MeshBounds().y, plain.y - 6, 2);
    outline.SetEnabled(false);
    EXPECT_EQ(text.GetMesh().vertices.size(), 4u);
}

// A label (a button, a toggle) shrinks before it breaks inside a word; a sentence wraps between ideographs as it may.
TEST_F(TextTest, BestFitShrinksALabelBeforeBreakingAWord) {
    const struct {
        const char* text;
        float width, minSize, fitted;
    } cases[] = {
        {"クラシック", 160, 20, 32},
        {"はじめる", 120, 20, 30},
        {"클래식 모드", 160, 20, 40},
        {"ここは音楽の塔です。毎日来てね", 400, 30, 40},
        {"开始游戏", 120, 20, 30},
        {"10連30回：木のノーツ", 300, 20, 40}, // a label that needs two lines takes them after its colon
    };
    for (const auto& [string, width, minSize, fitted] : cases) {
        auto& text = Box(root, "Text", {width, 100}).Add<Text>(string, 40);
        text.SetBestFit(minSize);
        EXPECT_EQ(text.FittedFontSize(), fitted) << string;
        EXPECT_FALSE(text.SplitsWord()) << string;
    }
}

// What `expect whole` calls a broken word: not a break between the words of a katakana name, between ideographs in a
// sentence, between Japanese phrases or where Thai marks a word's end.
TEST_F(TextTest, SplitsAWordOnlyInsideIt) {
    const struct {
        const char* text;
        float width;
        bool splits;
    } cases[] = {
        {"Supercalifragilistic", 200, true},
        {"two words", 120, false},
        {"アメイジング・グレイス", 300, false},
        {"グリーンスリーブス", 300, true},
        {"ここは音楽の塔です", 200, false},
        {"노래를선택하세요", 200, true},
        {"ボードをタップして見てみよう", 320, false},
        {"タップしてね", 200, true},
        {"ยินดีต้อนรับสู่หอคอย", 200, true},
        {"ยินดีต้อนรับ\u200Bสู่\u200Bหอคอย", 200, false},
    };
    for (const auto& [string, width, splits] : cases) {
        auto& text = Box(root, "Text", {width, 200}).Add<Text>(string, 40);
        EXPECT_EQ(text.SplitsWord(), splits) << string;
    }
}

TEST_F(TextTest, StaysWholeWhenTheAtlasGrowsOrStartsOverMidFrame) {
    Box(root, "Steady", {100, 100}).Add<Text>("■", 40);
    auto& growing = Box(root, "Growing", {0, 0}).Add<Text>("O");
    const DrawList& list = Draw();
    // Four times it grows, and then it is emptied.
    for (float size = 400; GlyphAtlas::Generation() < 5; size += 10) {
        growing.SetFontSize(size);
        Draw();
        const Texture& atlas = *list.Calls()[0].paint.texture;
        const Vec2 middle = (list.Vertices()[0].uv + list.Vertices()[2].uv) / 2.f * float(atlas.Width());
        ASSERT_EQ(atlas.At(int(middle.x), int(middle.y)).a, 255) << "in generation " << GlyphAtlas::Generation();
    }
}

// The texts still shown when a full atlas starts over take their glyphs back from what it held: rasterised all again in
// that one frame, a lobby's took it 10 ms.
TEST_F(TextTest, AFullAtlasThatStartsOverRasterisesOnlyWhatItNeverHeld) {
    GlyphAtlas& glyphs = GlyphAtlas::Instance();
    glyphs.StartOver();
    auto& steady = Box(root, "Steady", {600, 100}).Add<Text>("The quick brown fox jumps", 40);
    auto& one = Box(root, "One", {0, 0}).Add<Text>("■");
    Draw();
    const int generation = GlyphAtlas::Generation();
    float size = 400;
    int rasterised = 0;
    for (; GlyphAtlas::Generation() == generation; size += 10) {
        for (int frame = 0; frame < 60; ++frame) Time::Advance(1.0 / 60);
        one.SetFontSize(size);
        rasterised = glyphs.Rasterised();
        Draw();
    }
    EXPECT_EQ(glyphs.Rasterised() - rasterised, 1) << "the new glyph alone";
    EXPECT_EQ(glyphs.GetTexture().Width(), 1024);
    const DrawList& list = Draw();
    const Texture& atlas = *list.Calls()[0].paint.texture;
    // Each glyph's quad shows some ink of the new atlas.
    int quads = 0;
    for (std::size_t quad = 0; quad + 3 < list.Vertices().size(); quad += 4, ++quads) {
        const Vec2 a = list.Vertices()[quad].uv * float(atlas.Width());
        const Vec2 b = list.Vertices()[quad + 2].uv * float(atlas.Width());
        int ink = 0;
        for (int y = int(std::min(a.y, b.y)); y < int(std::max(a.y, b.y)); ++y) {
            for (int x = int(std::min(a.x, b.x)); x < int(std::max(a.x, b.x)); ++x) ink += atlas.At(x, y).a;
        }
        EXPECT_GT(ink, 0) << "glyph " << quad / 4;
    }
    EXPECT_GE(quads, 21) << steady.GetText();
    // What it held goes once the texts have had their frames, though no text asks for a glyph it never held.
    for (int frame = 0; frame < 31; ++frame) Time::Advance(1.0 / 60);
    steady.SetText("The brown fox jumps");
    Draw();
    EXPECT_EQ(glyphs.HeldBytes(), glyphs.GetTexture().Alpha().size());
}

TEST_F(TextTest, AnAtlasStartedOverIsSmallAgainAndTheTextsStillShow) {
    auto& growing = Box(root, "Growing", {0, 0}).Add<Text>("■");
    const DrawList& list = Draw();
    for (float size = 400; GlyphAtlas::Instance().GetTexture().Width() < 1536; size += 10) {
        growing.SetFontSize(size);
        Draw();
    }
    const int side = GlyphAtlas::Instance().GetTexture().Width();
    GlyphAtlas::Instance().StartOver();
    Draw();
    const Texture& atlas = *list.Calls()[0].paint.texture;
    EXPECT_LT(atlas.Width(), side);
    const Vec2 middle = (list.Vertices()[0].uv + list.Vertices()[2].uv) / 2.f * float(atlas.Width());
    EXPECT_EQ(atlas.At(int(middle.x), int(middle.y)).a, 255);
}

// Glyphs of screens left behind fill the atlas over a session: full, it starts over at its first size, and grows only
// when the texts shown at once need more room than that.
TEST_F(TextTest, AFullAtlasStartsOverSmallAndGrowsOnlyForWhatIsShownAtOnce) {
    GlyphAtlas::Instance().StartOver();
    const auto wholeInAtlas = [](const DrawList& list) {
        const Texture& atlas = *list.Calls()[0].paint.texture;
        for (std::size_t quad = 0; quad + 3 < list.Vertices().size(); quad += 4) {
            const Vec2 middle = (list.Vertices()[quad].uv + list.Vertices()[quad + 2].uv) / 2.f * float(atlas.Width());
            if (atlas.At(int(middle.x), int(middle.y)).a != 255) return false;
        }
        return true;
    };
    // One large glyph at a time, a second apart, as screens come and go.
    auto& one = Box(root, "One", {0, 0}).Add<Text>("■");
    const int generation = GlyphAtlas::Generation();
    for (float size = 400; GlyphAtlas::Generation() < generation + 3; size += 10) {
        one.SetFontSize(size);
        Draw();
        for (int frame = 0; frame < 60; ++frame) Time::Advance(1.0 / 60);
        ASSERT_EQ(GlyphAtlas::Instance().GetTexture().Width(), 1024) << size;
    }
    EXPECT_TRUE(wholeInAtlas(Draw()));

    // Eight at once need more than the first size holds.
    one.GetNode().SetActive(false);
    for (int i = 0; i < 8; ++i) Box(root, fmt::format("Many{}", i), {0, 0}).Add<Text>("■", 600 + 10.f * i);
    Draw();
    EXPECT_GT(GlyphAtlas::Instance().GetTexture().Width(), 1024);
    EXPECT_TRUE(wholeInAtlas(Draw()));
}

} // namespace
} // namespace engine
