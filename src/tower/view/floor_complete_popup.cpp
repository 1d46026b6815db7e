/*
 * Plays one short spine animation between an opening and a closing tween, then reports back. Open
 * prepares the spine while it is hidden, and the end of the opening tween calls Play, which shows
 * it and starts AutoClose. That waits for the length Init measured and calls Close, whose own
 * tween hides the popup and then runs the caller's completion. Init has to come before Play,
 * because it sets the duration and the skin.
 */
#include "tower/view/floor_complete_popup.h"

#include "data/queries/tower_queries.h"
#include "engine/canvas/image.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/sound/sound_manager.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

using KVRTUtility::SpineUtility;

constexpr const char* NameOf(FloorPopType type) {
    return type == FloorPopType::Complete ? "Complete" : "Open";
}

} // namespace

void FloorCompletePopup::Open(int nextTowerIdx, FloorPopType type, Action<> complete) {
    AddPopUpIInterface();
    Init(nextTowerIdx, type);
    GetNode().SetActive(true);
    _complete = std::move(complete);
    TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                          Bind(this, [type](FloorCompletePopup& self) { self.Play(type); }));
}

void FloorCompletePopup::Init(int nextTowerIdx, FloorPopType type) {
    // Without a spine the duration keeps its last value, zero at first, so the popup then closes
    // as soon as it has opened.
    if (!_completeSpine) return;
    _completeSpine->GetNode().SetActive(false);
    const std::string skin = TowerInfoUtility::GetSpineName(nextTowerIdx);
    _completeSpine->Reset();
    _duration = SpineUtility::GetAnimationTime(_completeSpine, NameOf(type));
    // A tower whose skin is not in the skeleton keeps the look that Reset left.
    if (_completeSpine->Data() && _completeSpine->Data()->FindSkin(skin))
        SpineUtility::SetAnimationSkin(_completeSpine, skin);
}

void FloorCompletePopup::Play(FloorPopType type) {
    if (_completeSpine) {
        _completeSpine->GetNode().SetActive(true);
        if (type == FloorPopType::Open) {
            SoundManager::Instance().Play(FXSound::FloorOpen);
            SpineUtility::SetAnimation(_completeSpine, 0, "Open", false);
        } else {
            SpineUtility::SetAnimation(_completeSpine, 0, "Complete", false,
                                       {.spineEvent = [](const SkeletonEvent& cue) {
                                           // The skeleton times the sound: only its "Sound" event
                                           // with value 1 plays it, so an animation without that
                                           // cue stays silent.
                                           if (cue.name == "Sound" && cue.value == 1) {
                                               SoundManager::Instance().Play(FXSound::CompleteTower);
                                           }
                                       }});
        }
    }
    StartTask(AutoClose());
}

Routine FloorCompletePopup::AutoClose() {
    co_await Wait::Seconds(_duration);
    Close();
}

void FloorCompletePopup::Close() {
    RemovePopUpIInterface();
    TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                           Bind(this, [](FloorCompletePopup& self) {
                                               self.GetNode().SetActive(false);
                                               // Taken out of the member before it is called, so it
                                               // runs once, and a completion that opens this popup
                                               // again can store a new one without losing it.
                                               if (auto complete = std::exchange(self._complete, {})) complete();
                                           }));
}

void FloorCompletePopup::ClosePopUp(bool isUnconditional) {
    if (_isValidClose) Close();
}

} // namespace KVRT
