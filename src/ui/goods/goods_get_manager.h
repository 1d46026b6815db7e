#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/app/singletons.h"
#include "core/pool/object_pool.h"
#include "engine/canvas/pointer_event.h"
#include "ui/goods/goods_callbacks.h"

namespace engine {
class Canvas;
class Image;
} // namespace engine

namespace KVRT {

class CommonTopUIPopup;
class GoodsCounter;
class GoodsGetBase;
class RewardPanel;
struct GoodsRun;

// Flies icons to the top bar for a reward, and away from it for a spending. It moves only what the counters show, never
// the player's state: a reward's icons raise them as they land, while a spending's leave counters that already show
// the balance. A run is one or more `Set...` calls and then the matching `Start...` call:
//
//     goods->SetGoodsGetAnimation(GoodsType::Gold, from, 45, true, true, true);
//     goods->StartGoodsGetAnimation(0, [gold] { Grant(gold); });
//
// Runs may overlap and outlast their scene. `complete` is called exactly once; one that grants or charges should not
// be bound to a screen, or it dies with it.
class GoodsGetManager : public DontDestroyOnLoadObject<GoodsGetManager>, public IPointerClickHandler {
public:
    using IconPool = ObjectPool<Ref<GoodsGetBase>>;

    void Init();

    // `useBG` shows the amounts on a panel first, `isAlpha` dims the screen behind it, `isRandom` scatters the icons.
    // Boxes fly at once. With `isShown` the counter holds the goods already, and the icons only land on it.
    void SetGoodsGetAnimation(GoodsType type, Vec3 startPos, int getValue, bool useBG, bool isRandom, bool isAlpha,
                              bool isShown = false);
    // With `tapLands`, as for a spending below; the tap also ends the panel, and `closeDelay` is not waited.
    void StartGoodsGetAnimation(float closeDelay = 0, Action<> complete = {}, bool tapLands = false);
    // For a screen that goes before starting what it set: nothing flies, and the counters show what the player has.
    // `granted` names the goods that it may have granted before it set their flight.
    void DropGoodsGetAnimation(std::span<const GoodsType> granted = {});

    // For gold, tickets, rubies and clocks. `isSimple` sends the whole value as one icon.
    void SetGoodsUseAnimation(GoodsType type, GoodsUseType useType, Vec2 startPos, Vec2 endPos, int useValue,
                              bool useBG, bool isRandom, bool isSimple, GoodsGetStartCallBack StartCallBack = {},
                              GoodsUseEndCallBack EndCallBack = {}, bool isAlpha = false);
    // With `tapLands`, a tap while the icons fly lands them at once and, once the run is over, goes on to what it was
    // meant for: the player's state has changed already, and the flight only shows it.
    void StartGoodsUseAnimation(float closeDelay = 0, Action<> complete = {}, bool tapLands = false);

    // Whether a run has started and not yet ended.
    bool IsFlying() const { return !_running.empty(); }
    // What the icons of rewards set or flying have still to bring to the counter of `type`.
    int StillToLand(GoodsType type) const {
        const auto unlanded = _unlanded.find(type);
        return unlanded == _unlanded.end() ? 0 : unlanded->second;
    }

    // An icon has arrived.
    void GoodsGetEnd(GoodsType type, int goodsValue);
    void GoodsShownEnd(GoodsType type, int goodsValue);
    void GoodsUseEnd(GoodsType type, int goodsValue);
    void PlayGoodsCountSound();

    // The lobby's bonus-box icon; outside the lobby, the gold key's goal.
    Vec3 GetBonusBoxPosition() const;
    Vec3 GetMaterialBoxPosition() const { return GetBonusBoxPosition(); }

    // The pool that serves a kind, made now if its turn has not come yet; null for a kind without icons.
    IconPool* PoolOf(GoodsType type);
    IconPool* GoldPointPool() { return PoolOf(GoodsType::Gold); }
    IconPool* RubyPointPool() { return PoolOf(GoodsType::Ruby); }
    IconPool* TicketPointPool() { return PoolOf(GoodsType::Ticket); }
    IconPool* BonusBoxPointPool() { return PoolOf(GoodsType::BonusBox); }
    IconPool* ClockPointPool() { return PoolOf(GoodsType::Clock); }
    IconPool* MaterialBoxPointPool() { return PoolOf(GoodsType::MaterialBox); }
    IconPool* MaterialPointPool() { return PoolOf(GoodsType::Material_1); }
    IconPool* RecipeIconPool() { return PoolOf(GoodsType::RecipeThema); }
    IconPool* GoldKeyIconPool() { return PoolOf(GoodsType::GoldKey); }
    IconPool* TicketBoostIconPool() { return PoolOf(GoodsType::TicketBoost); }
    IconPool* SuperRecoveryIconPool() { return PoolOf(GoodsType::SuperRecoveryPotion); }
    IconPool* BombRemoveIconPool() { return PoolOf(GoodsType::BombRemovalItem); }
    IconPool* SlowDwonIconPool() { return PoolOf(GoodsType::SlowdownItem); }
    IconPool* EnduranceIconPool() { return PoolOf(GoodsType::EnduranceItem); }
    IconPool* PianoMusicIconPool() { return PoolOf(GoodsType::PianoMusic); }
    IconPool* GuitarMusicIconPool() { return PoolOf(GoodsType::GuitarMusic); }
    IconPool* GoldenTicketPool() { return PoolOf(GoodsType::GoldenTicket); }

    // One pool a frame, so that start-up does not stall.
    Routine CreateAllGoodsPools();
    Routine CreateGoldPointPool() { return CreatePool(GoodsType::Gold); }
    Routine CreateRubyPointPool() { return CreatePool(GoodsType::Ruby); }
    Routine CreateTicketPointPool() { return CreatePool(GoodsType::Ticket); }
    Routine CreateBonusBoxPool() { return CreatePool(GoodsType::BonusBox); }
    Routine CreateClockPointPool() { return CreatePool(GoodsType::Clock); }
    Routine CreateMaterialBoxPool() { return CreatePool(GoodsType::MaterialBox); }
    Routine CreateMaterialPointPool() { return CreatePool(GoodsType::Material_1); }
    Routine CreateRecipeIconPool() { return CreatePool(GoodsType::RecipeThema); }
    Routine CreateGoldKeyIconPool() { return CreatePool(GoodsType::GoldKey); }
    Routine CreateTicketBoostIconPool() { return CreatePool(GoodsType::TicketBoost); }
    Routine CreateSuperRecoveryIconPool() { return CreatePool(GoodsType::SuperRecoveryPotion); }
    Routine CreateBombRemoveIconPool() { return CreatePool(GoodsType::BombRemovalItem); }
    Routine CreateSlowDownIconPool() { return CreatePool(GoodsType::SlowdownItem); }
    Routine CreateEnduranceIconPool() { return CreatePool(GoodsType::EnduranceItem); }
    Routine CreatePianoMusicIconPool() { return CreatePool(GoodsType::PianoMusic); }
    Routine CreateGuitarMusicIconPool() { return CreatePool(GoodsType::GuitarMusic); }
    Routine CreateGoldenTicketIconPool() { return CreatePool(GoodsType::GoldenTicket); }
    void DisposeAll();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { DisposeAll(); }
    // A tap on the blocker.
    void OnPointerClick(PointerEvent& event) override;

    int _maxValue = 20;        // the most icons of one call
    float _weightValue = 0.1f; // seconds between two reward icons
    int _extendCreateCount = 2;
    int _goldKeyIconCount = 10;
    float _rewardInfoFadeTime = 1;
    float _resultWaitingTime = 1;
    float _bgAlphaMaxValue = 0;

    std::vector<Ref<Canvas>> _canvas;
    Ref<Node> _blocker;
    Ref<Node> _bezierTransform, _goldKeyGoalTr, _ticketBoostGoalTr;
    Ref<RewardPanel> _rewardPanel;
    // Hidden originals, by the first kind of each pool. The copies go beside them.
    std::map<GoodsType, Ref<GoodsGetBase>> _iconPrefabs;

private:
    using Run = std::shared_ptr<GoodsRun>;

    Routine CreatePool(GoodsType type);
    int InitialIconCount(GoodsType type) const;
    Ref<GoodsGetBase> CreateIcon(GoodsType type);
    GoodsGetBase& TakeIcon(GoodsType type, int share);
    Vec3 GoalOf(GoodsType type) const;
    Ref<GoodsCounter> CounterOf(GoodsType type) const;

    static GoodsRun& Prepare(Run& run, bool useBG, bool isAlpha);
    Run Begin(Run& prepared);
    Routine PlayRewards(Run run, float closeDelay, Action<> complete);
    Routine PresentTotals(Run run);
    Routine PlaySpending(Run run, float closeDelay, Action<> complete);
    void Launch(const Run& run);
    static void Hurry(GoodsRun& run);
    Routine ActionEndCheck(Run run, float seconds, float closeDelay, Action<> complete);
    void FadeBackdrop(float from, float to, float seconds);
    void RefreshCover();
    void SettleCounters(const GoodsRun& run);
    void ShowBalance(GoodsType type);

    struct HeldTap {
        Run run;
        int pointerId = 0;
        Vec2 position{0};
    };
    std::optional<HeldTap> _heldTap; // waits for its run to end

    Ref<CommonTopUIPopup> _topUI;
    Ref<Image> _bgImage; // the top bar's
    std::map<GoodsType, IconPool> _pools;
    Run _preparedRewards, _preparedSpending;
    std::vector<Run> _running;
    std::vector<Run> _charging;         // spendings whose screen may still charge
    Run _panelRun;                      // whose amounts the panel shows
    std::map<GoodsType, int> _unlanded; // of rewards, by kind: what their icons have still to add to the counters
    double _countSoundEnd = 0;
    float _goodSoundLength = 0.1f;

    WIRED(_canvas, _blocker, _bezierTransform, _goldKeyGoalTr, _ticketBoostGoalTr, _rewardPanel)
};

} // namespace KVRT
