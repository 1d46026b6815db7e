/*
 * Checks two pieces of state that outlast a single call: the flags that remember whether a
 * floating button was introduced, and the font shared by all languages. In both, the first request
 * fixes the answer, and only an explicit call changes it afterwards.
 */
#include <gtest/gtest.h>

#include "data/state/data_manager.h"
#include "engine/platform/settings.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "services/config/config_records.h"
#include "ui/util/floating_button_visiblitiy_utility.h"
#include "ui/util/font_utility.h"

namespace KVRT {
namespace {

using Flags = FloatingButtonVisiblitiyUtility;

TEST(FloatingButtonFlags, TheFirstReadingDecidesUntilTheIntroductionIsShown) {
    // An empty object leaves every config record out, which the roulette part below depends on.
    Settings::Set("remoteConfig", nlohmann::json::object());
    EXPECT_FALSE(Flags::IsFreeGiftLastTime());
    // Unlocking it later does not skip the introduction that is still owed.
    DataManager::PlayerInfo.TutorialInfo.SetTutorialInfo(11, true);
    EXPECT_FALSE(Flags::IsFreeGiftLastTime());
    Flags::SetFreeGiftIntroShown();
    EXPECT_TRUE(Flags::IsFreeGiftLastTime());

    // Without its record the roulette is never introduced.
    Flags::SetRouletteIntroShown();
    EXPECT_FALSE(Flags::IsRouletteVisibleLastTime());
}

TEST(FloatingButtonFlags, ARouletteSwitchedOnButNotYetOpenIsStillIntroduced) {
    Settings::Set("remoteConfig", R"({"RouletteConfig": {"isEnabled": true, "availableAfterSession": 3}})"_json);
    ASSERT_TRUE(ConfigUtility::Get<RouletteConfig>());
    // Being enabled is enough for an introduction to be owed, although three sessions must pass
    // before the roulette opens. Marking it as shown then turns the flag, unlike in the test
    // above, where the record is absent.
    EXPECT_FALSE(Flags::IsRouletteVisibleLastTime());
    Flags::SetRouletteIntroShown();
    EXPECT_TRUE(Flags::IsRouletteVisibleLastTime());
}

TEST(FontUtilityTest, TheFirstFontServesEveryLanguageUntilItIsCleared) {
    auto& fonts = FontUtility::Instance();
    const auto russian = fonts.GetFontResource(LanguageType::Russian);
    EXPECT_EQ(russian, Font::Default());
    EXPECT_TRUE(FontUtility::LoadedDone);
    // Asking for another language does not load its font while one is held. A language change
    // therefore has to call ClearFont first and only then ask again.
    EXPECT_EQ(fonts.GetFontResource(LanguageType::Thai), russian);

    // Read before the clearing, because the check is that the atlas moves on to a later
    // generation.
    const int glyphs = GlyphAtlas::Generation();
    fonts.ClearFont();
    EXPECT_FALSE(FontUtility::LoadedDone);
    EXPECT_GT(GlyphAtlas::Generation(), glyphs) << "the glyphs of the old language go with its font";
    const auto thai = fonts.GetFontResource(LanguageType::Thai);
    ASSERT_TRUE(thai);
    EXPECT_NE(thai, russian);
}

} // namespace
} // namespace KVRT
