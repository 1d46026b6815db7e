/*
 * Chooses a song's background theme, moves its gradient and skeleton through three steps and fills
 * the background with pooled drifting notes. Init clears what the last song left, waits for
 * ShowThema and may then ask for a tower's scenery. Skeleton and scenery arrive through callbacks,
 * possibly after SetStep has moved on, so both start from the shared _step. A layered theme piles
 * its animations onto rising tracks, counted by _track and _firstLayerTrack. Notes in use are
 * listed in _useNotes until GameEnd hands them back.
 */
#include "gamemode/display/in_game_thema_bg_manager.h"

#include <fmt/format.h>

#include "core/tasks/common_utility.h"
#include "core/view/gradient.h"
#include "data/queries/music_queries.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/scene/template.h"
#include "ui/util/global_value_utility.h"
#include "ui/util/spine_utility.h"

namespace KVRT::GameMode {
namespace {

using AnimationType = MusicThemaInfoCSVData::AnimationType;
using AnchorType = MusicThemaInfoCSVData::AnchorType;

constexpr std::string_view kNoLayer = "0";
constexpr float kBottomAnchorHeight = 640;
constexpr int kPoolGrowth = 5;

void Anchor(Node& node, Vec2 anchor, Vec2 position) {
    node.SetAnchors(anchor, anchor);
    node.SetAnchoredPosition(position);
}

} // namespace

// The look of a special-chance or preview play serves once.
int InGameThemaBGManager::ThemaIndexFor(int musicIndex, bool take) {
    const auto& play = DataManager::InGameInfo;
    // With take, the lent index is read and zeroed in one go, so the next play no longer finds it;
    // without, it is only looked at.
    const auto lent = [take](int& index) { return take ? std::exchange(index, 0) : index; };
    int global = DataManager::PlayerInfo.GlobalThemaIndex;
    // Zero means that nothing is lent, and a special chance goes before a preview. With take the
    // index is used up even if the song's own theme wins below: a song set to 7 ignores a lent 3,
    // but the 3 is gone.
    if (play.IsSpecialChance && GlobalValueUtility::gSpecialChanceThemaIndex != 0) {
        global = lent(GlobalValueUtility::gSpecialChanceThemaIndex);
    } else if (play.IsHighLightPlay && GlobalValueUtility::gPreviewThemaIndex != 0) {
        global = lent(GlobalValueUtility::gPreviewThemaIndex);
    }
    const auto* record = DataManager::PlayerInfo.MusicInfo.GetMusicInfo(musicIndex);
    return record && record->ThemaIndex > 0 ? record->ThemaIndex : global;
}

Routine InGameThemaBGManager::Init(int musicIndex) {
    // Old notes and scenery go before the first wait. A leftover _towerSpine would make SetStep
    // drive the previous tower and keep the theme's skeleton from moving on.
    GameEnd();
    if (_towerScenery) _towerScenery->Destroy();
    _towerScenery = {};
    _towerSpine = {};
    const int themaIndex = ThemaIndexFor(musicIndex, true);
    const auto* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!song) co_return;
    co_await ShowThema(themaIndex);
    if (_thema && _themaIndex == PlayerInfoData::kNoGlobalLook) RequestTowerScenery(song->Level);
}

Routine InGameThemaBGManager::ShowThema(int themaIndex) {
    _themaIndex = themaIndex;
    _track = _firstLayerTrack = _step = 0;
    _thema = MusicThemaInfoUtility::GetThemaData(_themaIndex);
    if (!_thema) co_return;

    // Cleared before the request, because an answer that came at once would otherwise be wiped out
    // and the wait below would never end.
    _isThemaAnswered = false;
    MusicThemaInfoUtility::Instance().GetIngameThema(_themaIndex, Bind(this, &InGameThemaBGManager::ShowSkeleton));
    co_await Wait::Until([this] { return _isThemaAnswered; });
    CommonUtility::SetActive(_stepObjects, false);
    if (const ColorKeys keys = KeysOf(0); !keys.empty()) SetGradient(keys);
}

void InGameThemaBGManager::ShowSkeleton(std::shared_ptr<SkeletonData> data) {
    // Set even when no skeleton came, or ShowThema would wait forever.
    _isThemaAnswered = true;
    if (!data) return;
    Node& node = _bgSpine->GetNode();
    if (AnchorType(_thema->anchorType) == AnchorType::Bottom) Anchor(node, {0.5f, 0}, {0, kBottomAnchorHeight});
    if (AnchorType(_thema->anchorType) == AnchorType::Center) Anchor(node, {0.5f, 0.5f}, {0, 0});
    node.SetActive(true);
    _bgSpine->SetData(std::move(data));
    PlayStep();
}

// Not waited for: the scenery comes within a frame or two, while the scene is still being set up, and a tower
// without one is a plain game.
void InGameThemaBGManager::RequestTowerScenery(int towerIndex) {
    const auto* tower = towerIndex > 0 ? TowerInfoUtility::GetTowerInfoData(towerIndex) : nullptr;
    if (!tower || tower->BG_PrefabName.empty() || !_towerParent) return;
    TowerInfoUtility::GetInGameTowerPrefab(towerIndex, Bind(this, &InGameThemaBGManager::ShowTowerScenery));
}

void InGameThemaBGManager::ShowTowerScenery(std::shared_ptr<Template> scenery) {
    if (_towerScenery) return;
    _towerScenery = scenery->Instantiate(_towerParent);
    _towerSpine = _towerScenery->GetInChildren<SkeletonGraphic>(Search::All);
    // Scenery without a skeleton of its own doesn't replace the theme's, which stays visible and
    // keeps following the steps.
    if (!_towerSpine) return;
    _bgSpine->GetNode().SetActive(false);
    PlayTowerStep();
}

void InGameThemaBGManager::PlayTowerStep() {
    SpineUtility::SetAnimation(_towerSpine, 0, std::to_string(_step + 1), true,
                               {.isBlend = true, .blendDuration = _mixTime});
}

void InGameThemaBGManager::SetStep(int step) {
    if (step < 0 || step >= kSteps) return;
    _step = step;
    if (_towerSpine) PlayTowerStep();
    if (!_thema) return;
    if (const ColorKeys keys = KeysOf(step); !keys.empty()) BlendGradient(keys);
    // A skeleton that hasn't arrived is skipped, as ShowSkeleton plays whatever step is reached by
    // then. One replaced by a tower's is hidden, so it is left alone.
    if (_bgSpine->Data() && !_towerSpine) PlayStep();
}

bool InGameThemaBGManager::IsLayered() const {
    return _thema && AnimationType(_thema->animationType) == AnimationType::Add;
}

void InGameThemaBGManager::PlayStep() {
    if (AnimationType(_thema->animationType) == AnimationType::Default) {
        SpineUtility::SetAnimation(_bgSpine, 0, std::to_string(_step + 1), true,
                                   {.isBlend = true, .blendDuration = _mixTime});
    } else if (IsLayered()) {
        // The opening step's layers stay for the whole song, so they are laid only once.
        const bool isOpening = _step == 0 && _firstLayerTrack == 0;
        if (_step > 0 || isOpening) AddLayers();
        // _track now points past the last one used. If the opening step has two layers, it fills
        // tracks 0 to 2 and _firstLayerTrack becomes 3; a second step with one layer then fills 3
        // and 4 and leaves _track at 5.
        ++_track;
        if (isOpening) _firstLayerTrack = _track;
    }
}

void InGameThemaBGManager::AddLayers() {
    const std::array layers{&_thema->AnimationPhase1, &_thema->AnimationPhase2, &_thema->AnimationPhase3};
    // The step's base animation takes the current track and its layers the ones above. Indexing
    // the three lists by _step relies on SetStep refusing anything outside 0 to 2.
    QueueOnTrack(std::to_string(_step + 1));
    for (const std::string& layer : *layers[_step]) {
        if (layer == kNoLayer) continue;
        ++_track;
        QueueOnTrack(fmt::format("{}_{}", _step + 1, layer));
    }
}

// By way of the empty animation, so that it fades in.
void InGameThemaBGManager::QueueOnTrack(const std::string& animation) {
    SpineUtility::SetAnimation(_bgSpine, _track, "Empty", true, {.isTrack = true});
    SpineUtility::AddAnimation(_bgSpine, _track, animation, true,
                               {.isBlend = true, .blendDuration = _mixTime, .isTrack = true});
}

void InGameThemaBGManager::ClearSpecialThemaAnimation() {
    if (!IsLayered() || !_bgSpine->Data()) return;
    for (int track = _firstLayerTrack; track <= _track; ++track) {
        SpineUtility::SetAnimation(_bgSpine, track, "Empty", true,
                                   {.isBlend = true, .blendDuration = _mixTime, .isTrack = true});
    }
    // Moving back to just above the opening layers lets the next step reuse the emptied tracks.
    _track = _firstLayerTrack;
}

// An empty result means the theme has no colours for this step; callers then leave the gradient as
// it is.
InGameThemaBGManager::ColorKeys InGameThemaBGManager::KeysOf(int step) const {
    const auto steps = _thema->StepColorInfos();
    ColorKeys keys;
    if (step >= std::ssize(steps)) return keys;
    for (const auto& key : steps[step].colorKeys) keys.push_back({key.color, key.time});
    return keys;
}

void InGameThemaBGManager::SetGradient(const ColorKeys& keys) {
    _gradient->EffectGradient.colorKeys = keys;
    _gradient->EffectGradient.alphaKeys = {{1, 0}, {1, 1}};
    _gradient->RefreshGradient();
}

void InGameThemaBGManager::BlendGradient(const ColorKeys& next) {
    ColorKeys from = next;
    const ColorGradient& current = _gradient->EffectGradient;
    // Colours are mixed key by key, so the current gradient is first recast onto the next one's
    // keys. With equal counts the colours carry over by position. Going from 2 keys to 3 at 0, 0.5
    // and 1, the middle one starts from the current colour at 0.5.
    const bool sameCount = current.colorKeys.size() == next.size();
    for (size_t i = 0; i < from.size(); ++i)
        from[i].color = sameCount ? current.colorKeys[i].color : current.Evaluate(next[i].time);
    // Puts the new number of keys in place before the tween writes to them by index. It overwrites
    // the gradient that current refers to, so from has to be filled by now.
    SetGradient(from);

    const auto blend = [from, next](GradientImage& gradient, float share) {
        for (size_t i = 0; i < next.size(); ++i)
            gradient.EffectGradient.colorKeys[i].color = Lerp(from[i].color, next[i].color, share);
        gradient.RefreshGradient();
    };
    // An older blend still running would write its own colours, by its own number of keys, over
    // these.
    _gradientTween.Kill();
    _gradientTween = Tween::Value(0, 1, _changeTime, Bind(_gradient, blend))
                         .OnComplete(Bind(this, &InGameThemaBGManager::SetGradient, next));
}

void InGameThemaBGManager::CreatePool(PhaseBGNote::Pool& pool, Ref<PhaseBGNote> original) {
    pool.InitializeCreateCount = _bgPhaseMaxCount;
    pool.ExpandCreateCount = kPoolGrowth;
    pool.OnTakeWrapper = [](PhaseBGNote::Pool::Wrapper handle) {
        handle.Value()->SetActive(true);
        handle.Value()->SetPoolWrapper(handle);
    };
    pool.OnRelease = [](Ref<PhaseBGNote> note) { note->SetActive(false); };
    pool.OnObjectDestroy = [](Ref<PhaseBGNote> note) {
        if (note) note->GetNode().Destroy();
    };
    pool.SetOnCreate(Bind(this, [original](InGameThemaBGManager& self) {
        const Ref<PhaseBGNote> note = CloneOf(*original, self._phaseParent);
        note->SetActive(false);
        note->SetRandomSprite();
        note->SetUp(self._phaseStart->Position(), self._phaseEnd->Position(), self._phaseControl);
        return note;
    }));
}

void InGameThemaBGManager::StartPhase(PhaseBGNote::Pool& pool, Ref<PhaseBGNote> original) {
    // With 20 notes per phase the list grows from 0 to 20 to 40, and a third start does nothing
    // until GameEnd empties it.
    if (std::ssize(_useNotes) >= 2 * _bgPhaseMaxCount) return;
    if (!pool.IsInitialized()) CreatePool(pool, original);
    for (int i = 0; i < _bgPhaseMaxCount; ++i) _useNotes.emplace_back(pool.Take().Value())->Play();
}

void InGameThemaBGManager::FadePrticle(bool fadeIn) {
    for (const auto& note : _useNotes) fadeIn ? note->FadeIn() : note->FadeOut();
}

void InGameThemaBGManager::GameEnd() {
    // The list is emptied before any note is released, so a second call finds nothing left to
    // release.
    for (const auto& note : std::exchange(_useNotes, {})) note->Release();
}

void InGameThemaBGManager::OnDestroy() {
    TowerNotePhase.Dispose();
    LastStarPhase.Dispose();
}

} // namespace KVRT::GameMode
