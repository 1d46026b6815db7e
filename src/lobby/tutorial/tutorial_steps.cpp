// What happens inside a phase: the dialogs, the highlighted copies, the arrow and the taps.
#include <optional>

#include "core/assets/addressable_loader.h"
#include "core/sound/fx_sound.h"
#include "core/tasks/wait_second.h"
#include "data/queries/language_utility.h"
#include "data/state/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/boxes/bonus_box_open_popup_ui.h"
#include "tower/collection/collection_item_ui.h"
#include "tower/panel/tower_dash_board_item.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/object_copy.h"
#include "tower/view/tower_interior_item.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using UI::CommonButton;

constexpr int kOpeningPhase = 1, kMenuStep = 7, kSettleStep = 13;
constexpr float kBgFade = 0.1f, kFrameTime = 0.1f, kMoveTime = 0.2f, kIconPulse = 0.5f, kIconScale = 1.15f;
constexpr float kTapBlock = 0.25f, kOptionsWait = 0.2f, kResultWait = 0.4f, kSettleWait = 0.25f;
constexpr float kSettleLimit = 2;
constexpr float kGrowRatio = 1.3f, kGrowPerRatio = 16.6f;
constexpr float kFirstArrowSound = 0.5f, kArrowSoundPeriod = 1;
// How far the arrow's bounce carries it, in its own units; and how much worse a part off the screen is than a part
// over words.
constexpr float kArrowBounce = 18, kOffScreenWeight = 4;
constexpr int kFollowFrames = 60;
// How far the dialog keeps from the screen's edges, and the steps in which its places are tried.
constexpr float kDialogMargin = 30, kDialogSweep = 8;
// A picture larger than this share of the screen is a background.
constexpr float kPictureShare = 0.15f;
constexpr auto kDashBoardButton = "DashBoardBtn";
// The box that the box-opening popup shows, which opens by itself once its lid's animation ends.
constexpr auto kBoxToOpen = "OpenBox";

bool OpensOptions(int phase) {
    return phase == 7 || phase == 8;
}

bool WaitsForResult(int phase) {
    return phase == 3 || phase == 10 || phase == 11;
}

void StopEffectChannel() {
    if (const auto channel = SoundManager::Instance().EffectSound()) channel->Stop();
}

// A copy keeps its button's switch: a copy of a button switched off could never be pressed.
bool CanBePressed(const Node& node) {
    Ref<const CommonButton> button = node.Get<CommonButton>();
    if (!button) button = node.GetInChildren<CommonButton>();
    return !button || button->Interactable();
}

// Whether the name is a shown button that the game has switched off (a mission drawn afresh, say).
bool IsSwitchedOff(const std::string& name) {
    return std::ranges::any_of(FindTagged(TutorialManager::kTag), [&](const Ref<Node>& node) {
        return node->Name() == name && node->IsActiveSelf() && !CanBePressed(*node);
    });
}

// Whether every named object is there, still and can be pressed.
bool AllSettled(const std::vector<std::string>& names) {
    const auto tagged = FindTagged(TutorialManager::kTag);
    return std::ranges::all_of(names, [&](const std::string& name) {
        return std::ranges::any_of(tagged, [&](const Ref<Node>& node) {
            return node->Name() == name && IsSettled(*node) && CanBePressed(*node);
        });
    });
}

// A step copies the first match of its name; a second one means the player may be shown the wrong button.
void WarnIfAmbiguous(int step, const std::string& name, size_t matches) {
    if (matches > 1) {
        Log::Error("Tutorial step {}: {} things shown are named {} and tagged {}", step, matches, name,
                   TutorialManager::kTag);
    }
}

bool IsCopy(const TutorialDataCSVData& step) {
    const auto type = TutorialEventType(step.EventType);
    return type == TutorialEventType::ObjectCopy || type == TutorialEventType::SpineCopy;
}

// A step with nothing to point at that leaves the screen bright talks about what the screen shows.
bool ShowsTheScreen(const TutorialDataCSVData& step) {
    return !IsCopy(step) && !step.BG;
}

// On the screen, the panel that draws the node with a place of its own in the drawing order, such as the tower's
// sheet; the whole screen for what a layer over the whole screen draws.
Rect PanelDrawing(const Node& node) {
    for (Ref<Canvas> canvas = node.GetInParents<Canvas>(); canvas;) {
        if (canvas->OverridesSorting() && !canvas->IsOutermost()) return ScreenRectOf(canvas->GetNode());
        const Ref<Node> above = canvas->GetNode().Parent();
        canvas = above ? above->GetInParents<Canvas>() : Ref<Canvas>();
    }
    return {0, 0, float(Screen::Width()), float(Screen::Height())};
}

// A step that points at the box to tap it open, once no box is shut: it opened by itself, before or after the step
// came. A tap on it now would open nothing.
bool IsOutrun(const TutorialDataCSVData& step) {
    if (!IsCopy(step) || std::ranges::find(step.ObjectName, kBoxToOpen) == step.ObjectName.end()) return false;
    const auto bar = CommonTopUIPopup::Instance();
    const auto popup = bar ? bar->BonusBoxPopInstance() : Ref<BonusBoxOpenPopupUI>();
    return !popup || !popup->IsBoxShut();
}

template <class T>
T& At(std::vector<T>& list, int index) {
    return list.at(size_t(std::clamp(index, 0, int(list.size()) - 1)));
}

} // namespace

void TutorialManager::Init() {
    _dialogComplete = {};
    _isStepBack = false;
    _steppedBackFrom = -1;
    _isTyping = false;
    _typingTween.Kill();
    _msgBoxImg->GetNode().SetSize(_defaultSize);
    ClearStepMarks();
    if (_loadObj) _loadObj->Destroy();
    _loadObj = {};
    _isSameLoad = false;
    for (const auto& narrator : _narrotrs) narrator->SetActive(false);
}

Routine TutorialManager::RunSteps(std::vector<TutorialDataCSVData> steps) {
    for (size_t n = 0; n < steps.size(); n = std::exchange(_isStepBack, false) ? n - 1 : n + 1) {
        StopArrowSound();
        _curData = steps[n];
        _stepBefore = n > 0 ? steps[n - 1] : TutorialDataCSVData{};
        const auto type = TutorialEventType(_curData.EventType);
        if (type == TutorialEventType::None && _isSkipText) {
            _isNext = false;
            CompleteTutorial();
            if (_curData.End) co_return;
            continue;
        }
        _isNext = _isSkipText = false;
        if (_curData.Save) DataManager::PlayerInfo.TutorialInfo.SetTutorialInfo(_curPhaseData.Index, true);

        _isTap = type != TutorialEventType::ObjectCopy && type != TutorialEventType::SpineCopy;
        _tapObject->SetActive(_isTap);
        Tween::Alpha(_bgImage, BgAlphaOf(_curData), kBgFade);
        WaitForTapArea();

        if (type == TutorialEventType::ObjectLoad) {
            LoadObject(_curData, Bind(this, [](TutorialManager& self) {
                           self._dialogProcess = self.StartTask(self.TutorialDialog(
                               NarratorPosType(self._curData.NarratorPostion), NarratorType(self._curData.Narrator),
                               self._curData.Description, {}));
                       }));
            // An empty name is no template, so it never counts as the same one.
            const auto firstName = [](const TutorialDataCSVData& row) {
                return row.ObjectName.empty() ? std::string() : row.ObjectName.front();
            };
            _isSameLoad =
                n + 1 < steps.size() && !firstName(_curData).empty() && firstName(_curData) == firstName(steps[n + 1]);
        } else {
            _dialogProcess =
                StartTask(TutorialDialog(NarratorPosType(_curData.NarratorPostion), NarratorType(_curData.Narrator),
                                         _curData.Description, Bind(this, [type](TutorialManager& self) {
                                             self.SetTouchEnabled(true, 0);
                                             if (type != TutorialEventType::DestoryTower) {
                                                 self._eventProcess =
                                                     self.StartTask(self.TutorialEvent(self._curData, {}));
                                             }
                                         })));
        }
        co_await Wait::Until([this] { return _isNext || IsOutrun(_curData); });
        if (!_isNext) {
            PassOutrunStep();
            co_await Wait::Until([this] { return _isNext; });
        }
        if (_curData.End && !_isStepBack) co_return;
    }
    // A phase whose steps run out without an end would hold the player for ever.
    if (!steps.empty()) Log::Warning("Tutorial phase {} has no end step", _curPhaseData.Index);
    _endProcess.Stop();
    _endProcess = StartTask(EndTutorial());
}

// What the step asked for has happened without the player: it goes on as their press would, with its words, its
// copies and its arrow gone at once, though its dialog may still be coming in.
void TutorialManager::PassOutrunStep() {
    Log::Info("Tutorial step {}: what it points at was done without a press", _curData.Index);
    _dialogProcess.Stop();
    _eventProcess.Stop();
    _typingTween.Kill();
    _moveTween.Kill();
    _frameTween.Kill();
    _dialogComplete = {};
    if (std::exchange(_isTyping, false)) StopEffectChannel();
    CompleteTutorial();
}

void TutorialManager::WaitForTapArea() {
    _iconTween.Kill();
    _tapIcon->SetScale(1);
    _tapIcon->SetActive(_isTap);
    if (_isTap) {
        _iconTween = Tween::Scale(_tapIcon, kIconScale, kIconPulse).Ease(Ease::OutQuad).Loops(-1, LoopType::Yoyo);
    }
}

Routine TutorialManager::TutorialDialog(NarratorPosType position, NarratorType narrator, std::string desc,
                                        Action<> complete) {
    co_await Wait::Frame();
    SoundManager::Instance().Play(FXSound::FTUEDialogPopup);
    _dialogComplete = std::move(complete);
    _curNarratorType = narrator;
    const bool skippable = TutorialEventType(_curData.EventType) == TutorialEventType::None;
    for (size_t i = 0; i < _narrotrs.size(); ++i) {
        _narrotrs[i]->SetActive(int(i) == int(narrator));
        if (i < _narratorSkipButtons.size()) _narratorSkipButtons[i]->SetActive(skippable);
    }

    ShapeDialog(false, _defaultSize.x);
    _frameTween.Kill();
    _frameTween = Tween::Size(_msgBoxImg->GetNode(), _defaultSize, kFrameTime);
    _moveTween.Kill();
    _moveTween = Tween::MoveAnchored(_descRt, At(_descPosArr, int(position)), kMoveTime)
                     .OnComplete(Bind(this, [](TutorialManager& self) {
                         // A step that leaves the screen bright to talk about it waits for it to come to rest: the
                         // dialog appears where it hides the least of it. Over a dark one it keeps its place.
                         if (ShowsTheScreen(self._curData)) {
                             self._placeProcess = self.StartTask(self.PlaceOnceStill());
                         } else {
                             self._descRt->SetActive(true);
                         }
                     }));

    _descText = LanguageUtility::GetDescription(desc);
    _descTxt->SetBalancedAs(_descText);
    _descTxt->SetText("");
    _isTyping = true;
    if (narrator == NarratorType::Guitar) SoundManager::Instance().Play(FXSound::TutorialSpeak_Guitar);
    if (narrator == NarratorType::Piano) SoundManager::Instance().Play(FXSound::TutorialSpeak_Piano);
    _typingTween = Tween::TypeText(_descTxt, _descText, _descDuration)
                       .Ease(Ease::OutQuad)
                       .OnUpdate(Bind(this, &TutorialManager::OnTypingUpdate))
                       .OnComplete(Bind(this, &TutorialManager::FinishTyping));
}

void TutorialManager::OnTypingUpdate() {
    if (_defaultTextHeight <= 0) return;
    const float ratio = _descTxt->PreferredHeight() / _defaultTextHeight;
    if (ratio < kGrowRatio) return;
    _frameTween.Kill();
    _frameTween =
        Tween::Size(_msgBoxImg->GetNode(), {_dialogWidth, _defaultImgHeight + ratio * kGrowPerRatio}, kFrameTime);
}

void TutorialManager::FinishTyping() {
    _typingTween.Kill();
    _descTxt->SetText(_descText);
    OnTypingUpdate();
    _isTyping = false;
    StopEffectChannel();
    if (auto complete = std::exchange(_dialogComplete, {})) complete();
}

Routine TutorialManager::TutorialEvent(TutorialDataCSVData data, Action<> complete) {
    switch (TutorialEventType(data.EventType)) {
        case TutorialEventType::ObjectCopy: co_await CopyObjects(std::move(data)); break;
        case TutorialEventType::ObjectLoad: LoadObject(data, std::move(complete)); break;
        case TutorialEventType::SpineCopy: CopySpine(data); break;
        default: break; // arrows come with copies; a tower view changes when its step completes
    }
}

Routine TutorialManager::CopyObjects(TutorialDataCSVData data) {
    const int phase = _curPhaseData.Index;
    if (OpensOptions(phase)) {
        if (const auto lobby = LobbyScene::Current()) lobby->OnOpenOptionPop();
        co_await WaitSecond::Get(kOptionsWait);
    }
    if (WaitsForResult(phase)) co_await WaitSecond::Get(kResultWait);
    if (data.Index == kSettleStep) co_await WaitSecond::Get(kSettleWait);
    // A copy of a button that is still sliding in would stand beside it.
    const auto settle = [names = data.ObjectName] {
        const double deadline = Time::Now() + kSettleLimit;
        return Wait::Until([names, deadline] { return Time::Now() >= deadline || AllSettled(names); });
    };
    co_await settle();
    // The phase's first button stands on the tower's page; a player quick enough to act while the layer opened can
    // have turned away, or opened a list whose buttons share its name. Nothing the phase opened is lost by going back.
    if (CheckType(_curPhaseData.CheckType) == CheckType::Lobby && !IsCopy(_stepBefore) && !FindsEachOnce(data) &&
        BringBackTheTower(!OpensOptions(phase))) {
        Log::Info("Tutorial step {} brings back the tower's page", data.Index);
        co_await WaitSecond::Get(LobbyScrollController::kMoveSeconds);
        co_await settle();
    }

    _copys.assign(data.ObjectName.size(), {});
    _findTagList = FindTagged(kTag);
    _findObjectList.clear();
    std::vector<std::string> missing;
    for (size_t i = 0; i < data.ObjectName.size(); ++i) {
        const size_t before = _findObjectList.size();
        FindTutorialObejct(data.ObjectName[i]);
        // A name that matches nothing makes no copy; the others keep their places.
        if (_findObjectList.size() == before) {
            missing.push_back(data.ObjectName[i]);
            continue;
        }
        WarnIfAmbiguous(data.Index, data.ObjectName[i], _findObjectList.size() - before);
        _copys[i] = CopyOf(_findObjectList[before], false);
    }
    const bool none = missing.size() == data.ObjectName.size();
    if (none && StepBackIfLost()) co_return;
    if (none && _steppedBackFrom == data.Index) {
        Log::Info("Tutorial step {} still finds nothing to point at: the tap area goes on", data.Index);
    } else {
        for (const auto& name : missing) {
            if (IsSwitchedOff(name)) {
                Log::Info("Tutorial step {}: {} is switched off, so it is not pointed at", data.Index, name);
            } else {
                Log::Error("Tutorial step {}: nothing shown is named {} and tagged {}", data.Index, name, kTag);
            }
        }
    }
    if (none) {
        _isTap = true; // with nothing to press, the tap area goes on
        _tapObject->SetActive(true);
        WaitForTapArea();
        co_return;
    }
    SetArrow();
    PlaceDialogClear(true);
}

// A quick player can undo what the step before opened (close the list its button opened, say) before this step
// looks for its button. Then that step comes again, while what it points at is there.
bool TutorialManager::StepBackIfLost() {
    // Once only: what the step points at may be gone for good (a build the phase teaches to finish has ended).
    if (!IsCopy(_stepBefore) || _steppedBackFrom == _curData.Index) return false;
    const auto tagged = FindTagged(kTag);
    const bool there = std::ranges::all_of(_stepBefore.ObjectName, [&](const std::string& name) {
        return std::ranges::any_of(tagged, [&](const Ref<Node>& node) { return node->Name() == name; });
    });
    if (!there) return false;
    Log::Info("Tutorial step {} finds nothing to point at: step {} comes again", _curData.Index, _stepBefore.Index);
    _isStepBack = true;
    _steppedBackFrom = _curData.Index;
    _curData.End = false;
    _curData.FinishDelay = 0;
    CompleteTutorial();
    return true;
}

void TutorialManager::CopySpine(const TutorialDataCSVData& data) {
    _findTagList = FindTagged(kTag);
    _findObjectList.clear();
    if (!data.ObjectName.empty()) FindTutorialObejct(data.ObjectName.front());
    _copys.assign(data.ObjectName.size(), {});
    if (_findObjectList.empty()) {
        Log::Error("Tutorial step {}: nothing shown is named {} and tagged {}", data.Index,
                   data.ObjectName.empty() ? "" : data.ObjectName.front(), kTag);
        _isTap = true;
        _tapObject->SetActive(true);
        WaitForTapArea();
        return;
    }
    WarnIfAmbiguous(data.Index, data.ObjectName.front(), _findObjectList.size());
    const Ref<Node> copy = CopyOf(_findObjectList.front(), true);
    _copys.front() = copy;
    if (const auto slot = copy->Get<TowerInteriorItem>()) {
        slot->ViewItem(slot->CurInteriorType(), TowerInteriorState::BatchComplete, false);
        swapParent = slot->SwapTr();
    }
    SetArrow();
    PlaceDialogClear(true);
}

// Where the original stands on screen, whatever its anchors did within its own parent.
void TutorialManager::PlaceOver(Node& copy, const Node& found, const Node& copyParent) {
    const Vec2 parentScale = copyParent.WorldScale();
    const Vec2 scale = found.WorldScale();
    copy.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    copy.SetSize(found.Size());
    copy.SetScale({parentScale.x != 0 ? scale.x / parentScale.x : 1, parentScale.y != 0 ? scale.y / parentScale.y : 1});
    copy.SetPosition(Vec3(found.Position().x, found.Position().y, 0));
}

void TutorialManager::FollowOriginals() {
    bool moved = false;
    for (const auto& [copy, found] : _copiedFrom) {
        if (!copy || !found) continue;
        const Vec3 before = copy->Position();
        const Vec2 scale = copy->Scale();
        PlaceOver(*copy, *found, *_copyParent);
        moved |= Vec2(copy->Position()) != Vec2(before) || copy->Scale() != scale;
    }
    if (!moved) return;
    SetArrow();
    PlaceDialogClear(false);
}

Ref<Node> TutorialManager::CopyOf(const Ref<Node>& found, bool longClick) {
    Node& copy = found->Clone(_copyParent);
    PlaceOver(copy, *found, *_copyParent);
    copy.SetActive(true);
    _copiedFrom.emplace_back(&copy, found);
    _copiedOnScreen = Screen::Size();

    Ref<CommonButton> button = copy.Get<CommonButton>();
    if (!button) button = copy.GetInChildren<CommonButton>();
    if (button) {
        if (longClick) {
            button->onLongClick.Add(Bind(this, &TutorialManager::OnHeld));
        } else {
            button->onClick.Add(Bind(this, &TutorialManager::CompleteTutorial));
        }
    }
    if (const auto item = copy.Get<CollectionItemUI>()) item->SetTutorialView();
    return copy;
}

void TutorialManager::FindTutorialObejct(const std::string& name) {
    for (const auto& node : _findTagList) {
        if (!node || node->Name() != name || !node->IsActiveSelf() || !CanBePressed(*node)) continue;
        if (name == kDashBoardButton) {
            const auto row = node->GetInParents<TowerDashBoardScrollItem>();
            if (!row || row->GetState() != DashBoardItemState::Creating) continue;
            _findObjectList.push_back(node);
            return;
        }
        _findObjectList.push_back(node);
    }
}

// Whether every name of the step matches one shown object.
bool TutorialManager::FindsEachOnce(const TutorialDataCSVData& data) {
    _findTagList = FindTagged(kTag);
    const bool once = std::ranges::all_of(data.ObjectName, [this](const std::string& name) {
        _findObjectList.clear();
        FindTutorialObejct(name);
        return _findObjectList.size() == 1;
    });
    _findObjectList.clear();
    return once;
}

void TutorialManager::LoadObject(const TutorialDataCSVData& data, Action<> complete) {
    if (_isSameLoad && _loadObj) {
        if (complete) complete();
        return;
    }
    const int ticket = ++_loadTicket;
    const std::string name = data.ObjectName.empty() ? std::string() : data.ObjectName.front();
    AddressableLoader::LoadAsync<Template>(
        "Tutorial/" + name, AssetFolder::Prefabs, AssetGroup::LobbyScene,
        Bind(this, [ticket, complete](TutorialManager& self, std::shared_ptr<Template> prefab) {
            if (ticket != self._loadTicket || !prefab) return;
            if (self._loadObj) self._loadObj->Destroy();
            Node& made = prefab->Instantiate(self._parent);
            self._loadObj = made;
            if (const auto button = made.Get<CommonButton>()) {
                button->onClick.Add(Bind(self, &TutorialManager::CompleteTutorial));
            }
            if (complete) complete();
        }));
}

void TutorialManager::SetArrow() {
    if (_curData.ArrowPosType == 0) return;
    const auto first = std::ranges::find_if(_copys, [](const Ref<Node>& copy) { return bool(copy); });
    if (first == _copys.end()) return;
    // An offset up or down is taken from that edge of the copy, so that the arrow never hides its words.
    const Vec2 offset = At(_arrowOffsets, _curData.ArrowPosType);
    const float edge = offset.y > 0 ? 1.f : offset.y < 0 ? 0.f : 0.5f;
    const ArrowPlace own{{0.5f, edge}, offset};
    _arrowObj->SetParent(*first, Keep::Local);
    _arrowObj->SetActive(true);
    const ArrowPlace& place = ClearestArrowPlace(**first, own);
    PlaceArrow(place);
    _arrowSpine->Reset();
    if (_curData.ArrowType == 0 || _curData.ArrowType == 1) {
        // A place of another side turns the arrow itself, which then bounces as it does pointing down.
        const bool down = _curData.ArrowType == 0 || &place != &own;
        SpineUtility::SetAnimation(_arrowSpine, down ? 0 : 1, down ? "Down" : "UP", true);
        _arrowFXTween = Tween::After(
            kFirstArrowSound, Bind(this, [](TutorialManager& self) {
                self.PlayArrowSound();
                self._arrowFXTween = Tween::After(kArrowSoundPeriod, Bind(&self, &TutorialManager::PlayArrowSound))
                                         .Loops(-1)
                                         .OnStep(Bind(&self, &TutorialManager::PlayArrowSound));
            }));
    }
}

void TutorialManager::PlaceArrow(const ArrowPlace& place) {
    _arrowObj->SetAnchors(place.anchor, place.anchor);
    _arrowObj->SetAnchoredPosition(place.offset);
    _arrowObj->SetRotation(place.rotation);
    _arrowObj->SetScale(place.scale);
}

// The words on the screen that the player may read during a step: those of the screen in front, over which no layer
// of the whole screen lies but the tutorial's, and the tutorial's dialog. With `faces`, also the faces of its controls;
// with `dimmed`, the words behind a popup's dimming, which still show through it.
std::vector<Rect> TutorialManager::WordsInView(std::vector<Rect>* faces, std::vector<Rect>* pictures,
                                               std::vector<Rect>* dimmed) const {
    const auto items = Stage::Items();
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    const auto onScreen = [](const StageItem& item, const Rect& local) {
        const Node& node = item.drawable->GetNode();
        return Viewpoint::Current().WorldRectToScreen(node.WorldTransform().Bounds(local).Intersection(item.clip));
    };
    // A popup's dimming hides what lies behind it.
    size_t front = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const StageItem& item = items[i];
        if (item.drawable->GetNode().IsWithin(*objMainUIGroup) || item.alpha * item.drawable->Alpha() < 0.5f) continue;
        const Rect drawn = onScreen(item, item.drawable->MeshBounds());
        if (glm::all(glm::lessThanEqual(drawn.Min(), screen.Min() + 1.f)) &&
            glm::all(glm::greaterThanEqual(drawn.Max(), screen.Max() - 1.f)))
            front = i;
    }
    std::vector<Rect> words;
    for (size_t i = 0; dimmed && i < front; ++i) {
        const auto* text = dynamic_cast<const Text*>(items[i].drawable);
        if (!text || items[i].alpha * text->Alpha() <= 0.01f || text->GetNode().IsWithin(*objMainUIGroup)) continue;
        if (text->GetText().find_first_not_of(" \n") == std::string::npos) continue;
        if (const Rect rect = onScreen(items[i], text->DrawnRect()); !rect.IsEmpty()) dimmed->push_back(rect);
    }
    for (size_t i = front; i < items.size(); ++i) {
        Node& node = items[i].drawable->GetNode();
        if (faces && items[i].blocksRaycasts && !node.IsWithin(*objMainUIGroup) && EventSystem::PressTargetOf(node)) {
            const Rect face = onScreen(items[i], items[i].drawable->MeshBounds());
            if (!face.IsEmpty() && face.width < screen.width - 1 && face.height < screen.height - 1)
                faces->push_back(face);
        }
        const auto* text = dynamic_cast<const Text*>(items[i].drawable);
        // The things drawn on the screen, but its backgrounds and what the tutorial draws.
        if (pictures && !text && !node.IsWithin(*objMainUIGroup) &&
            items[i].alpha * items[i].drawable->Alpha() >= 0.5f) {
            const Rect drawn = onScreen(items[i], items[i].drawable->MeshBounds()).Intersection(screen);
            if (!drawn.IsEmpty() && drawn.width * drawn.height < kPictureShare * screen.width * screen.height)
                pictures->push_back(drawn);
        }
        if (!text || items[i].alpha * text->Alpha() <= 0.01f || text->GetNode().IsWithin(*_descRt)) continue;
        if (text->GetText().find_first_not_of(" \n") == std::string::npos) continue;
        if (const Rect rect = onScreen(items[i], text->DrawnRect()); !rect.IsEmpty()) words.push_back(rect);
    }
    return words;
}

// The step's own place, unless the arrow would stand there over words the player reads (the copy's label, a
// neighbour's, a heading, the dialog) or off the screen: then the place that hides the least of them, and of those the
// one that hides the least of other controls, such as the second of two buttons, then of pictures, such as a
// heading's sign, and then of the words dimmed behind a popup, such as the lobby's buttons under a box's.
const TutorialManager::ArrowPlace& TutorialManager::ClearestArrowPlace(const Node& target, const ArrowPlace& own) {
    Stage::Layout();
    std::vector<Rect> faces, pictures, dimmed;
    std::vector<Rect> words = WordsInView(&faces, &pictures, &dimmed);
    if (_descRt->IsActiveSelf()) words.push_back(ScreenRectOf(_msgBoxImg->GetNode()));
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    const Rect aim = ScreenRectOf(target);
    struct Hidden {
        float words = 0, faces = 0, pictures = 0, dimmed = 0;
        auto operator<=>(const Hidden&) const = default;
        bool IsNothing() const { return words <= 0 && faces <= 0 && pictures <= 0 && dimmed <= 0; }
    };
    const auto hidden = [&](const ArrowPlace& place) {
        PlaceArrow(place);
        Stage::Layout();
        const Rect rest = ScreenRectOf(*_arrowObj);
        // It bounces away from what it points at.
        Vec2 away = rest.Center() - aim.Center();
        away = std::abs(away.x) > std::abs(away.y) ? Vec2{std::copysign(1.f, away.x), 0}
                                                   : Vec2{0, std::copysign(1.f, away.y)};
        const Vec2 reach = away * kArrowBounce * place.scale * Screen::CanvasScale();
        const Rect swept =
            Rect::Between(glm::min(rest.Min(), rest.Min() + reach), glm::max(rest.Max(), rest.Max() + reach));
        const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0.f : rect.width * rect.height; };
        Hidden covered{kOffScreenWeight * std::max(0.f, area(swept) - area(swept.Intersection(screen)) - 1)};
        for (const Rect& word : words) covered.words += area(swept.Intersection(word));
        // The copy stands over the control it copies, and over the plates it stands on.
        for (const Rect& face : faces) {
            if (!aim.Intersection(face).IsEmpty()) continue;
            covered.faces += area(swept.Intersection(face));
        }
        for (const Rect& picture : pictures) {
            if (!aim.Intersection(picture).IsEmpty()) continue;
            covered.pictures += area(swept.Intersection(picture));
        }
        for (const Rect& word : dimmed) covered.dimmed += area(swept.Intersection(word));
        return covered;
    };
    const ArrowPlace* best = &own;
    Hidden least = hidden(own);
    for (const ArrowPlace& place : _arrowFallbacks) {
        if (least.IsNothing()) break;
        if (const Hidden covered = hidden(place); covered < least) {
            least = covered;
            best = &place;
        }
    }
    return *best;
}

// Once the step's copies stand, the dialog and its narrator keep off them and the arrow; and, where the step's own
// place would hide words or controls around them (a popup the step opened, the lobby's columns, a bright page that
// a step with nothing to point at talks about), they stand where they hide the least. `glide` moves a dialog already
// shown.
void TutorialManager::PlaceDialogClear(bool glide) {
    const Vec2 own = At(_descPosArr, int(_curData.NarratorPostion));
    _moveTween.Kill();
    _frameTween.Kill();
    const float frameHeight = _msgBoxImg->GetNode().Size().y;
    ShapeDialog(false, _defaultSize.x);
    _descRt->SetAnchoredPosition(own);
    _descRt->SetActive(true);
    Stage::Layout();
    // Of a step that talks about the screen, the pictures are kept clear too, after its words and controls.
    std::vector<Rect> faces, pictures;
    const std::vector<Rect> words = WordsInView(&faces, ShowsTheScreen(_curData) ? &pictures : nullptr);
    std::vector<Rect> pointedAt;
    for (const auto& copy : _copys) {
        if (copy) pointedAt.push_back(ScreenRectOf(*copy));
    }
    if (_arrowObj->IsActiveSelf()) {
        const Rect arrow = ScreenRectOf(*_arrowObj);
        const Vec2 reach{kArrowBounce * Screen::CanvasScale()};
        pointedAt.push_back(Rect::Between(arrow.Min() - reach, arrow.Max() + reach));
    }
    std::vector<Ref<Node>> parts{_msgBoxImg->GetNode()};
    const size_t narrator = size_t(_curNarratorType);
    const bool withNarrator = narrator < _narrotrs.size() && _narrotrs[narrator]->IsActiveSelf();
    if (withNarrator) {
        parts.push_back(_narrotrs[narrator]);
        if (narrator < _narratorSkipButtons.size() && _narratorSkipButtons[narrator]->IsActiveSelf()) {
            parts.push_back(_narratorSkipButtons[narrator]);
        }
    }
    // The tap hint stands half out of the frame's lower edge.
    if (_isTap) parts.push_back(_tapIcon);

    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0.f : rect.width * rect.height; };
    // The words and controls of the panel that the step points into (the tower's sheet over the dimmed lobby) are the
    // ones its lesson is about: they are kept clear before those around it.
    const Rect panel =
        _findObjectList.empty() || !_findObjectList.front() ? screen : PanelDrawing(*_findObjectList.front());
    const auto onPanel = [&](const std::vector<Rect>& rects) {
        std::vector<bool> on;
        for (const Rect& rect : rects) on.push_back(panel.Contains(rect.Center()));
        return on;
    };
    const std::vector<bool> wordOnPanel = onPanel(words), faceOnPanel = onPanel(faces);
    // A word or a control partly hidden is hidden: first how many of the panel's, then how many in all, then how
    // much of the controls and of the words; of places that hide as much, the nearest to the step's own.
    struct Hidden {
        float pointedAt = 0;
        int onPanel = 0, things = 0, pictures = 0;
        float faces = 0, wordArea = 0, away = 0;
        auto operator<=>(const Hidden&) const = default;
    };
    // The parts of a shape drawn `rise` screen pixels above where they were measured.
    const auto hidden = [&](const std::vector<Rect>& drawnParts, float rise, float away) {
        Hidden covered{.away = away};
        std::vector<bool> wordHit(words.size()), faceHit(faces.size()), pictureHit(pictures.size());
        for (Rect drawn : drawnParts) {
            drawn.y += rise;
            // Less than a pixel off is rounding, which must not make a place better than one on the screen.
            if (const float off = area(drawn) - area(drawn.Intersection(screen)); off >= 1) {
                covered.pointedAt += kOffScreenWeight * off;
            }
            for (const Rect& rect : pointedAt) covered.pointedAt += area(drawn.Intersection(rect));
            for (size_t i = 0; i < words.size(); ++i) {
                const float over = area(drawn.Intersection(words[i]));
                wordHit[i] = wordHit[i] || over > 0;
                covered.wordArea += over;
            }
            for (size_t i = 0; i < faces.size(); ++i) {
                const float over = area(drawn.Intersection(faces[i]));
                faceHit[i] = faceHit[i] || over > 0;
                covered.faces += over;
            }
            for (size_t i = 0; i < pictures.size(); ++i) pictureHit[i] = pictureHit[i] || drawn.Overlaps(pictures[i]);
        }
        covered.things = int(std::ranges::count(wordHit, true) + std::ranges::count(faceHit, true));
        for (size_t i = 0; i < words.size(); ++i) covered.onPanel += wordHit[i] && wordOnPanel[i];
        for (size_t i = 0; i < faces.size(); ++i) covered.onPanel += faceHit[i] && faceOnPanel[i];
        covered.pictures = int(std::ranges::count(pictureHit, true));
        return covered;
    };
    struct Shape {
        bool inside;
        float width;
    };
    // Each shape is measured once at the step's place, then moved from the screen's bottom to its top, the narrator
    // kept on the screen: the dialog moves as one piece.
    const float half = Screen::CanvasSize().y / 2;
    const float figure = withNarrator ? _narrotrs[narrator]->Size().y : 0;
    const float lean = withNarrator ? _narratorHomes.at(narrator).y : 0;
    Shape best{false, _defaultSize.x};
    float bestY = own.y;
    std::optional<Hidden> least;
    // No narrow dialog with the narrator set into it: beside the figure its words would keep a column of a few
    // letters, and a sentence without spaces would fall into a tower of them.
    for (const Shape shape :
         {Shape{false, _defaultSize.x}, Shape{true, _defaultSize.x}, Shape{false, _descNarrowWidth}}) {
        if (least == Hidden{}) break;
        ShapeDialog(shape.inside, shape.width);
        const float frame = FullFrameHeight();
        _msgBoxImg->GetNode().SetSize({shape.width, frame});
        Stage::Layout();
        // A shape too small for the words at their size is none, but the step's own: they would be drawn smaller.
        if (least && !FitsWhole()) continue;
        std::vector<Rect> drawnParts;
        for (const auto& part : parts) drawnParts.push_back(ScreenRectOf(*part));
        const float lowest = -half + frame / 2 + kDialogMargin;
        const float above = shape.inside ? figure / 2 + _narratorInsideY - frame / 2 : figure / 2 + lean;
        const float highest = half - frame / 2 - std::max(0.f, above) - kDialogMargin;
        std::vector<float> heights{own.y};
        for (float y = lowest; y <= highest; y += kDialogSweep) heights.push_back(y);
        for (const float y : heights) {
            const Hidden covered = hidden(drawnParts, (y - own.y) * Screen::CanvasScale(), std::abs(y - own.y));
            if (!least || covered < *least) {
                least = covered;
                best = shape;
                bestY = y;
            }
        }
    }
    ShapeDialog(best.inside, best.width);
    _msgBoxImg->GetNode().SetSize({best.width, frameHeight});
    OnTypingUpdate();
    const Vec2 at{own.x, bestY};
    _descRt->SetAnchoredPosition(glide ? own : at);
    if (glide && at != own) _moveTween = Tween::MoveAnchored(_descRt, at, kMoveTime);
}

// The page a step's press turned to, with the page it left gone.
Routine TutorialManager::PlaceOnceStill() {
    const double deadline = Time::Now() + kSettleLimit;
    co_await Wait::Until([deadline] {
        const auto pager = LobbyScrollController::Instance();
        return !pager || !pager->IsMoving() || Time::Now() >= deadline;
    });
    co_await Wait::Frame();
    PlaceDialogClear(false);
    _descRt->SetActive(true);
}

bool TutorialManager::FitsWhole() {
    if (!_descTxt->IsBestFit()) return true;
    const std::string typed = _descTxt->GetText();
    _descTxt->SetText(_descText);
    const bool whole = _descTxt->FittedFontSize() >= _descTxt->FontSize();
    _descTxt->SetText(typed);
    return whole;
}

float TutorialManager::FullFrameHeight() {
    if (_defaultTextHeight <= 0) return _defaultSize.y;
    const std::string typed = _descTxt->GetText();
    _descTxt->SetText(_descText);
    const float ratio = _descTxt->PreferredHeight() / _defaultTextHeight;
    _descTxt->SetText(typed);
    return ratio < kGrowRatio ? _defaultSize.y : _defaultImgHeight + ratio * kGrowPerRatio;
}

void TutorialManager::ShapeDialog(bool inside, float width) {
    _dialogWidth = width;
    _descRt->SetSize({width, _descRt->Size().y});
    _msgBoxImg->GetNode().SetSize({width, _msgBoxImg->GetNode().Size().y});
    if (_narratorHomes.empty()) {
        for (const auto& figure : _narrotrs) _narratorHomes.push_back(figure->AnchoredPosition());
        for (const auto& skip : _narratorSkipButtons) _skipHomes.push_back(skip->AnchoredPosition());
        _textHomeMin = _descTxt->GetNode().OffsetMin();
        _textHomeMax = _descTxt->GetNode().OffsetMax();
    }
    Vec2 min = _textHomeMin, max = _textHomeMax;
    for (size_t i = 0; i < _narrotrs.size(); ++i) {
        Vec2 at = _narratorHomes[i];
        if (inside) at.y = _narratorInsideY;
        _narrotrs[i]->SetAnchoredPosition(at);
        // The skip button stays over the dialog's other top corner, wherever its narrator stands.
        if (i < _skipHomes.size()) {
            Vec2 skip = _skipHomes[i];
            skip.x -= std::copysign(_defaultSize.x - width, skip.x);
            skip.y -= at.y - _narratorHomes[i].y;
            _narratorSkipButtons[i]->SetAnchoredPosition(skip);
        }
        // Leaning on the dialog it stands behind its frame; set into it, in front.
        if (inside) {
            _narrotrs[i]->SetAsLastSibling();
        } else {
            _narrotrs[i]->SetSiblingIndex(int(i));
        }
        if (!inside || int(i) != int(_curNarratorType)) continue;
        // The words stand beside the narrator, on the side away from it.
        if (at.x > 0) {
            min.x += _narratorInsideInset;
        } else {
            max.x -= _narratorInsideInset;
        }
    }
    _descTxt->GetNode().SetOffsets(min, max);
}

void TutorialManager::PlayArrowSound() {
    SoundManager::Instance().Play(FXSound::FTUEArrow);
}

void TutorialManager::StopArrowSound() {
    _arrowFXTween.Kill();
    _arrowFXTween = {};
}

// A slot refuses a hold that another finger began; only one that brings its swap sheet teaches the swap.
void TutorialManager::OnHeld() {
    const auto panel = TowerUI::Instance();
    if (panel && panel->GetTowerUIType() != TowerUIType::Swap) return;
    CompleteTutorial();
}

void TutorialManager::SetTouchEnabled(bool enabled, float touchDelay) {
    _touchEnabled = enabled;
    _currentTouchDelay = enabled ? 0 : touchDelay;
    _playBtnOneTimePushCheck = !enabled;
}

void TutorialManager::OnFrame() {
    if ((_isStart || _isTutorialPlay) && !IsInItsScene()) AbandonPhase();
    // The originals take their new places over the layouts of the next frames, so the copies follow them for a while.
    if (!_copiedFrom.empty() && Screen::Size() != _copiedOnScreen) {
        _copiedOnScreen = Screen::Size();
        _followFrames = kFollowFrames;
    }
    if (_followFrames > 0) {
        --_followFrames;
        FollowOriginals();
    }
    if (_currentTouchDelay <= 0) return;
    _currentTouchDelay -= Time::Delta();
    if (_currentTouchDelay > 0) return;
    _currentTouchDelay = 0;
    _touchEnabled = true;
    _playBtnOneTimePushCheck = false;
}

void TutorialManager::OnTapToCompelete() {
    if (!_touchEnabled || _playBtnOneTimePushCheck) return;
    SetTouchEnabled(false, kTapBlock);
    if (_isTyping) {
        FinishTyping();
    } else if (_isTap) {
        _isTap = false;
        _iconTween.Kill();
        CompleteTutorial();
    }
}

void TutorialManager::SkipButtonClicked() {
    _isSkipText = true;
    if (_isTyping) FinishTyping();
    CompleteTutorial();
}

void TutorialManager::CompleteTutorial() {
    // Once per step: a second press, or one while the layer is away, changes nothing.
    if (!_isTutorialPlay || _isNext || _delayProcess) return;
    _objectLoadProcess.Stop();
    _delayProcess.Stop();
    if (TutorialEventType(_curData.EventType) == TutorialEventType::DestoryTower) {
        const auto tower = TowerItemController::Instance();
        if (tower && tower->CurTower()) {
            tower->CurTower()->SetTutorialViewTower(TowerInteriorType::TypeA, TowerInteriorState::BatchComplete, true);
        }
    }
    if (_curData.Index == kMenuStep && _curPhaseData.Index == kOpeningPhase) {
        _menuTurn.Stop();
        _menuTurn = StartTask(ShowMenuOnceStill());
    }
    if (_curData.FinishDelay > 0) {
        _delayProcess = StartTask(TutorialDelay(_curData.FinishDelay));
    } else {
        TutorialRelease();
    }
}

// A player who skips the opening's words at once meets the menu still sliding away, which would refuse to return.
Routine TutorialManager::ShowMenuOnceStill() {
    co_await Wait::Until([] {
        const auto panel = TowerUI::Instance();
        return !panel || !panel->IsMenuSliding();
    });
    if (const auto panel = TowerUI::Instance()) panel->AfterTutorialShowMenu();
}

Routine TutorialManager::TutorialDelay(float seconds) {
    co_await Wait::Frame();
    if (const auto bar = CommonTopUIPopup::Instance()) bar->SetBlockImg(true);
    const float alpha = BgAlphaOf(_curData);
    _bgImage->SetActive(false);
    TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, {}, _bgAlphaMaxValue);
    co_await WaitSecond::Get(seconds);
    TutorialRelease();
    _bgImage->SetActive(true);
    TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, {}, alpha, Bind(this, [](TutorialManager&) {
                                              if (const auto bar = CommonTopUIPopup::Instance())
                                                  bar->SetBlockImg(false);
                                          }));
}

void TutorialManager::TutorialRelease() {
    if (_curData.End) {
        _endProcess.Stop();
        _endProcess = StartTask(EndTutorial());
        if (_loadObj) _loadObj->Destroy();
        _loadObj = {};
        _isSameLoad = false;
    }
    StopArrowSound();
    _isNext = true;
    if (const auto copier = ObjectCopy::Instance()) copier->ReleaseSwapSpine();
    ClearStepMarks();
    if (!_isSameLoad && _loadObj) {
        _loadObj->Destroy();
        _loadObj = {};
    }
}

// What a step put on screen: its words, the arrow and tap hint, the copies it lifted over the dimming.
void TutorialManager::ClearStepMarks() {
    _placeProcess.Stop();
    _descText.clear();
    _descTxt->SetText("");
    _descRt->SetActive(false);
    _findTagList.clear();
    _findObjectList.clear();
    _tapObject->SetActive(false);
    _arrowObj->SetActive(false);
    _arrowObj->SetParent(_parent, Keep::Local);
    for (const auto& copy : _copys) {
        if (copy) copy->Destroy();
    }
    _copys.clear();
    _copiedFrom.clear();
    _followFrames = 0;
}

void TutorialManager::OnDestroy() {
    StopArrowSound();
    _iconTween.Kill();
    _typingTween.Kill();
}

} // namespace KVRT
