/*
 * Drives the publisher's screens and popups as a player would and checks what each leaves behind:
 * saved answers, opened addresses, and whether the screen is gone. A screen is built from its
 * template, alone or on a canvas in the lobby, then shown, given half a second to open, and
 * pressed by node name. Most checks read a Ref afterwards, which turns false once its node is
 * destroyed. The cross promotion and download tests share a fixture with a fake HTTP server, whose
 * request count tells a kept file from a fetched one.
 */
#include "data/options/option_data_manager.h"
#include "data/queries/preference_data_utility.h"
#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "layouts/kit/basics.h"
#include "services/config/config_records.h"
#include "services/publisher/consent_screen.h"
#include "services/publisher/cross_promo_view.h"
#include "services/publisher/internet_utils.h"
#include "services/publisher/localization_manager.h"
#include "services/publisher/publisher_policy_ui.h"
#include "services/publisher/rate_app_popup_ui.h"
#include "services/publisher/rating_screen.h"
#include "services/publisher/survey_popup.h"
#include "services/screen_helpers.h"
#include "ui/popup/loading_block_utility.h"

namespace KVRT {
namespace {

using namespace test;
using namespace CorvinaGames::GifCrossPromo;
using CorvinaGames::LocalizationManager;
using testing::ElementsAre;

template <class Popup>
Ref<Popup> BuildInLobby() {
    // A lobby that is already open is used as it is, so a test may build several popups in one run
    // of the game.
    if (Scenes::ActiveName() != "Lobby") StartInLobby();
    return Build<Popup>(kit::Layer(Node::Create("Popups"), "Canvas", {SortingLayer::Top, 100}));
}

TEST(PublisherTexts, CodesIgnoreCaseAndBlanksAndLanguagesFallBackToEnglish) {
    // Case and blanks drop out of a code, so "A b_c" answers to "AB_C", and the first of two equal
    // codes wins over "ab_c~later". Only the first "~" separates, which leaves "one~two" as the
    // text. The underscore does count: "abc" is unknown and gives "?", as does a code with an
    // empty text.
    Resources::Override("Extra/en", "A b_c~one~two\n\nab_c~later\nbroken\nempty~");
    // For "Extra" the test supplies English alone, so neither the saved language nor the device's
    // can provide it.
    Preferences::Instance().SetString("Language", "xx");
    Locale::As().language = "fi";
    LocalizationManager::AddLocalization("Rating Localization");
    LocalizationManager::AddLocalization("Extra");
    EXPECT_EQ(LocalizationManager::GetMessage("AB_C"), "one~two");
    EXPECT_EQ(LocalizationManager::GetMessage("abc"), "?");
    EXPECT_EQ(LocalizationManager::GetMessage("empty"), "?");
    // The language changes after the tables were added, and the lookup must follow it without
    // adding them again.
    LocalizationManager::ForceLanguage("zh");
    EXPECT_EQ(LocalizationManager::GetMessage("RATING_NO"), "不用了");
}

TEST(PublisherTexts, BothScreensHaveAllTheirTextsInEachLanguage) {
    Build<ConsentScreen>();
    for (const char* language : {"en", "zh", "ko", "ja", "ru", "pt_BR", "es", "fr", "id", "th", "vi"}) {
        LocalizationManager::ForceLanguage(language);
        // Without this check a language that quietly fell back to another would pass as complete.
        ASSERT_EQ(LocalizationManager::CurrentLanguage(), language);
        // Both screens are built anew after each change, so that their texts are looked up in the
        // language just set.
        Build<ConsentScreen>();
        Build<RatingScreen>();
        RunFrames();
    }
    // The captured lines are of every level, so a missing text is found even where it is logged as
    // less than an error.
    EXPECT_THAT(LoggedLines(), Each(Not(testing::HasSubstr("Missing"))));
}

TEST(ConsentScreen, NeedsThePolicyAcceptedAndAsksOnlyOnce) {
    Ref screen = Build<ConsentScreen>();
    screen->StartTask(screen->Show());
    RunSeconds(0.5);
    Shot(SHOTS_DIR "/consent.png");
    // One press on AcceptPolicy leaves the policy not accepted, and Accept is then refused without
    // counting as an answer. The press in the second round turns it back, and the same Accept goes
    // through.
    for (const char* name : {"AcceptPolicy", "PersonalizedAds", "Accept"}) Press(name);
    EXPECT_FALSE(ConsentScreen::AskedForConsent());
    for (const char* name : {"AcceptPolicy", "Accept"}) Press(name);
    EXPECT_TRUE(ConsentScreen::HasConsent());
    RunSeconds(1.5);
    EXPECT_FALSE(screen);

    // Consent is saved by now, so this second screen has to close by itself, with no press.
    screen = Build<ConsentScreen>();
    screen->StartTask(screen->Show());
    RunSeconds(1);
    EXPECT_FALSE(screen);
}

TEST(RatingScreen, StaysOnOfferUntilARatingIsGiven) {
    // A plain reference will do here: an answer only hides the screen, and the same one is shown
    // twice.
    auto& screen = Build<RatingScreen>();
    std::vector<int> ratings;
    screen.OnRatingSelected.Add([&ratings](int rating) { ratings.push_back(rating); });
    for (const char* answer : {"MaybeLater", "Rate3"}) {
        // In the second round this shows that "MaybeLater" kept the offer open. It also must not
        // reach the listeners, so 3 is the only rating they get.
        EXPECT_TRUE(RatingScreen::Enabled());
        screen.Show(true, true);
        RunSeconds(0.5);
        Shot(SHOTS_DIR "/rating.png");
        Press(answer);
        EXPECT_FALSE(screen.IsShowing());
    }
    EXPECT_FALSE(RatingScreen::Enabled());
    EXPECT_EQ(RatingScreen::Rating(), 3);
    EXPECT_THAT(ratings, ElementsAre(3));
}

TEST(RateAppPopup, OpensTheStoreOnce) {
    const auto popup = BuildInLobby<RateAppPopupUI>();
    popup->Open();
    RunSeconds(0.5);
    // Tap runs three frames where Press would add half a second, so the popup still exists for the
    // second click, made directly below. That click must not open the store again.
    Tap(FindShown("Rate"));
    popup->OnClickRateApp();
    RunSeconds(0.5);
    EXPECT_THAT(UrlOpener::As().opened, ElementsAre(PreferenceDataUtility::MarketUrl()));
    EXPECT_TRUE(OptionDataManager::Instance().RateApp());
    EXPECT_FALSE(popup);
}

TEST(SurveyPopup, IsOfferedOnceAndAFailedPageUnblocksTheGame) {
    ConfigUtility::Add("SurveyConfig", R"({"surveyID": 4, "isActive": true, "url": "https://example.org/s"})");
    const auto popup = BuildInLobby<SurveyPopup>();
    EXPECT_TRUE(ConfigUtility::Get<SurveyConfig>()->ShouldShow());
    popup->Open();
    // Opening the popup is what uses up the offer, whether or not the survey is then taken.
    EXPECT_FALSE(ConfigUtility::Get<SurveyConfig>()->ShouldShow());
    RunSeconds(0.5);
    Shot(SHOTS_DIR "/survey.png");
    Press("TakeSurvey");
    EXPECT_EQ(WebView::As().url, "https://example.org/s");
    EXPECT_TRUE(LoadingBlockUtility::IsLoading());

    // Must exist before the failure is reported: any logged error that nothing expects fails the
    // test.
    const ExpectedError error("ErrorLoading: down");
    WebView::Instance().failed("down");
    RunSeconds(0.5);
    EXPECT_FALSE(LoadingBlockUtility::IsLoading());
    EXPECT_FALSE(popup);
}

TEST(SurveyPopup, TakesItsPageAlongWhenItsSceneEnds) {
    ConfigUtility::Add("SurveyConfig", R"({"url": "https://example.org/s"})");
    const auto popup = BuildInLobby<SurveyPopup>();
    popup->Open();
    // Called directly, with no frame run, so the page is up when the node is destroyed under it.
    popup->OpenSurvey();
    WebView::Instance().loaded("");
    popup->GetNode().DestroyNow();
    EXPECT_EQ(WebView::As().url, "");
}

TEST(PolicyPopup, StaysUntilThePrivacySummaryIsAccepted) {
    int results = 0;
    const auto popup = BuildInLobby<PublisherPolicyUI>();
    popup->Open([&results] { ++results; });
    RunSeconds(0.5);
    Shot(SHOTS_DIR "/policy.png");
    // Neither of these buttons nor the back key may report a result. Pressing "Privacy" afterwards
    // reports exactly one, and the popup is then inactive but not destroyed.
    for (const char* name : {"Terms", "PublisherPolicyPopup/Confirm"}) Press(name);
    PressBack();
    RunSeconds(0.5);
    EXPECT_EQ(results, 0);
    Press("Privacy");
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(popup->IsActiveSelf());
}

class CrossPromo : public testing::Test {
protected:
    void SetUp() override {
        static constexpr char kGif[] =
            "GIF89a\x01\0\x01\0\x80\0\0\xff\0\0\0\0\xff\x2c\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0\x3b";
        // The picture contains zero bytes, so its length is given outright, less the zero that
        // ends the literal.
        server.server = [](const auto&) { return HttpResponse{200, {kGif, sizeof kGif - 1}}; };
    }

    // Plays one session, and gives the app that was offered.
    std::string Offer(const char* answer) {
        const RemoteCrossPromoDataRoot apps{{{.BundleID = "low", .GifURLs = {"http://x/low.gif"}, .Priority = 1},
                                             {.BundleID = "high", .GifURLs = {"http://x/high.gif"}, .Priority = 5}}};
        // This flag is static and outlives the manager, so each played session has to clear it.
        CrossPromoManager::ShownInThisSession = false;
        auto& manager = CrossPromoManager::Ensure();
        manager.Initialize(true, apps);
        RunSeconds(1.5);

        std::string offered;
        const auto note = [&offered](const std::string& id) { offered = id; };
        // One function serves as both callbacks, so the app's id is noted whichever of them is
        // called.
        EXPECT_TRUE(manager.ShowRequest(note, note));
        RunSeconds(0.5);
        EXPECT_TRUE(manager.view->gifPlayer->image->GetSprite());
        Press(answer);
        // A session makes one offer: a second request is refused, and the answered view is gone.
        EXPECT_FALSE(manager.ShowRequest({}, {}));
        EXPECT_FALSE(FindShown(answer));
        // The next session starts with a new manager, so the turn and the clicked apps must be
        // remembered outside it.
        manager.GetNode().DestroyNow();
        return offered;
    }

    // Installed while the fixture is constructed, before SetUp gives it its answer.
    FakeHttp& server = Http::Install<FakeHttp>();
};

TEST_F(CrossPromo, GoesRoundByPriorityAndPassesOverWhatWasClicked) {
    std::vector<std::string> offers;
    // The turn goes high, low, high by priority. The third answer clicks "high", so "low" is
    // offered twice running, until the fifth answer clicks it too. With every app clicked, the
    // round starts over at "high".
    for (const char* answer : {"NotNow", "NotNow", "TakeALook", "NotNow", "TakeALook", "NotNow"})
        offers.push_back(Offer(answer));
    EXPECT_THAT(offers, ElementsAre("high", "low", "high", "low", "low", "high"));
    EXPECT_THAT(UrlOpener::As().opened, ElementsAre("market://details?id=high", "market://details?id=low"));
}

TEST_F(CrossPromo, DownloadsAreKeptForTenDays) {
    Component& owner = Node::Create("Owner").Add<Component>();
    std::vector<size_t> requests;
    // The skips add up, so the file is 0, 9 and then 10 days old. At nine days the kept copy is
    // used and the count stays 1; at ten it is fetched again.
    for (const int days : {0, 9, 1}) {
        Clock::Skip(TimeSpan::FromDays(days));
        InternetUtils::DownloadFile(owner, "http://x/a.gif", {}, {});
        RunFrames(3);
        requests.push_back(server.requests.size());
    }
    EXPECT_THAT(requests, ElementsAre(1, 1, 2));
}

TEST_F(CrossPromo, AnAddressWithoutAPlainFileNameFailsOnce) {
    Component& owner = Node::Create("Owner").Add<Component>();
    // These addresses end in nothing, in a dot name or in a name with a backslash, none of which
    // may become a file's name. Each is refused before a request is sent, with one failure
    // reported.
    for (const char* url : {"", "http://x/", "http://x/.", "http://x/..", "http://x/..\\save"}) {
        int failures = 0;
        InternetUtils::DownloadFile(owner, url, {}, [&failures](DownloadResult) { ++failures; });
        RunFrames(3);
        EXPECT_EQ(failures, 1) << url;
    }
    EXPECT_TRUE(server.requests.empty());
}

} // namespace
} // namespace KVRT
