// A hold's life outside the press; the press itself is in guitar_long_note_hold.cpp.

#include "gamemode/notes/guitar_long_note.h"

#include <cmath>

#include "core/tasks/common_utility.h"

namespace KVRT::GameMode {

void GuitarLongNote::OnCreate() {
    GuitarNoteBase::OnCreate();
    // The inner lambda captures by value because the pool keeps it long after this method has
    // returned.
    const auto moveTo = [](Ref<Node> parent, bool shown) {
        return [=](Ref<SpriteRenderer> dot) {
            dot->GetNode().SetParent(parent, Keep::Local);
            dot->SetActive(shown);
        };
    };
    _centerDotPool.InitializeCreateCount = _createCenterDotCount;
    _centerDotPool.ExpandCreateCount = 5;
    _centerDotPool.OnTake = moveTo(_centerDotParent, true);
    _centerDotPool.OnRelease = moveTo(_baseCenterDotPoolParent, false);
    _centerDotPool.OnObjectDestroy = [](Ref<SpriteRenderer> dot) { dot->GetNode().Destroy(); };
    _centerDotPool.SetOnCreate([original = _baseCenterDot, parent = _baseCenterDotPoolParent] {
        SpriteRenderer& dot = CloneOf(*original, parent);
        // Clones wait hidden under the pool's parent until `OnTake` moves and shows them.
        dot.SetActive(false);
        return Ref(dot);
    });
}

// Wipes whatever an earlier hold left behind, so that the same object can serve as a new note.
void GuitarLongNote::Initialize() {
    GuitarNoteBase::Initialize();
    _press = _longEnd = _completed = false;
    _longGetPoint = 0;
    groupList.clear();
    // Has to come before the list is cleared, since it finds the dots to give back through that
    // list.
    ReleaseDots();
    _centerDotList.clear();
    _dotEffectTask.Stop();
    _headEffectTask.Stop();

    _baseCenterDot->SetActive(false);
    ShowBlinkLayer();
    CommonUtility::SetActive(_successActiveList, false);
    CommonUtility::SetActive(_successInactiveList, true);
    CommonUtility::SetActive(_touchInactiveList, true);
    SetOpacity(_successInactiveRendererList, 1);
    SetOpacity(_successFadeRendererList, 1);
    _frontNoteEffectImage->SetActive(false);
    _frontDotEffectImage->SetActive(false);
}

void GuitarLongNote::StartLongNote(const NoteStartInfo& start) {
    // Comes first because the groups and the layout are computed from the note's length, sounds
    // and height.
    StartNote(start);
    BuildGroups();
    LayOut();
}

// A sound that starts after the last tile belongs to no group, and never plays.
void GuitarLongNote::BuildGroups() {
    constexpr int kTile = TickUnits::MIDI_DIVIDE_BEAT_TIME;
    // Rounding up gives a last, partly filled tile its own group: a length of 2.5 tiles makes 3
    // groups.
    for (int index = 0; index < int(std::ceil(LengthInTiles())); ++index) {
        JudgeMentGroupInfo group{.Index = index, .StartTick = float(index * kTile)};
        for (const GuitarSoundInfo& sound : SoundInfoList()) {
            const int offset = sound.StartTick - index * kTile;
            // The start of a tile belongs to it and the end to the next one. If a tile were 100
            // ticks, a sound at 200 would go to group 2 with offset 0, and one at 250 to the same
            // group with offset 50.
            if (offset >= 0 && offset < kTile) group.SoundInfos.push_back({float(offset), sound});
        }
        groupList.push_back(std::move(group));
    }
}

void GuitarLongNote::LayOut() {
    const float centerScale = CenterScale(_topImageSize, _bottomImageSize) + _reverseScaleOffset;
    _scorePointer->SetLocalPosition(Vec2(0, NoteHeight() + _scorePointerOffsetY));
    for (const auto& top : _noteTopObjectList) top->SetLocalPosition(Vec2(0, NoteHeight() - _topImageSize));
    for (const auto& center : _noteCenterObjectList) {
        center->SetLocalPosition(Vec2(0, _bottomImageSize));
        center->SetScale({1, centerScale});
    }

    _frontPressObject->SetActive(false);
    _frontPressObject->SetLocalPosition(Vec2(0));
    // The reverse overlay starts at full size because it shrinks during the hold; the normal one
    // starts at zero and grows.
    _frontPressObject->SetScale({1, _isReverse ? 1 : 0});
    _frontPressBodyObject->SetActive(_isReverse);
    _frontPressBodyObject->SetLocalPosition(Vec2(0, _bottomImageSize));
    _frontPressBodyObject->SetScale({1, _isReverse ? centerScale : 0});
    _pressBottom->SetActive(false);
}

void GuitarLongNote::SetSkin(const NoteSkinGroup& skin) {
    const SkinUtility::LongNoteSkinInfo& sprites = skin.LongNoteInfo;
    const std::pair<Ref<SpriteRenderer>, std::shared_ptr<Sprite>> parts[] = {
        {_baseStart, sprites.NoteBase_Start},          {_baseTop_Normal, sprites.Top_Normal},
        {_baseCenter_Normal, sprites.Center_Normal},   {_baseBottom_Normal, sprites.Bottom_Normal},
        {_baseTop_Success, sprites.Top_Success},       {_baseCenter_Success, sprites.Center_Success},
        {_baseBottom_Success, sprites.Bottom_Success}, {_pressTop, sprites.Top_Press},
        {_pressCenter, sprites.Center_Press},          {_pressBottom, sprites.Bottom_Press},
    };
    for (const auto& [display, sprite] : parts) {
        // A part that is not set, or that the skin has no sprite for, is skipped and keeps the
        // sprite it had.
        if (display && sprite) display->SetSprite(sprite);
    }
}

void GuitarLongNote::SetRestart() {
    GuitarNoteBase::SetRestart();
    _longGetPoint = 0;
    // `InputDown` ignores a note whose `_press` is still set, so this is what lets it be pressed
    // again.
    _press = _longEnd = false;
    ShowBlinkLayer();
}

void GuitarLongNote::ReleaseWrapper() {
    ReleaseDots();
    _centerDotList.clear();
    _soundCor.Stop();
    // Comes last, so that the dots are back in their pool and the sound routine has stopped before
    // the base lets the note go.
    GuitarNoteBase::ReleaseWrapper();
}

void GuitarLongNote::ReleaseDotsUpTo(float worldY) {
    for (CenterDotInfo& dot : _centerDotList) {
        if (dot.DotWrapper && dot.DotWrapper.Value()->GetNode().Position().y <= worldY) {
            // Only the wrapper is emptied. The entry itself stays, because `PlayAction` walks the
            // list by index and still needs its start tick.
            std::exchange(dot.DotWrapper, {}).Release();
        }
    }
}

void GuitarLongNote::ReleaseDots() {
    // No height exceeds infinity, so every dot that is still shown goes back.
    ReleaseDotsUpTo(std::numeric_limits<float>::infinity());
}

} // namespace KVRT::GameMode
