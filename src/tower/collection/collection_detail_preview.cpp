// The crafting panel's live previews: a note skin's tiles in turn, a theme's sky and layers, an object at rest.

#include <algorithm>

#include "core/view/gradient.h"
#include "data/queries/music_thema_info_utility.h"
#include "engine/canvas/image.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "tower/collection/collection_detail_ui.h"
#include "tower/collection/collection_list_scroll_controller.h"
#include "tower/model/tower_manager.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

using KVRTUtility::SpineUtility;
using AnimationType = MusicThemaInfoCSVData::AnimationType;

// Blend length for fading the tracks of the second and third phases to "Empty" when the cycle of
// an Add theme starts over; the phase changes themselves blend over _spineBlendTime instead.
constexpr float kLayerClearBlend = 0.25f;

} // namespace

// Needs _recipeData as well as _noteSkinData, so Init looks up both before calling it. The tiles
// stay in _useIconSprites for StartNoteSkinPreview; with no list controller or no sprites the
// image is simply left empty.
void CollectionDetailUI::NoteSkininit() {
    _dataIndex = _noteSkinData->Index;
    if (const auto list = CollectionListScrollController::Instance()) {
        _useIconSprites = list->GetSrpites(CollectionType::NoteSkin, _recipeData->SpriteIcon, 0);
    }
    _noteSkinImg->SetSprite(_useIconSprites.empty() ? nullptr : _useIconSprites.front());
}

// Cross-fades two stacked images over the tiles, one holding the even positions and the other the
// odd ones. With four tiles the first image shows 0, 2, 0 and the second 1, 3, 1, which reads as
// 0, 1, 2, 3. With three, the second image has only tile 1 and the run is 0, 1, 2, 1. A single
// tile has nothing to fade to and stays as NoteSkininit set it.
void CollectionDetailUI::StartNoteSkinPreview() {
    _previewSequence.Kill();
    const int count = int(_useIconSprites.size());
    if (count < 2) return;
    _noteSkinImg->SetSprite(_useIconSprites[0]);
    _noteSkinImg->SetAlpha(1);
    _noteSkinImgSecond->SetSprite(_useIconSprites[1]);
    _noteSkinImgSecond->SetAlpha(0);
    // The cursors are shared pointers because the callbacks outlive this call and must remember
    // their place from one loop to the next.
    auto cursorA = std::make_shared<int>(0), cursorB = std::make_shared<int>(1);
    const auto& sprites = _useIconSprites;
    // Runs when the first image has faded out completely, so its tile changes unseen. The index is
    // checked against the count taken at the start, so _useIconSprites must not shrink while the
    // sequence lives; Release kills the sequence before clearing the list.
    const auto advanceA = Bind(this, [cursorA, count](CollectionDetailUI& self) {
        *cursorA += 2;
        if (*cursorA >= count) *cursorA = 0;
        self._noteSkinImg->SetSprite(self._useIconSprites[std::size_t(*cursorA)]);
    });
    // The same for the odd tiles, wrapping to 1 instead of 0. It is appended after both fades of
    // the second half, when the second image is already invisible.
    const auto advanceB = Bind(this, [cursorB, count](CollectionDetailUI& self) {
        *cursorB += 2;
        if (*cursorB >= count) *cursorB = 1;
        self._noteSkinImgSecond->SetSprite(self._useIconSprites[std::size_t(*cursorB)]);
    });
    (void)sprites;
    _previewSequence = Tween::Sequence(this)
                           .AppendInterval(_waitTime)
                           .Append(Tween::Alpha(_noteSkinImg, 0, _fadeTime * 0.5f).OnComplete(advanceA))
                           .Join(Tween::Alpha(_noteSkinImgSecond, 1, _fadeTime / 3))
                           .AppendInterval(_waitTime)
                           .Append(Tween::Alpha(_noteSkinImgSecond, 0, _fadeTime * 0.5f))
                           .Join(Tween::Alpha(_noteSkinImg, 1, _fadeTime / 3))
                           .AppendCallback(advanceB)
                           .Loops(-1);
}

// Loads the theme's skeleton and starts its layered preview, or falls back to a still picture when
// there is no skeleton. It suspends twice, for the data and for the pictures, and the sheet may
// have changed in between.
Routine CollectionDetailUI::ThemaInit(bool isAnimation) {
    _dataIndex = _themaData->Index;
    // The outer optional says whether the loader has answered, the pointer inside whether it found
    // anything. Without the two levels a theme that has no skeleton would look like one still
    // loading, and the wait would never end. Sharing the slot keeps it alive if the callback comes
    // after this routine has been stopped.
    auto answer = std::make_shared<std::optional<std::shared_ptr<SkeletonData>>>();
    // Its pictures are never drawn here as they are.
    MusicThemaInfoUtility::Instance().GetIngameThema(
        _themaData->Index, [answer](std::shared_ptr<SkeletonData> data) { *answer = std::move(data); }, false);
    co_await Wait::Until([answer] { return answer->has_value(); });
    const std::shared_ptr<SkeletonData> data = **answer;
    if (!data) {
        if (_previewBtnObj) _previewBtnObj->SetActive(false);
        _themaSpine->SetActive(false);
        _bgGradient->SetActive(false);
        if (const auto list = CollectionListScrollController::Instance()) {
            _useIconSprites = list->GetSrpites(CollectionType::Thema, _themaData->FileName, 0);
        }
        _defaultImg->SetSprite(_useIconSprites.empty() ? nullptr : _useIconSprites.front());
        _defaultImg->SetActive(true);
        co_return;
    }
    _bgGradient->SetActive(true);
    _themaSpine->SetActive(true);
    // Without animation the stage is switched on but gets no skeleton data and no first step.
    if (!isAnimation) co_return;
    // The songs' atlas is drawn here at a third of its size: the preview takes a smaller copy, made on another thread
    // before its first frame, and the songs' pictures go back to their files once those being made are made.
    const auto shown = SkeletonData::ShownAt(data, kThemeStageScale);
    auto pictures = shown->Pictures();
    for (const auto& picture : pictures) picture->DecodeAhead();
    // The full-size pictures join the set only to be waited for, not to be decoded: the test below
    // passes a picture whose decoding has not begun, so only those already in progress hold the
    // preview up.
    pictures.merge(data->Pictures());
    co_await Wait::Until([pictures] {
        return std::ranges::all_of(
            pictures, [](const auto& picture) { return !picture->IsDecodeBegun() || picture->IsDecoded(); });
    });
    // Release clears _themaData, so a sheet closed during the wait stops here before a skeleton is
    // put on a stage that was just emptied.
    if (_themaData == nullptr || _dataIndex != _themaData->Index) co_return;
    MusicThemaInfoUtility::Instance().KeepPicturesAsFiles();
    // Add themes stack their layers on tracks from 100 upwards. The 0 in _ignoreLastIndex tells
    // SetStep that the first phase has not been laid down yet, so both must be reset before the
    // first SetStep.
    _spineTranckIndex = 100;
    _themaSpine->SetData(shown);
    _ignoreLastIndex = 0;
    SpineUtility::StopAnimations(_themaSpine);
    SpineUtility::ClearTrack(_themaSpine);
    SetStep(0, false);
}

// Shows one of three phases, 0 to 2, and arranges the call for the next, so one call from
// ThemaInit keeps the preview cycling. Once Release has cleared the theme, a late call does
// nothing. isBgDuration chooses between blending the sky and setting it at once.
void CollectionDetailUI::SetStep(int step, bool isBgDuration) {
    if (step > 2 || !_themaData) return;
    _currentStep = step;

    const auto steps = _themaData->StepColorInfos();
    if (std::size_t(step) < steps.size()) {
        ColorGradient& gradient = _bgGradient->EffectGradient;
        const auto& keys = steps[std::size_t(step)].colorKeys;
        // Both lists start as copies of the current keys, so the gradient itself stays untouched
        // while it is sampled below.
        std::vector<ColorGradient::ColorKey> from = gradient.colorKeys, next = gradient.colorKeys;
        for (std::size_t i = 0; i < next.size() && i < keys.size(); ++i) {
            next[i] = {keys[i].color, keys[i].time};
            // The starting colour is what the present sky shows at the new key's position. If a
            // key moves from 0.3 to 0.5, the blend starts from the colour now seen at 0.5, so the
            // sky does not jump when the key times change.
            from[i].color = gradient.Evaluate(keys[i].time);
            from[i].time = keys[i].time;
        }
        if (next.size() < keys.size()) {
            for (std::size_t i = next.size(); i < keys.size(); ++i) next.push_back({keys[i].color, keys[i].time});
            // When the new sky has more keys than the current one, both ends become equal and it
            // appears without a blend.
            from = next;
        }
        const auto apply = [from, next](CollectionDetailUI& self, float t) {
            auto keys = next;
            for (std::size_t i = 0; i < keys.size() && i < from.size(); ++i) {
                keys[i].color = from[i].color + (next[i].color - from[i].color) * t;
            }
            self._bgGradient->EffectGradient.colorKeys = keys;
            self._bgGradient->EffectGradient.alphaKeys = {{1, 0}, {1, 1}};
            self._bgGradient->RefreshGradient();
        };
        // An unfinished blend would go on writing its own keys over the new ones.
        _chageTween.Kill();
        if (isBgDuration) {
            _chageTween = Tween::Value(0, 1, _changeTime, Bind(this, apply));
        } else {
            apply(*this, 1.f);
        }
    }

    // Animations are numbered from 1, so step 0 plays "1". The same number is also the next step,
    // with 3 going back to 0.
    const int animationIndex = step + 1;
    const auto type = AnimationType(_themaData->animationType);
    const KVRTUtility::AnimationOptions blend{.isBlend = true, .blendDuration = _spineBlendTime, .isTrack = true};
    if (type == AnimationType::Default) {
        SpineUtility::SetAnimation(_themaSpine, 0, std::to_string(animationIndex), true,
                                   {.isBlend = true,
                                    .blendDuration = _spineBlendTime,
                                    .complete = Bind(this, [animationIndex](CollectionDetailUI& self) {
                                        self.SetStep(animationIndex == 3 ? 0 : animationIndex, true);
                                    })});
        return;
    }
    if (type != AnimationType::Add) return;
    // The first phase is laid down once and stays under the others. On later rounds step 0 changes
    // only the sky and waits, because _ignoreLastIndex is then no longer 0.
    if (step != 0 || _ignoreLastIndex == 0) {
        const auto& layers = step == 2   ? _themaData->AnimationPhase3
                             : step == 1 ? _themaData->AnimationPhase2
                                         : _themaData->AnimationPhase1;
        SpineUtility::SetAnimation(_themaSpine, _spineTranckIndex, "Empty", false, blend);
        SpineUtility::AddAnimation(_themaSpine, _spineTranckIndex, std::to_string(animationIndex), true, blend);
        for (const std::string& layer : layers) {
            // "0" and an empty name both mean no layer and take up no track.
            if (layer == "0" || layer.empty()) continue;
            ++_spineTranckIndex;
            SpineUtility::SetAnimation(_themaSpine, _spineTranckIndex, "Empty", false, blend);
            SpineUtility::AddAnimation(_themaSpine, _spineTranckIndex, fmt::format("{0}_{1}", animationIndex, layer),
                                       true, blend);
        }
        // Marks the first track above the first phase. With two layers that phase holds tracks 100
        // to 102 and the mark is 103. If the second phase then has one layer and the third none,
        // they take 103 to 104 and 105; at the end of the cycle 103 to 106 are faded out and 100
        // to 102 play on.
        if (step == 0) _ignoreLastIndex = _spineTranckIndex + 1;
    }
    Invoke(Bind(this,
                [animationIndex](CollectionDetailUI& self) {
                    int next = animationIndex;
                    if (animationIndex == 3) {
                        for (int track = self._ignoreLastIndex; track <= self._spineTranckIndex; ++track) {
                            SpineUtility::SetAnimation(
                                self._themaSpine, track, "Empty", false,
                                {.isBlend = true, .blendDuration = kLayerClearBlend, .isTrack = true});
                        }
                        self._spineTranckIndex = self._ignoreLastIndex;
                        next = 0;
                    }
                    self.SetStep(next, true);
                }),
           _themaWaitTime);
    // Moves to a free track, so the next phase is added above this one instead of replacing its
    // last layer.
    ++_spineTranckIndex;
}

// The caller has already made sure that _specialObjectData is set. Without a skeleton the object's
// node stays hidden, as Release left it.
void CollectionDetailUI::SpecialObjectInit() {
    const auto* row = _specialObjectData;
    const auto data = TowerManager::Instance().GetInteriorSpine(row->TowerIndex, row->InteriorIndex,
                                                                TowerInteriorType(row->TowerInteriarType));
    if (!data) return;
    _speicalObjSpine->SetData(data);
    SpineUtility::SetAnimation(_speicalObjSpine, 0, "Idle", true);
    _speicalObj->SetActive(true);
}

} // namespace KVRT
