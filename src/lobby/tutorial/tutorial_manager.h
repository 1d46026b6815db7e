#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/app/singletons.h"
#include "data/play_data/play_data_callback.h"
#include "data/tables/tutorial_records.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Skeleton;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonText;
}

// Guides a new player: at fixed check points screens ask it whether a phase is due; it dims the game, shows the
// phase's steps one after another over everything else, and records each finished phase in the player's state.
// Made by the lobby and kept across scenes.
//
// No phase may be lost: one whose lesson can never run any more (what it points at is gone for good, or the
// tutorial ended without it) is passed, with what it unlocks, at the next check point or save.
class TutorialManager : public DontDestroyOnLoadObject<TutorialManager>, public IPlayDataCallbackBase {
public:
    WIRED(_bgImage, objMainUIGroup, _parent, _copyParent, _arrowObj, _arrowSpine, _descRt, _descTxt, _msgBoxImg,
          _tapObject, _tapIcon)
    // The tag of the nodes that a step may name: layouts give it to every one (`kit::ForTutorial`).
    static constexpr auto kTag = "Tutorial";
    static constexpr auto kAddress = "UI/TutorialManager";
    static constexpr int TICKET_TUTORIAL = 10000;
    static constexpr int DAILY_MISSION_TUT = 16;

    // Builds it from its layout once; later calls find the one there is.
    static void Create();
    // Tests of other screens switch it off, so that no tutorial covers them.
    static inline bool isEnabled = true;

    bool CheckTutorial(CheckType type);
    bool IsEndTutorial();
    bool IsTutorialPlay() const { return _isTutorialPlay; }
    int GetCurPhase() const { return _curPhaseData.Index; }
    void ForeceAllComplete();

    void SetTouchEnabled(bool enabled, float touchDelay);
    void OnTapToCompelete();
    void SkipButtonClicked();

    // Screens ask this rather than the player's records, which only a tutorial writes.
    static bool IsPhaseComplete(int phase);
    // A phase that is not done, and can never run: its turn has come and what its lesson needs is gone for good,
    // or the tutorial is over without it.
    static bool IsOutOfReach(const TutorialDataGroupCSVData& row);
    // Whether a phase has started and not ended.
    bool IsBusy() const { return _isStart || _isTutorialPlay; }
    // Before the lobby there is no tutorial, which is the same as none playing.
    static bool AnyTutorialPlaying() {
        const auto tutorial = Instance();
        return tutorial && tutorial->IsTutorialPlay();
    }

    static inline Event<const TutorialDataGroupCSVData&> OnStartTutorialAction, OnEndTutorialAction;

    void OnFrame() override;
    void OnEnable() override { AddPlayDataBaseCallback(); }
    void OnDisable() override { RemovePlayDataBaseCallback(); }
    void OnDestroy() override;
    PlayDataCallbacks DeclaredCallbacks() const override { return {LOBBY::CHANGE_OFFLINE_DATA}; }
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

    // Set by the layout.
    Ref<Image> _bgImage;
    Ref<Node> objMainUIGroup;
    float _bgAlphaMaxValue = 0.8f;
    float _useBgValue = 0.1f;

    Ref<Node> _parent, _copyParent;
    Ref<Node> _arrowObj;
    std::vector<Vec2> _arrowOffsets;
    // Where the arrow stands instead when its own place would hide words: anchored on the copy, turned to point at it.
    struct ArrowPlace {
        Vec2 anchor, offset;
        float rotation = 0, scale = 1;
    };
    std::vector<ArrowPlace> _arrowFallbacks;
    Ref<Skeleton> _arrowSpine;
    Ref<Node> _descRt;
    Ref<UI::CommonText> _descTxt;
    Ref<Image> _msgBoxImg;
    std::vector<Vec2> _descPosArr;
    // Where the dialog may stand instead, when its step's place would hide what the step points at or the words
    // around it, it keeps the narrator leaning on its top corner or sets it into that corner, the words beside it.
    float _narratorInsideY = 0, _narratorInsideInset = 0;
    // And narrower, to stand between the lobby's side columns.
    float _descNarrowWidth = 0;
    Vec2 _defaultSize{703.3f, 225.63f};
    float _defaultTextHeight = 0, _defaultImgHeight = 0;
    float _descDuration = 0.5f;
    std::vector<Ref<Node>> _narrotrs, _narratorSkipButtons;
    Ref<Node> _tapObject, _tapIcon;

    Ref<Node> swapParent; // where a copied interior object's swap marker goes while a phase runs

private:
    friend class TutorialManagerTest;

    bool IsVaildTrigger(const TutorialDataGroupCSVData& row);
    bool PassesSlotTest(int interiorIndex, bool checkRecipe);
    bool IsVaildLinkSave(const TutorialDataGroupCSVData& row) const;
    float BgAlphaOf(const TutorialDataCSVData& row) const { return row.BG ? _bgAlphaMaxValue : _useBgValue; }

    Routine StartTutorial(int phase);
    void StartTutorialSetup(int phase);
    bool BringBackTheTower(bool closePopups);
    Routine EndTutorial();
    // `passed`: the phase did not run, so only what it unlocks is done.
    void EndTutorialSetup(const TutorialDataGroupCSVData& row, bool passed = false);
    // Completes every phase that is out of reach; true when there was one.
    bool PassLostPhases();
    bool IsInItsScene() const;
    void AbandonPhase();

    // The steps.
    void Init();
    Routine RunSteps(std::vector<TutorialDataCSVData> steps);
    Routine TutorialDialog(NarratorPosType position, NarratorType narrator, std::string desc, Action<> complete);
    Routine TutorialEvent(TutorialDataCSVData data, Action<> complete);
    Routine CopyObjects(TutorialDataCSVData data);
    Routine TutorialDelay(float seconds);
    void LoadObject(const TutorialDataCSVData& data, Action<> complete);
    void CopySpine(const TutorialDataCSVData& data);
    Ref<Node> CopyOf(const Ref<Node>& found, bool longClick);
    static void PlaceOver(Node& copy, const Node& found, const Node& copyParent);
    void FollowOriginals();
    bool StepBackIfLost();
    void PassOutrunStep();
    void OnHeld();
    Routine ShowMenuOnceStill();
    void FindTutorialObejct(const std::string& name);
    bool FindsEachOnce(const TutorialDataCSVData& data);
    void SetArrow();
    std::vector<Rect> WordsInView(std::vector<Rect>* faces = nullptr, std::vector<Rect>* pictures = nullptr,
                                  std::vector<Rect>* dimmed = nullptr) const;
    const ArrowPlace& ClearestArrowPlace(const Node& target, const ArrowPlace& own);
    void PlaceArrow(const ArrowPlace& place);
    void PlaceDialogClear(bool glide);
    float FullFrameHeight();
    bool FitsWhole();
    Routine PlaceOnceStill();
    void ShapeDialog(bool inside, float width);
    void PlayArrowSound();
    void OnTypingUpdate();
    void FinishTyping();
    void OnDialogShown();
    void CompleteTutorial();
    void TutorialRelease();
    void ClearStepMarks();
    void StopArrowSound();
    void WaitForTapArea();

    TutorialDataGroupCSVData _curPhaseData;
    TutorialDataCSVData _curData, _stepBefore;
    bool _isStart = false, _isTutorialPlay = false;
    bool _isPassing = false; // while it writes its own progress, its saves pass nothing
    Task _tutorialProcess, _endProcess;

    std::vector<Ref<Node>> _copys;
    // Each copy with what it copies, and the screen they were placed on: a window that changes its shape moves the
    // originals, and a copy left where it was may lie off the screen with the step waiting on it.
    std::vector<std::pair<Ref<Node>, Ref<Node>>> _copiedFrom;
    Vec2 _copiedOnScreen{0};
    int _followFrames = 0;
    Ref<Node> _loadObj;
    std::vector<Ref<Node>> _findTagList, _findObjectList;
    std::string _descText;
    NarratorType _curNarratorType = NarratorType::Guitar;
    bool _isTap = false, _isTyping = false, _isNext = false, _isSkipText = false, _isSameLoad = false;
    bool _isStepBack = false;  // the step before comes again
    int _steppedBackFrom = -1; // the step that brought back the one before it, in this phase
    Action<> _dialogComplete;
    Task _objectLoadProcess, _delayProcess, _dialogProcess, _eventProcess, _menuTurn, _placeProcess;
    int _loadTicket = 0; // a template that arrives after its step has gone is dropped
    Tween _arrowFXTween, _iconTween, _typingTween, _frameTween, _moveTween;
    std::vector<Vec2> _narratorHomes; // where each narrator leans, and where the dialog's words stand beside none
    std::vector<Vec2> _skipHomes;
    Vec2 _textHomeMin{}, _textHomeMax{};
    float _dialogWidth = 0;
    bool _touchEnabled = true;
    float _currentTouchDelay = 0;
    bool _playBtnOneTimePushCheck = false;
};

} // namespace KVRT
