/*
 * Works the options popup by touch and checks what follows from it: the sound that comes out, the
 * stored options, the notices and the support mail. Each test starts with the popup open on its
 * first page. TapAndSettle waits for a page to arrive, while a bare Tap leaves it moving, and
 * several tests rely on that difference.
 */
#include "lobby/options/option_popup.h"

#include <cmath>

#include "data/options/option_data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "lobby/lobby_support.h"

namespace KVRT {
namespace {

using namespace test;

class OptionsPopup : public testing::Test {
protected:
    void SetUp() override {
        StartInOpenLobby();
        TapAndSettle("Options");
    }

    // Of what is heard in the next seconds.
    static float Peak(double seconds) {
        auto& device = AudioDevice::As();
        // Drops what was captured earlier, so the peak covers just the seconds run here. Capturing
        // must already be switched on.
        device.captured.clear();
        RunSeconds(seconds);
        float peak = 0;
        for (const float sample : device.captured) peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

TEST_F(OptionsPopup, VolumesChangeWhatIsHeard) {
    AudioDevice::As().capture = true;
    TapAndSettle("Sound");
    RunSeconds(2);
    EXPECT_EQ(Peak(0.5), 0) << "the music is silent on this page";

    for (const char* slider : {"NoteVolume", "EffectVolume"}) {
        SCOPED_TRACE(slider);
        // The drag starts at the slider's middle, so the offset sets a place and not a change: 300
        // reaches full, 0 stays at half and -300 reaches silence. The four seconds first let the
        // sound of the previous drag die away.
        const auto peakAt = [&](float offset) {
            RunSeconds(4);
            Drag(FindShown(slider), {offset, 0});
            return Peak(1);
        };
        const float full = peakAt(300), half = peakAt(0);
        EXPECT_GT(full, 0.02f);
        EXPECT_NEAR(half / full, 0.5f, 0.1f);
        EXPECT_EQ(peakAt(-300), 0);
    }

    TapAndSettle("Back");
    // The loop left the effect volume at zero, so the music stays silent even off the sound page;
    // raising it again brings the music back.
    EXPECT_EQ(Peak(2), 0) << "the music follows the effect volume";
    TapAndSettle("Sound");
    Drag(FindShown("EffectVolume"), {300, 0});
    TapAndSettle("Close");
    RunSeconds(1);
    EXPECT_GT(Peak(2), 0.02f);
}

TEST_F(OptionsPopup, ASliderLetGoAfterItsPageClosedPlaysNothing) {
    TapAndSettle("Sound");
    Input::Press(1, ScreenPoint(*FindShown("NoteVolume")));
    RunFrames();
    PressBack();
    // Cleared while the finger is still down, so only sounds from the release onwards are judged.
    // Other sounds may play, but no instrument.
    AudioDevice::As().played.clear();
    Input::Release(1);
    RunSeconds(1);
    for (const auto& sound : AudioDevice::As().played)
        EXPECT_EQ(sound.address.find("InstrumentSound"), std::string::npos);
}

// The second tap comes while the switch still moves. Were it taken, the two would cancel out and
// the option would still be on.
TEST_F(OptionsPopup, ASwitchTakesNoTapWhileItMoves) {
    Tap(FindShown("Push"));
    TapAndSettle("Push");
    EXPECT_FALSE(OptionDataManager::Instance().LocalPush());
    TapAndSettle("Push");
    EXPECT_TRUE(OptionDataManager::Instance().LocalPush());
}

TEST_F(OptionsPopup, TheNoticeShowsChangesThatAreNotSavedAutomatically) {
    const auto flipAutoSave = [] {
        for (const char* button : {"Data", "AutoSave", "MessageBox/Confirm", "Back"}) TapAndSettle(button);
    };
    // Saves first, so that no unsaved change is waiting when the notice is first looked for.
    OffLineDataManager::Instance().SaveGameData();
    EXPECT_FALSE(FindShown("Data/Notice"));
    flipAutoSave();
    EXPECT_TRUE(FindShown("Data/Notice"));
    flipAutoSave();
    // Shows that the button itself is in view, so the missing notice below is not due to a hidden
    // page.
    EXPECT_TRUE(FindShown("Data"));
    EXPECT_FALSE(FindShown("Data/Notice"));
}

// Each tap is followed at once by a way back, and the last by a reopening, while pages are still
// moving. The first page must win: no slider is shown and its switch answers.
TEST_F(OptionsPopup, HastyTapsNeverLeaveTheFrameEmpty) {
    Tap(FindShown("Language"));
    TapAndSettle("Back");
    Tap(FindShown("Sound"));
    PressBack();
    LobbyScene::Current()->OnOpenOptionPop();
    RunSeconds(0.5);

    EXPECT_FALSE(FindShown("NoteVolume"));
    TapAndSettle("Vibrate");
    EXPECT_TRUE(OptionDataManager::Instance().Vibrate());
}

TEST_F(OptionsPopup, ChangingTheLanguageDoublesNothing) {
    // A new language leads back through the title to the lobby. Both counts are taken after such a
    // restart, at the same wait and with the popup open, so anything left over from the earlier
    // lobby shows as a difference.
    const auto nodesAfterChoosing = [](const char* language) {
        for (const char* button : {"Language", language, "LanguagePage/Confirm"}) TapAndSettle(button);
        EXPECT_TRUE(RunUntilScene("Title") && RunUntilLobbyIsOpen());
        RunSeconds(10);
        TapAndSettle("Options");
        return Node::LiveCount();
    };
    const auto nodes = nodesAfterChoosing("ChineseSimplified");
    EXPECT_EQ(nodesAfterChoosing("Thai"), nodes);
    EXPECT_EQ(OptionDataManager::Instance().LanguageType(), LanguageType::Thai);
    EXPECT_EQ(FindActive("GoldCounter").size(), 1u);
}

TEST_F(OptionsPopup, TheSupportMailNamesTheBuild) {
    TapAndSettle("Support");
    ASSERT_EQ(UrlOpener::As().opened.size(), 1u);
    const std::string& link = UrlOpener::As().opened.front();
    EXPECT_TRUE(link.starts_with("mailto:support@tunegala.example?subject=TuneGala")) << link;
    EXPECT_TRUE(link.ends_with("_GLOBAL_BUILD")) << link;
    // Blanks and line breaks in the subject must arrive encoded, since a raw one could cut the
    // link short.
    EXPECT_EQ(link.find_first_of(" \n"), std::string::npos);
}

TEST_F(OptionsPopup, ItsToastsLeaveTheTitleAndTheCloseButtonClear) {
    TapAndSettle("Restore");
    const auto toast = FindShown("InstanceMessage/ToastGroup/Toast");
    ASSERT_TRUE(toast);
    for (const char* part : {"OptionPopup/Group/Ribbon", "OptionPopup/Group/Close", "OptionPopup/Group/Restore"}) {
        const auto node = FindShown(part);
        ASSERT_TRUE(node) << part;
        EXPECT_FALSE(ScreenRectOf(*toast).Overlaps(ScreenRectOf(*node))) << part;
    }
}

TEST_F(OptionsPopup, WithoutAMailProgramTheAddressIsShown) {
    // Makes opening the link fail, so the popup has to fall back to a message box. The address is
    // looked for as a part of its text, whatever the words around it.
    UrlOpener::As().refuses = true;
    TapAndSettle("Support");
    const auto message = FindShown("MessageBox/Message");
    ASSERT_TRUE(message);
    EXPECT_THAT(message->Get<Text>()->GetText(), testing::HasSubstr("support@tunegala.example"));
}

} // namespace
} // namespace KVRT
