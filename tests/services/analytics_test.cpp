/*
 * Drives the analytics event classes and checks which event keys come out. Services are put in the
 * shared list Tallies::talliesServices, the static Send and Log methods are called, and the keys a
 * Recorder has collected are compared in order. Counters and the record of what was sent sit
 * outside the services, so some checks read Preferences and one moves Clock forward.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/platform/preferences.h"
#include "services/analytics/event_senders.h"
#include "services/analytics/game_events_service.h"
#include "services/analytics/tallies_services.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

using namespace SmallKit::Tallies;
using testing::ElementsAre;

// Keeps the keys in order of arrival and drops the data, so these checks say nothing about event
// parameters.
struct Recorder : AttributionTallies {
    void SendEvent(const std::string& key, const AnalyticsData&) override { events.push_back(key); }
    std::vector<std::string> events;
};

template <class Service>
Service& Register() {
    auto& service = Node::Create("Service").Add<Service>();
    Tallies::talliesServices.push_back(service);
    return service;
}

TEST(Analytics, WithNoServiceOnlyTheCountersMove) {
    FirstOpenEvent::Send();
    RetentionEvent::Send();
    AdImpressionEvent::SendToAppEvents(1, {});
    for (int i = 0; i < 15; ++i) LevelCompletedEvent::LevelCompleted();
    EXPECT_EQ(Preferences::Instance().GetInt("FirstOpenEvent.FirstOpen"), 1);
    EXPECT_EQ(Preferences::Instance().GetInt("LevelCompleteEvent.Levels"), 15);
}

TEST(Analytics, EventsAreDroppedUntilInit) {
    const auto& events = Register<Recorder>().events;
    // Nothing is queued for later: the expected list starts with "D0" and "first_open", and
    // "early" is nowhere in it.
    AnalyticsManager::Instance().LogEvent("early");
    AnalyticsManager::Instance().Init();
    AnalyticsManager::Instance().LogLevelEnd(1, 1, 0, GameModeType::ClearMode, false);
    FTUEAnalyticsEvents::LogLevelStart();
    EXPECT_THAT(events,
                ElementsAre("D0", "first_open", "level_end", "PlayMusic_End", "music_fail", "ftue_first_music_start"));
}

TEST(Analytics, RetentionIsSentOnceOnEachDayOfInterest) {
    const auto& events = Register<Recorder>().events;
    // Sixteen steps of 12 hours run from 0 to 7.5 days of elapsed time, two calls a day. The
    // second call of a day adds nothing, nor do days 4 to 6.
    for (int halfDay = 0; halfDay < 16; ++halfDay) {
        RetentionEvent::Send();
        Clock::Skip(TimeSpan::FromHours(12));
    }
    EXPECT_THAT(events, ElementsAre("D0", "D1", "D2", "D3", "D7"));
}

TEST(Analytics, PurchaseEventsGoByItemAndSource) {
    // The event's number need not be that of the item code (49 gives 39), so the name cannot be
    // built from the code.
    EXPECT_EQ(IAPAnalyticsEvents::TryFindEvent("SHOP_PACKAGE_49", ShopSource::Popup), "iap_popup_pack_39");
    EXPECT_EQ(IAPAnalyticsEvents::TryFindEvent("SHOP_ITEM_10_RUBY", ShopSource::Store), "iap_ruby10_shop");
    EXPECT_FALSE(IAPAnalyticsEvents::TryFindEvent("SHOP_ITEM_10_RUBY", ShopSource::Popup));
    EXPECT_FALSE(IAPAnalyticsEvents::TryFindEvent("SHOP_PACKAGE_20", ShopSource::Unknown));
}

TEST(Analytics, TheGameServiceIsToldOfFailedLevelsAndOfSalesInHundredths) {
    struct Spy : GameEventsService {
        void ReportProgression(Progression status, const std::string&, const std::string&, int) override {
            level = status;
        }
        void ReportSale(const Sale& reported) override { sale = reported; }
        // Starts at a value other than Fail, so Fail can only come from a report.
        Progression level = Progression::Start;
        Sale sale;
    };
    const auto& spy = GameEventsService::Install<Spy>();
    Register<GameEventsTallies>();

    Tallies::SendEvent("level_end", {{"StarCount", 0}});
    // 1.999 is 199.9 hundredths and is cut to 199, not rounded to 200. The receipt's Payload is
    // JSON held as a string inside JSON, so reaching the signature takes a second parse.
    IAPEvent::SendPurchased({{"", 1.999, "EUR"}, "", R"({"Payload": "{\"signature\": \"abc\"}"})"},
                            {.ProductID_AOS = "aos_tunegala_quillfern_ruby"});
    EXPECT_EQ(spy.level, GameEventsService::Progression::Fail);
    EXPECT_EQ(std::tie(spy.sale.hundredths, spy.sale.itemId, spy.sale.signature), std::tuple(199, "ruby", "abc"));
}

} // namespace
} // namespace KVRT
