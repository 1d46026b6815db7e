/*
 * Plays the native side of the channel when no other bridge is set. Call splits the traffic:
 * queries return a value at once, while coded requests go to Handle and are answered later. Those
 * answers wait in a queue, and OnEndOfFrame delivers them in order, in a later frame than the one
 * that asked. Videos are played by a card on screen, archives are kept in the preferences, and
 * payments succeed.
 */
#include "services/channel/stand_in/channel_stand_in.h"

#include "data/state/saved_keys.h"
#include "engine/base/time.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "services/channel/channel_json.h"
#include "services/channel/nib_sdk_manager.h"
#include "services/channel/stand_in/reward_video_card.h"

namespace NibSDK {
namespace {

constexpr float kScriptedSkipDelay = 1;
// Queries answered with a plain false. For the advert flags this makes the manager report
// onAdShowFailed without sending a request.
constexpr std::string_view kAlwaysFalse[] = {"getIntersFlag",        "getBigNativeFlag", "getFloatIconFlag",
                                             "getNativeLucencyFlag", "getCustomSwitch",  "isSupportExit"};

// Gives each version its own entry: "1" is kept under "Channel.Archive.1".
std::string ArchiveKey(Str version) {
    return "Channel.Archive." + version;
}

} // namespace

// A request needs its numeric code first and its text second; a missing or differently typed
// argument throws. It returns an empty value, since its result comes through Answer. Any other
// method name is a query, whose arguments are ignored.
NativeBridge::Value ChannelStandIn::Call(std::string_view method, const std::vector<Value>& arguments) {
    if (method != kAndroidRequestMethod) return Query(method);
    Handle(SendAndroid(std::get<std::int64_t>(arguments.at(0))), std::get<std::string>(arguments.at(1)));
    return {};
}

NativeBridge::Value ChannelStandIn::Query(std::string_view method) {
    // Asking is not free of effects: IsVideoReady uses up a scripted unavailable video.
    if (method == "getVideoFlag" || method == "getHiddenVideoFlag") return IsVideoReady();
    if (method == "isSingleGame") return true;
    if (method == "requestChannelValue") return Settings::Get<std::int64_t>("channel/channelValue");
    if (method == "requestDeviceID") return Settings::Text("channel/deviceId");
    if (method == "getNewTime") return std::int64_t((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds());
    if (std::ranges::count(kAlwaysFalse, method) > 0) return false;
    // A misspelt or new query fails loudly here, so each one the interface sends needs a case
    // above.
    throw std::invalid_argument("The activity has no such method");
}

void ChannelStandIn::Handle(SendAndroid code, Str msg) {
    const auto noAdvert = [&](int adType) { AnswerAdStatus(adType, AdParams::AD_SHOW_FAILED); };
    switch (code) {
        case SendAndroid::Login: return Answer(FromAndroid::LoginSuccess);
        case SendAndroid::onLogout: return Answer(FromAndroid::LogOut);
        case SendAndroid::switchAccount: return Answer(FromAndroid::onSwitchAccount);
        case SendAndroid::Pay: return Pay(msg);
        case SendAndroid::Gift: return Redeem(msg);
        case SendAndroid::ShowRewardedVideo:
        case SendAndroid::showHiddenVideo: return PlayVideo();
        case SendAndroid::ShowSplash: return noAdvert(AdParams::AD_TYPE_SPLASH);
        case SendAndroid::ShowBanner: return noAdvert(AdParams::AD_TYPE_BANNER);
        case SendAndroid::ShowInter: return noAdvert(AdParams::AD_TYPE_INTERSTITIAL);
        case SendAndroid::showBigNative: return noAdvert(AdParams::AD_TYPE_NATIVEBIG);
        case SendAndroid::ShowFloatIcon: return noAdvert(AdParams::AD_TYPE_FLOAT_ICON);
        case SendAndroid::ShowNativeLucency: return noAdvert(AdParams::AD_TYPE_NATIVE_LUCENCY);
        case SendAndroid::getGameObbRes: return Answer(FromAndroid::onResourceResult);
        case SendAndroid::getBlockedWords: return Answer(FromAndroid::OnSelectResult, "True_False");
        case SendAndroid::setGameArchive: return StoreArchive(msg);
        case SendAndroid::getGameArchive: return AnswerArchive(msg);
        case SendAndroid::ClearGameArchive:
            // Deleted before answering, because AnswerArchive reads the preferences again and
            // reports what is left.
            Preferences::Instance().DeleteKey(ArchiveKey(msg));
            return AnswerArchive(msg);
        // The text holds milliseconds and is divided into seconds: "500" vibrates for 0.5.
        case SendAndroid::setVibrator: return Vibration::Instance().Vibrate(std::stof(msg) / 1000);
        default: return; // also the exit request, which every back key sends
    }
}

void ChannelStandIn::Answer(FromAndroid type, Str msg) {
    // Stamped with the current frame, which OnEndOfFrame uses to hold it back until a later one.
    _answers.push_back({Time::FrameCount(), Dump({{"type", int(type)}, {"msg", msg}})});
}

void ChannelStandIn::AnswerAdStatus(int adType, int status) {
    // The status is dumped to text first and travels as the msg of the outer answer, so it is
    // parsed in two steps.
    Answer(FromAndroid::onAdResult, Dump({{"adType", adType}, {"adStatus", status}}));
}

void ChannelStandIn::OnEndOfFrame() {
    // An answer queued in frame 10 is delivered at the end of frame 11 at the earliest, so no
    // caller is answered inside its own request. Stamps never decrease along the queue, so
    // checking the front is enough, and answers queued during a delivery wait for the next frame.
    while (!_answers.empty() && _answers.front().frame < Time::FrameCount()) {
        // Taken out of the queue before delivery, because the receiver may send a request that
        // adds to the queue.
        const std::string text = std::move(_answers.front().text);
        _answers.pop_front();
        Deliver(kAndroidReceiverName, kAndroidAnswerMethod, text);
    }
}

void ChannelStandIn::OnCreate() {
    DontDestroyOnLoadObject::OnCreate();
    if (IsAlive()) _cardArt = Atlas::Load(RewardVideoCard::kArt);
}

// A scripted Unavailable refuses one check and then resets to Ready. Otherwise a video is ready
// when no card is showing and the network is reachable.
bool ChannelStandIn::IsVideoReady() {
    if (_nextVideo != Video::Unavailable) return !_card && Network::Instance().IsReachable();
    _nextVideo = Video::Ready;
    return false;
}

void ChannelStandIn::PlayVideo() {
    _card = Template::Find(RewardVideoCard::kAddress)->Instantiate<RewardVideoCard>(GetNode());
    _card->finished = Bind(this, &ChannelStandIn::EndVideo);
    // The exchange makes a scripted skip apply to this video alone.
    if (std::exchange(_nextVideo, Video::Ready) == Video::Skipped) {
        // Runs on unscaled time, as ShowReward has set the time scale to 0 and a scaled delay
        // would not pass.
        Tween::After(kScriptedSkipDelay, Bind(_card, &RewardVideoCard::Skip)).Unscaled();
    }
    AnswerAdStatus(AdParams::AD_TYPE_VIDEO, AdParams::AD_SHOW_SUCCESS);
}

void ChannelStandIn::EndVideo(bool watched) {
    // Queued before the result, so the closing status is delivered ahead of the reward code.
    AnswerAdStatus(AdParams::AD_TYPE_VIDEO, AdParams::AD_CLOSE);
    Answer(FromAndroid::onResult, watched ? kRewardEarned : kRewardMissed);
}

void ChannelStandIn::Pay(Str order) {
    Answer(FromAndroid::PayResult, Dump({{"payResult", kPaySuccess},
                                         {"productId", TextOf(Json::parse(order), "productId")},
                                         {"orderId", fmt::format("local-{}", ++_orderCount)}}));
}

// The game marks the code used as it grants the goods, in the same save; older versions marked it here, in the
// preferences, a frame before.
void ChannelStandIn::Redeem(Str code) {
    const auto& gifts = Settings::Find("channel/giftCodes");
    const std::string usedKey = NibSDKManager::RedeemedKey(code);
    const bool used = KVRT::GameData::SavedKeys::HasKey(usedKey) || Preferences::Instance().HasKey(usedKey);
    // Starts as a refusal, which stands for an unknown or used code.
    Json answer{{"propNumber", 0}, {"propType", ""}, {"msg", "fail"}};
    if (gifts.contains(code) && !used) {
        answer.update(Json(gifts[code]));
        // Set after the update, so the gift's own entry cannot overwrite it. Nothing is marked as
        // used here.
        answer["msg"] = "success";
    }
    Answer(FromAndroid::onRedeemResult, Dump(answer));
}

void ChannelStandIn::StoreArchive(Str versionAndData) {
    // Splits at the first underscore, so the data may contain more of them but the version may
    // not: "1_a_b" stores "a_b" under version "1".
    const auto split = versionAndData.find('_');
    const std::string version = versionAndData.substr(0, split);
    Preferences::Instance().SetString(ArchiveKey(version), versionAndData.substr(split + 1));
    AnswerArchive(version);
}

// Storing, reading and clearing all end in this one answer, with the archive read back from the
// preferences. The manager's ArchiveHandler takes the gameArchive field out for the caller.
void ChannelStandIn::AnswerArchive(Str version) {
    Answer(FromAndroid::getGameArchive,
           Dump({{"gameArchive", Preferences::Instance().GetString(ArchiveKey(version))}}));
}

} // namespace NibSDK
