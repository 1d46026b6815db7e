#pragma once

#include <array>

#include "gamemode/notes/guitar_note_base.h"

namespace KVRT::GameMode {

// A hold. While the finger stays down it sounds tile by tile, and a lit overlay climbs it. It is complete once its top
// has passed under the finger; lifting sooner scores what was heard so far.
class GuitarLongNote : public GuitarNoteBase {
public:
    using Nodes = std::vector<Ref<Node>>;

    GuitarLongNote() : GuitarNoteBase(GuitarNoteType::Long) {}

    void StartLongNote(const NoteStartInfo& start);
    // Pressed and not settled yet.
    bool IsHeld() const { return _press && !_longEnd; }
    bool IsCompleted() const { return _completed; }

    void InputDown(Vec2 pos) override;
    bool ValidInputUp() const override { return _press; }
    void InputUp() override;
    // Sliding off the note does not end the hold.
    bool ValidInputMove() const override { return ValidInputDown(); }
    bool ValidInputPressOutFocus() const override { return !_longEnd; }
    void OnCreate() override;
    void Initialize() override;
    void SetSkin(const NoteSkinGroup& skin) override;
    void SetRestart() override;
    void ReleaseWrapper() override;
    void SetHitAction(JudgeMent judgement, bool judgeMentOut) override;

    // The note: two caps, and pieces one tile high that are stretched between them.
    float _topImageSize = 1.67f, _bottomImageSize = 1.67f;
    Nodes _noteTopObjectList, _noteCenterObjectList;
    Nodes _touchInactiveList; // hidden by the press

    // The overlay, built the same way. In the reverse style its body is what is left to hold, and shrinks.
    float _frontPressTopImageSize = 1.87f, _frontPressBottomImageSize = 1.87f;
    Ref<Node> _frontPressObject, _frontPressBodyObject;
    bool _isReverse = false;
    float _reverseOffset = 0.2f, _reverseScaleOffset = 0, _reverserPressScaleOffset = 0;

    // A dot marks each tile in which a sound starts.
    Ref<SpriteRenderer> _baseCenterDot;
    Sprites _baseCenterDotSprites; // none, or two that take turns
    std::array<float, 2> _dotXArray{};
    Ref<Node> _baseCenterDotPoolParent, _centerDotParent;
    int _createCenterDotCount = 5;

    // One effect loops while it is held; the other plays at each dot.
    Ref<SpriteRenderer> _frontNoteEffectImage, _frontDotEffectImage;
    Sprites _frontNoteEffectSprites, _frontDotEffectSprites;
    std::vector<float> _frontNoteEffectFrameTimes, _frontDotEffectFrameTimes;

    // What changes when the hold is settled.
    Nodes _successActiveList, _successInactiveList;
    Renderers _successInactiveRendererList, _successFadeRendererList;
    float _successFadeTime = 0.2f, _fadeValue = 0;
    Ref<Node> _scorePointer;
    float _scorePointerOffsetY = 0.5f;

    Ref<SpriteRenderer> _baseStart;
    Ref<SpriteRenderer> _baseTop_Normal, _baseCenter_Normal, _baseBottom_Normal;
    Ref<SpriteRenderer> _baseTop_Success, _baseCenter_Success, _baseBottom_Success;
    Ref<SpriteRenderer> _pressTop, _pressCenter, _pressBottom;

private:
    using DotPool = ObjectPool<Ref<SpriteRenderer>>;

    struct JudgeMentGroupSoundInfo {
        float GroupSoundStartTick = 0;
        GuitarSoundInfo BaseSoundInfo;
    };
    // The sounds that start within one tile.
    struct JudgeMentGroupInfo {
        int Index = 0;
        float StartTick = 0;
        std::vector<JudgeMentGroupSoundInfo> SoundInfos;
    };
    struct CenterDotInfo {
        float StartTick = 0;
        DotPool::Wrapper DotWrapper; // empty unless it is shown
    };

    void BuildGroups();
    void LayOut();
    void EndPressAction(bool success);
    void ReportProgress(GuitarNoteType type, bool addScore, int score);

    Routine PlayAction();
    float BeginPress();
    void PlayGroup(const JudgeMentGroupInfo& group);
    void PassDot(const CenterDotInfo& dot);
    void FollowFinger(float fingerY);
    void Complete();
    void UpdateCenterDot(float offsetY);
    void ReleaseDotsUpTo(float worldY);
    void ReleaseDots();
    Routine HeadEffectAnimation();
    Routine DotEffectAnimation();
    Routine HideUnpressedLook();

    bool _press = false, _longEnd = false, _completed = false;
    int _longGetPoint = 0;
    Vec2 _touchPos{0};
    float _touchOffSetPosY = 0;
    std::vector<JudgeMentGroupInfo> groupList;
    std::vector<CenterDotInfo> _centerDotList;
    DotPool _centerDotPool;
    Task _soundCor, _headEffectTask, _dotEffectTask;
};

} // namespace KVRT::GameMode
