// Preparing, playing and ending runs.
#include "ui/goods/goods_get_manager.h"

#include <algorithm>

#include "core/app/game_manager.h"
#include "core/scene/scene_controll_manager.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/state/saturating.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "lobby/scene/lobby_scene.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/tower_item_controller.h"
#include "ui/goods/goods_get_base.h"
#include "ui/goods/goods_run.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/ui_manager.h"

namespace KVRT {
namespace {

using enum GoodsType;

constexpr float kBackdropAlpha = 0.8f, kBackdropFadeSeconds = 0.2f;
constexpr float kSpentGoldStep = 0.1f, kSpentGoodsStep = 0.2f; // seconds between two icons
constexpr float kTowerScatter = 2;                             // world units
// Screens charge up to a few seconds after their icons have landed.
constexpr float kChargeGraceSeconds = 5;
// An icon that is taken away in flight never lands; its run ends this long after the last one was due.
constexpr float kLostIconSeconds = 2;

// One share for each icon; the first ones carry the remainder.
std::vector<int> Split(int value, int mostIcons) {
    std::vector<int> shares;
    const int count = std::min(value, mostIcons);
    // The loop does not run for a count of 0 or less, so it never divides by zero. 10 over at most
    // 4 icons gives 3, 3, 2, 2; 3 gives 1, 1, 1.
    for (int i = 0; i < count; ++i) shares.push_back(value / count + (i < value % count ? 1 : 0));
    return shares;
}

// Boxes take off as soon as they are prepared, outside the run, so no run waits for them.
bool IsBox(GoodsType type) {
    return type == BonusBox || type == MaterialBox;
}

bool IsStaggered(GoodsType type) {
    return !IsBox(type) && type != GoldKey && type != TicketBoost;
}

Ref<LobbyScene> OpenLobby() {
    return GameManager::SceneCtr ? GameManager::SceneCtr->GetScene<LobbyScene>() : nullptr;
}

// The button of the tower's panel behind which a recipe or a song is kept.
Ref<Node> TowerPanelAnchor(GoodsType type) {
    const auto view = TowerItemController::Instance();
    if (!view || !view->_towerUI) return {};
    if (type == RecipeThema || type == RecipeNoteSkin) return view->_towerUI->_collectionTr;
    if (type == PianoMusic || type == GuitarMusic) return view->_towerUI->_musiclistTr;
    return {};
}

float LongestFlight(const GoodsRun& run) {
    // Holds only after Begin, which rejects empty runs and sorts the longest flight to the back,
    // and before Launch, which empties the list.
    return run.icons.back()->TotalTime();
}

} // namespace

void GoodsGetManager::Init() {
    for (const auto& canvas : _canvas) canvas->SetSorting(SortingLayer::Top, canvas->SortingOrder());
    _topUI = UIManager::Instance().CommonTopUI();
    if (_topUI) _bgImage = _topUI->_bgImage;
    _rewardPanel->InitRewardGroup();
    RefreshCover();
    StartTask(CreateAllGoodsPools());
}

void GoodsGetManager::OnStart() {
    if (const auto clip = SoundManagerEntryExtension::GetAudioClip(FXSound::GoodsCount)) {
        _goodSoundLength = clip->Length();
    }
}

void GoodsGetManager::OnPointerClick(PointerEvent& event) {
    if (event.hit != _blocker) return;
    for (const Run& run : _running) {
        // A run is hurried once; later taps on it change nothing. One still at its panel has no
        // flying icons, so the flag set below makes PlayRewards hurry them after the launch.
        if (!run->tapLands || run->hurried) continue;
        run->hurried = true;
        Hurry(*run);
        if (!_heldTap) _heldTap = HeldTap{run, event.pointerId, event.position};
    }
}

void GoodsGetManager::Hurry(GoodsRun& run) {
    for (const auto& icon : run.flying) {
        // Hurry only kills the tween. The icon lands in its own OnFrame, so `flying` does not
        // shrink under this loop.
        if (icon) icon->Hurry();
    }
}

void GoodsGetManager::OnFrame() {
    // The tap goes on once its run is over and nothing of it covers the screen.
    if (!_heldTap || std::ranges::find(_running, _heldTap->run) != _running.end()) return;
    // Emptied before the replay, whose click can reach OnPointerClick again and be held anew.
    const HeldTap tap = *std::exchange(_heldTap, std::nullopt);
    EventSystem::Press(tap.pointerId, tap.position);
    EventSystem::Release(tap.pointerId, tap.position);
}

void GoodsGetManager::SetGoodsGetAnimation(GoodsType type, Vec3 startPos, int getValue, bool useBG, bool isRandom,
                                           bool isAlpha, bool isShown) {
    // Comes before Prepare, so an empty reward leaves no run behind. After it, the flags of the
    // latest call count for the whole run, even when its kind has no icons.
    if (getValue <= 0) return;
    GoodsRun& run = Prepare(_preparedRewards, useBG, isAlpha);
    if (type == Clock || !PoolOf(type)) return;
    run.totals[type] = getValue;
    const auto counter = CounterOf(type);
    // With `isShown` the counter has the amount already. Otherwise it is noted as unlanded, so
    // that ShowBalance leaves it out until the icons bring it.
    if (counter && !isShown) {
        counter->ExpectIcons(getValue);
        _unlanded[type] = SaturatingSum(_unlanded[type], getValue);
    }

    // A kind with no counter ends in GoodsGetEnd even if shown, because the bonus box is handled
    // there.
    const auto landed = counter && isShown ? &GoodsGetManager::GoodsShownEnd : &GoodsGetManager::GoodsGetEnd;
    float delay = 0;
    for (const int share : Split(getValue, _maxValue)) {
        GoodsGetBase& icon = TakeIcon(type, share);
        // Grows before use, so even the first icon waits one step.
        if (IsStaggered(type)) delay += _weightValue;
        icon.SetStartPos(startPos, delay, isRandom);
        icon._endCallBack = Bind(this, landed);
        // Launch gives the other icons their goal; boxes never reach it, so theirs is set here.
        if (IsBox(type)) {
            icon.SetEndPos(GoalOf(type));
            icon.Play();
        } else {
            run.icons.push_back(icon);
        }
    }
    // Boxes may leave `icons` empty, where back() is undefined. A staggered kind has just added at
    // least one, given a `_maxValue` of 1 or more.
    if (IsStaggered(type)) run.icons.back()->SetLast();
}

void GoodsGetManager::SetGoodsUseAnimation(GoodsType type, GoodsUseType useType, Vec2 startPos, Vec2 endPos,
                                           int useValue, bool useBG, bool isRandom, bool isSimple,
                                           GoodsGetStartCallBack StartCallBack, GoodsUseEndCallBack EndCallBack,
                                           bool isAlpha) {
    GoodsRun& run = Prepare(_preparedSpending, useBG, isAlpha);
    run.isUse = true;
    if ((type != Gold && type != Ticket && type != Ruby && type != Clock) || !PoolOf(type)) return;
    // A simple spending is one icon with the whole value, even a value of 0, for which Split would
    // give none.
    const std::vector<int> shares = isSimple ? std::vector{useValue} : Split(useValue, _maxValue);
    if (shares.empty()) return;
    run.totals[type] = useValue;
    if (type == Gold && useType == GoodsUseType::PLAY_LEVEL) startPos = Vec2(GoalOf(Gold));

    float delay = 0;
    for (const int share : shares) {
        GoodsGetBase& icon = TakeIcon(type, share);
        delay += type == Gold ? kSpentGoldStep : kSpentGoodsStep;
        icon.SetStartPos(Vec3(startPos, 0), delay, isRandom);
        Vec2 scatter{0};
        if (type == Gold && useType == GoodsUseType::CREATE_TOWER) {
            scatter = {Random::Range(-kTowerScatter, kTowerScatter), Random::Range(0.f, kTowerScatter)};
        }
        icon.SetEndPos(Vec3(endPos + scatter, 0));
        // Each icon reports its share and this whole: 10 in 4 icons arrives as (3, 10), (3, 10),
        // (2, 10), (2, 10).
        icon.SetMaxValue(useValue);
        icon._startCallBack = StartCallBack;
        icon._useEndCallBack = EndCallBack;
        icon._endCallBack = Bind(this, &GoodsGetManager::GoodsUseEnd);
        run.icons.push_back(icon);
    }
    run.icons.back()->SetLast();
}

GoodsRun& GoodsGetManager::Prepare(Run& run, bool useBG, bool isAlpha) {
    // Calls add to one run until Begin takes it away.
    if (!run) run = std::make_shared<GoodsRun>();
    run->useBG = useBG;
    run->useAlpha = isAlpha;
    return *run;
}

void GoodsGetManager::StartGoodsGetAnimation(float closeDelay, Action<> complete, bool tapLands) {
    const Run run = Begin(_preparedRewards);
    if (!run) return complete();
    run->tapLands = tapLands;
    // Its blocker stands from the first frame, so that a tap while the panel counts is not lost either.
    if (tapLands) {
        run->wantsBlocker = true;
        RefreshCover();
    }
    StartTask(PlayRewards(run, closeDelay, std::move(complete)));
}

void GoodsGetManager::DropGoodsGetAnimation(std::span<const GoodsType> granted) {
    // Taken out first: a run still in `_preparedRewards` would make SettleCounters skip its kinds.
    Run run = std::exchange(_preparedRewards, nullptr);
    if (!run) run = std::make_shared<GoodsRun>();
    for (const auto& icon : run->icons) {
        // Goes back without its callbacks, so the share is never added to the counter.
        if (icon) icon->ReleaseWrapper();
    }
    // The total of 0 only puts the kind on the list to settle; one already there keeps its total.
    for (const GoodsType type : granted) run->totals.try_emplace(type, 0);
    SettleCounters(*run);
}

void GoodsGetManager::StartGoodsUseAnimation(float closeDelay, Action<> complete, bool tapLands) {
    const Run run = Begin(_preparedSpending);
    if (!run) return complete();
    run->tapLands = tapLands;
    // What is spent is taken at the tap, or at the end of the caller's wait: the counter shows the balance all the
    // while, and the icons only leave it.
    for (const auto& total : run->totals) ShowBalance(total.first);
    StartTask(PlaySpending(run, closeDelay, std::move(complete)));
}

// Null when nothing is waiting to fly.
GoodsGetManager::Run GoodsGetManager::Begin(Run& prepared) {
    const Run run = std::exchange(prepared, nullptr);
    if (!run || run->icons.empty()) return nullptr;
    // Puts the longest flight at the back for LongestFlight. The sort is stable, so equal times
    // keep the order they were prepared in.
    std::stable_sort(run->icons.begin(), run->icons.end(),
                     [](const auto& a, const auto& b) { return a->TotalTime() < b->TotalTime(); });
    run->wantsBackdrop = run->useBG;
    if (run->useBG && _bgImage) _bgImage->SetAlpha(run->useAlpha ? _bgAlphaMaxValue : 0);
    _running.push_back(run);
    RefreshCover();
    return run;
}

// A run is timed by waits and never by a tween's end, because a scene change kills tweens.
Routine GoodsGetManager::PlayRewards(Run run, float closeDelay, Action<> complete) {
    SoundManagerEntryExtension::Play(FXSound::BonusBox_Item_Get);
    if (run->useBG) co_await PresentTotals(run);
    const float seconds = LongestFlight(*run);
    if (run->useBG) run->wantsBlocker = true;
    Launch(run);
    // A tap during the panel came before these icons flew, so it is applied now.
    if (run->hurried) Hurry(*run);
    co_await ActionEndCheck(run, seconds, closeDelay, std::move(complete));
}

Routine GoodsGetManager::PresentTotals(Run run) {
    // The fade is part of this time: with 1.5 seconds in all and a fade of 0.2, the panel stays
    // for 1.3.
    float secondsLeft = _rewardPanel->CountUpTime() + _resultWaitingTime;
    if (run->useAlpha) {
        FadeBackdrop(0, kBackdropAlpha, kBackdropFadeSeconds);
        co_await Wait::Seconds(kBackdropFadeSeconds);
        secondsLeft -= kBackdropFadeSeconds;
    }
    if (run->hurried) co_return;
    // Marks whose totals the panel shows. A later run may take it over, and then this one must
    // neither fade nor reset it.
    _panelRun = run;
    _rewardPanel->SetResult(run->totals);
    const double shown = Time::Now() + secondsLeft;
    co_await Wait::Until([&run, shown] { return run->hurried || Time::Now() >= shown; });

    // A hurried panel goes with the run's end, a frame later.
    if (_panelRun != run || run->hurried) co_return;
    _rewardPanel->FadeOut(_rewardInfoFadeTime);
    if (run->useAlpha) FadeBackdrop(kBackdropAlpha, 0, _rewardInfoFadeTime);
}

Routine GoodsGetManager::PlaySpending(Run run, float closeDelay, Action<> complete) {
    float seconds = LongestFlight(*run);
    if (run->useBG) {
        FadeBackdrop(0, kBackdropAlpha, kBackdropFadeSeconds);
        co_await Wait::Seconds(kBackdropFadeSeconds);
        // Counts the fade as flight time: a flight of 2 seconds is waited for 1.8 from its launch,
        // and the second wait in ActionEndCheck covers the rest.
        seconds -= kBackdropFadeSeconds;
    }
    run->wantsBlocker = true;
    Launch(run);
    // Until the charge has had time to come, SettleCounters leaves these kinds alone, also when a
    // reward ends meanwhile.
    _charging.push_back(run);
    co_await ActionEndCheck(run, seconds, closeDelay, std::move(complete));
    co_await Wait::Seconds(kChargeGraceSeconds);
    // Must come before SettleCounters, or the run would hold back its own kinds.
    std::erase(_charging, run);
    SettleCounters(*run);
}

void GoodsGetManager::Launch(const Run& run) {
    RefreshCover();
    Action<> throwSound = [] { SoundManagerEntryExtension::Play(FXSound::ThrowGoods); };
    for (const auto& icon : std::exchange(run->icons, {})) {
        ++run->inFlight;
        run->flying.push_back(icon);
        // Holds the run by shared pointer, so its counts are there for an icon that lands late.
        const Action<> landed = [run, icon] {
            --run->inFlight;
            std::erase(run->flying, icon);
        };
        if (run->isUse) {
            icon->PlayUse(std::exchange(throwSound, nullptr), landed);
        } else {
            // Looked up now and not when prepared, so the icon flies to where the goal is at
            // launch.
            icon->SetEndPos(GoalOf(icon->Type()));
            icon->Play(std::exchange(throwSound, nullptr), landed);
        }
    }
}

Routine GoodsGetManager::ActionEndCheck(Run run, float seconds, float closeDelay, Action<> complete) {
    const double landing = Time::Now() + seconds;
    co_await Wait::Until([&run, landing] { return run->hurried || Time::Now() >= landing; });
    // Counted from the end of the first wait, so a hurried run too gets its full 2 seconds. For a
    // flight of 3 seconds with a lost icon, the wait ends after about 5.
    const double due = Time::Now() + kLostIconSeconds;
    co_await Wait::Until([&run, due] { return run->inFlight == 0 || Time::Now() > due; });
    run->wantsBackdrop = run->wantsBlocker = false;
    RefreshCover();
    if (closeDelay > 0 && !run->hurried) co_await Wait::Seconds(closeDelay);

    if (_panelRun == run) {
        _panelRun = nullptr;
        _rewardPanel->InitRewardGroup();
    }
    // Must go before `complete`, which may start another run, and before SettleCounters, which
    // skips the kinds of a run still listed.
    std::erase(_running, run);
    CallGuarded(complete);
    if (!run->isUse) SettleCounters(*run);
}

// Whatever the icons added up to, the counters end on what the player has. A later run of the same goods does that
// for both.
void GoodsGetManager::SettleCounters(const GoodsRun& run) {
    for (const auto& total : run.totals) {
        const auto carries = [&](const Run& other) { return other && other->totals.contains(total.first); };
        if (carries(_preparedRewards) || carries(_preparedSpending) || std::ranges::any_of(_running, carries) ||
            std::ranges::any_of(_charging, carries)) {
            continue;
        }
        // No icon of the kind is left to land, whether or not all did.
        _unlanded.erase(total.first);
        if (const auto counter = CounterOf(total.first)) counter->RefreshUI(true);
    }
}

void GoodsGetManager::FadeBackdrop(float from, float to, float seconds) {
    if (!_bgImage) return;
    // An older fade would otherwise go on setting the same alpha.
    Tween::KillAllOf(_bgImage);
    Tween::Alpha(_bgImage, from, to, seconds);
}

void GoodsGetManager::RefreshCover() {
    // The cover stays while one run still wants it, so a run's end cannot uncover another. Code
    // that changes these flags must call this afterwards.
    _blocker->SetActive(std::ranges::any_of(_running, &GoodsRun::wantsBlocker));
    if (_topUI) _topUI->SetBackdrop(std::ranges::any_of(_running, &GoodsRun::wantsBackdrop));
}

void GoodsGetManager::GoodsGetEnd(GoodsType type, int goodsValue) {
    if (const auto counter = CounterOf(type)) {
        if (const auto unlanded = _unlanded.find(type); unlanded != _unlanded.end()) {
            // Shares of 3, 3, 2 and 2 bring an expected 10 down to 7, 4, 2 and 0; it never goes
            // below 0.
            unlanded->second = std::max(unlanded->second - goodsValue, 0);
        }
        counter->StartGetAnimation();
        counter->Add(goodsValue, true);
    } else if (type == BonusBox) {
        if (const auto lobby = OpenLobby()) {
            lobby->CheckBonusBox();
            lobby->SyncSpineAnimation();
        }
        if (_topUI) _topUI->CheckBonusBox();
    }
    PlayGoodsCountSound();
}

// It lands on a counter that counted it already.
void GoodsGetManager::GoodsShownEnd(GoodsType type, int) {
    if (const auto counter = CounterOf(type)) counter->StartGetAnimation();
    PlayGoodsCountSound();
}

void GoodsGetManager::GoodsUseEnd(GoodsType type, int) {
    const auto counter = CounterOf(type);
    if (!counter) return;
    counter->StartUseAnimation();
    // The amount shown comes from the player's balance and not from the icon's share, which is why
    // the share is unused.
    ShowBalance(type);
}

// The player's amount, less what a reward's icons have still to bring to the counter.
void GoodsGetManager::ShowBalance(GoodsType type) {
    const auto counter = CounterOf(type);
    if (!counter) return;
    const auto unlanded = _unlanded.find(type);
    // A balance of 100 with 30 still to land shows 70.
    counter->ShowBalance(unlanded == _unlanded.end() ? 0 : unlanded->second);
}

void GoodsGetManager::PlayGoodsCountSound() {
    // Icons can land in quick succession, and the sound is not started again while the last one
    // runs. Started at 10 with a length of 0.4, it can start again at 10.4.
    if (Time::Now() < _countSoundEnd) return;
    _countSoundEnd = Time::Now() + _goodSoundLength;
    SoundManagerEntryExtension::Play(FXSound::GoodsCount);
}

Ref<GoodsCounter> GoodsGetManager::CounterOf(GoodsType type) const {
    return _topUI ? _topUI->CounterOf(type) : nullptr;
}

// Goods whose own place is not on this screen go where the gold keys go.
Vec3 GoodsGetManager::GoalOf(GoodsType type) const {
    // A counter wins over the other places. Finding one also means that `_topUI` is set.
    if (const auto counter = CounterOf(type)) return _topUI->RestingPosition(*counter);
    if (IsBox(type)) return GetBonusBoxPosition();
    if (const auto anchor = TowerPanelAnchor(type)) return anchor->Position();
    return (type == TicketBoost ? _ticketBoostGoalTr : _goldKeyGoalTr)->Position();
}

Vec3 GoodsGetManager::GetBonusBoxPosition() const {
    const auto lobby = OpenLobby();
    return (lobby && lobby->BonusBoxTr() ? lobby->BonusBoxTr() : _goldKeyGoalTr)->Position();
}

} // namespace KVRT
