/*
 * Turns the server's advert configuration into running units and decides on each request whether
 * an advert may show. `analysisKttControlData` parses the text, fills `advertIds` and starts the
 * units that are switched on; the adapter must have been set by then. For interstitials,
 * `getIntersFlag` draws a kind and remembers it, and `showInterst` later shows that kind if the
 * counts and intervals allow. Hidden videos keep counters and a last time of their own.
 */
#include "services/channel/mini/ktt_control.h"

#include <sstream>

#include "engine/base/date_time.h"
#include "engine/base/json_record.h"
#include "engine/base/random.h"
#include "services/channel/channel_json.h"
#include "services/channel/mini/http_request.h"

namespace NibSDK {
namespace {

using enum KttAdType;

// Ties the name that is drawn to the field that holds its weight and to the unit that shows it.
// The member pointer lets one loop read the weights from whichever configuration is passed in.
struct InterstKind {
    std::string_view name;
    int AdvertParams::AdCombineControl::*weight;
    std::optional<KttAdType> unit; // the splash advert has none
};
// The first entry is also the answer when nothing can be drawn.
constexpr InterstKind kInterstKinds[] = {
    {"inters", &AdvertParams::AdCombineControl::intersRatio, Interst},
    {"nativeInters", &AdvertParams::AdCombineControl::nativeIntersRatio, NativeInterst},
    {"intersVideo", &AdvertParams::AdCombineControl::intersVideoRatio, InterstVideo},
    {"incentiveVideo", &AdvertParams::AdCombineControl::incentiveVideoRatio, HiddenVideo},
    {"splashAdvert", &AdvertParams::AdCombineControl::splashAdvertRatio, std::nullopt},
};

// `name` must be in the table, because the result of the search is dereferenced unchecked.
// `interstFalg` keeps to this: it starts as "inters" and later takes only what `DrawKind` returns.
std::optional<KttAdType> UnitOfKind(std::string_view name) {
    return std::ranges::find(kInterstKinds, name, &InterstKind::name)->unit;
}

std::string_view DrawKind(const AdvertParams::AdCombineControl& weights) {
    // Bounded, so that no answer of the server can make the sum overflow.
    const auto weightOf = [&](const InterstKind& kind) { return std::clamp(weights.*kind.weight, 0, 1 << 28); };
    // Five weights of at most 2^28 add up to 1,342,177,280 at the most, which fits an int.
    int total = 0;
    for (const auto& kind : kInterstKinds) total += weightOf(kind);
    if (weights.enableSwitch && total > 0) {
        // Walks through the weights laid end to end. With weights 30, 0, 50, 20, 0 and a draw of
        // 45, "inters" leaves 15, "nativeInters" cannot match with weight 0, and 15 < 50 selects
        // "intersVideo".
        int remaining = Random::Range(0, total);
        for (const auto& kind : kInterstKinds) {
            if (remaining < weightOf(kind)) return kind.name;
            remaining -= weightOf(kind);
        }
    }
    return kInterstKinds[0].name;
}

// A `lastTime` of 0 means that nothing has been shown yet. The interval is in seconds and the
// clock in milliseconds: with 30 seconds, a gap of 30000 is still too short and 30001 is enough.
bool HasRested(std::int64_t lastTime, int seconds) {
    return lastTime == 0 || KttControl::getTimeLong() - lastTime > std::int64_t(seconds) * 1000;
}

// An interval of 0 is no limit.
bool IsDue(int count, int interval) {
    return interval == 0 || count % interval == 0;
}

} // namespace

KttControl& KttControl::Instance() {
    static auto* instance = new KttControl;
    return *instance;
}

std::int64_t KttControl::getTimeLong() {
    return std::int64_t((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds());
}

std::vector<std::string> KttControl::shuffleIds(std::vector<std::string> ids) {
    if (ids.size() < 2) return ids;
    // Swapping only moves ids about, so none is lost or doubled.
    for (std::string& id : ids) id.swap(ids[Random::Range(0, int(ids.size()))]);
    return ids;
}

void KttControl::analysisKttControlData(Str jsonstr) {
    Log::Info("{}{}", TAG, jsonstr);
    try {
        AdvertParams read;
        // Empty text and "null" skip the parser and leave the defaults of `AdvertParams`. Text
        // that does not parse throws here, before either stored configuration is touched.
        if (!jsonstr.empty() && jsonstr != "null") FromJson(Json::parse(jsonstr), read);
        advertParams = read;
        // With adverts off, `_config` and the units already started stay as they were; only
        // `advertParams` shows the new answer.
        if (!read.advertSwitch) return Log::Info("Adall--------No{}", jsonstr);
        _config = read;
        // Must come before `Init`, since each unit copies `advertIds` when it starts.
        ReadAdvertIds();
        Init();
    } catch (const std::exception& error) {
        Log::Error("Exception-analysisKttControlData:{}", error.what());
    }
}

// Splits each text at semicolons, so "a;b" and "a;b;" both give two ids. A type whose text is
// empty keeps the ids it had. Hidden videos have no list here because their unit loads with the
// rewarded one's ids.
void KttControl::ReadAdvertIds() {
    const auto& texts = _config.advertIdMini;
    const std::pair<KttAdType, std::string> lists[] = {
        {Banner, texts.bannerAdvertId},         {NativeBanner, texts.nativeBannerAdvertId},
        {Interst, texts.intersAdvertId},        {NativeInterst, texts.nativeIntersAdvertId},
        {Reward, texts.incentiveVideoAdvertId}, {NativeBig, texts.nativeBigPictureAdvertId},
        {FloatIcon, texts.floatIconAdvertId}};
    for (const auto& [type, text] : lists) {
        std::vector<std::string> ids;
        std::istringstream stream(text);
        for (std::string id; std::getline(stream, id, ';');) ids.push_back(id);
        if (!ids.empty()) advertIds[type] = shuffleIds(ids);
    }
}

void KttControl::Init() {
    Log::Info("{}Init", TAG);
    const auto& on = _config.adSwitch;
    const std::pair<KttAdType, bool> units[] = {
        {Splash, on.splashSwitch},
        {NativeSplash, on.nativeSplashSwitch},
        {Banner, on.bannerSwitch},
        {NativeBanner, on.nativeBannerSwitch},
        {Interst, on.intersSwitch},
        {InterstVideo, on.intersVideoSwitch},
        {NativeInterst, on.nativeIntersSwitch},
        {Reward, on.videoSwitch},
        {HiddenVideo, _config.adIncentiveVideoControl.enableSwitch},
        {NativeBig, on.nativeBigSwitch},
        {FloatIcon, on.floatSwitch},
        {NativeLucency, on.nativeLucencyAdvertSwitch},
    };
    for (const auto& [type, wanted] : units) {
        if (wanted) Unit(type).Init(type);
    }
}

KttAdInterface& KttControl::Unit(KttAdType type) const {
    // Without an adapter this throws. During `analysisKttControlData` the exception is caught and
    // logged; from the show, hide and flag calls it reaches the caller.
    if (!kttManageAd) throw std::logic_error("No platform adapter has given its advert units");
    return kttManageAd->KttAd(type);
}

KttAdInterface& KttControl::Prepare(KttAdType type, Str data) const {
    KttAdInterface& unit = Unit(type);
    unit.setGameData(data);
    return unit;
}

bool KttControl::IsLoaded(KttAdType type) const {
    const bool loaded = Unit(type).isLoad();
    Log::Info("{}unit {} loaded: {}", TAG, int(type), loaded);
    return loaded;
}

std::string KttControl::getInterstControl() const {
    const std::string kind(DrawKind(_config.adCombineControl));
    Log::Info("{}{}", TAG, kind);
    return kind;
}

bool KttControl::getIntersFlag() {
    interstFalg = getInterstControl();
    const auto unit = UnitOfKind(interstFalg);
    // A kind without a unit has nothing to load and counts as ready.
    return !unit || IsLoaded(*unit);
}

void KttControl::showInterst(Str data) {
    const auto& limits = _config.adIntersControl;
    const auto& delay = _config.adCombineDelayed;
    // Refused calls count too, and counting starts at 0. With `startNum` 2 and `intervalNum` 3,
    // the calls numbered 0 to 2 are refused, and 3, 6 and 9 pass if the rest time is over.
    const int count = InStartNum++;
    if (count < limits.startNum || !IsDue(count, limits.intervalNum) || !HasRested(Inlasttime, limits.intervalTime))
        return;

    // Taken when the advert is scheduled, so the delay below counts towards the next interval.
    Inlasttime = getTimeLong();
    if (delay.delayedSwitch && delay.ejectionEndTime != 0 &&
        (limits.intervalNum == 0 || IsDue(count, delay.ejectionInterval))) {
        // The configured bounds are milliseconds and the timer takes seconds: a draw of 2500 waits
        // 2.5 seconds.
        delayedtime = float(Random::Range(delay.ejectionTime, delay.ejectionEndTime)) / 1000;
    }
    HttpRequest::Instance().setDelayTime(delayedtime, 1, Bind(this, &KttControl::ShowDrawnInterst, data));
}

void KttControl::ShowDrawnInterst(Str data) {
    // Read when the timer fires, so a draw made by `getIntersFlag` during the delay decides what
    // shows.
    const auto unit = UnitOfKind(interstFalg);
    unit ? Prepare(*unit, data).show() : showSplash(data);
}

void KttControl::showHiddenVideo(Str data) {
    const auto& limits = _config.adIncentiveVideoControl;
    // Counts every request, while `VdCount` counts only those that pass, which is what `limitNum`
    // restricts. A `limitNum` of 0 sets no limit.
    const int count = VdStartNum++;
    const bool allowed = _config.adSwitch.videoSwitch && limits.enableSwitch && count >= limits.startNum &&
                         (limits.limitNum == 0 || VdCount < limits.limitNum) &&
                         HasRested(Vdlasttime, limits.intervalTime);
    // A refused request still answers the game, with the code for a missed reward.
    if (!allowed) return Unit(HiddenVideo).RewardCallBack(kRewardMissed);

    ++VdCount;
    Vdlasttime = getTimeLong();
    Prepare(HiddenVideo, data).show();
}

// Showing and hiding both choose the unit here, so under one configuration `hideBnner` reaches the
// unit that was shown.
KttAdType KttControl::BannerType() const {
    const bool native = _config.adBannerControl.priority == "nativeBanner" && _config.adSwitch.nativeBannerSwitch;
    return native ? NativeBanner : Banner;
}

void KttControl::showBnner(Str msg, Str data) {
    if (_config.adBannerControl.maxCloseNum != 0 || bannerCloseNum >= 1) return Log::Info("{}banners are closed", TAG);
    // `BannerType` answers `NativeBanner` only if that switch is on, so just the plain banner's
    // switch is left to test.
    if (BannerType() == NativeBanner || _config.adSwitch.bannerSwitch) Prepare(BannerType(), data).show(msg);
}

} // namespace NibSDK
