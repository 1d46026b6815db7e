// A frame of the song: spawning the notes that are due, and moving them all.

#include "core/app/game_manager.h"
#include "data/state/data_manager.h"
#include "data/tables/music_records.h"
#include "gamemode/clock/guitar_game_mode_utililty.h"
#include "gamemode/notes/guitar_long_note.h"
#include "gamemode/notes/guitar_miss_note.h"
#include "gamemode/notes/guitar_tap_note.h"
#include "gamemode/notes/item_notes.h"
#include "gamemode/play/game_mode_manager.h"
#include "gamemode/sound/sound_manager.h"

namespace KVRT::GameMode {
namespace {

// High enough to put a miss tile behind every real note, also to the finger.
constexpr int kMissNoteIndex = 10000;

} // namespace

// The items are spawned before the chart notes, so that the lanes they take are already in
// _useNoteList when AddMissNotes looks for free ones. RemoveDupMissNote must follow the chart
// notes, and the final UpdateNote moves the newcomers in the same frame.
void GameModeManager::OnFrame() {
    if (GameManager::Instance().IsPause() || CurrState() != GameState::State_Play) return;
    CalculateCurrentTimeInfo();

    if (_gameState == GameStateType::BonusTime) {
        CheckBonusSkillList();
    } else {
        if (IsChallenge()) {
            CheckPotionSkillData();
            CheckChallengeGauge();
        }
        CheckBonusBoxSkillData();
        CheckBombBoxSkillData();
        CheckSkillList();
        RemoveDupMissNote();
    }
    UpdateNote(true);
}

// Calls `spawn(index, line)` for each due entry from `next` on, and moves `next` past the last of them.
template <class Spawn>
void GameModeManager::SpawnDue(std::span<const GuitarNoteInfo> entries, size_t& next, Spawn spawn) {
    // The entries must rise in StartTick: an entry that is due moves `next` past all before it, so
    // an earlier one still waiting would never spawn.
    const int lanes = int(_noteLines.size());
    for (size_t index = next; index < entries.size(); ++index) {
        const GuitarNoteInfo& entry = entries[index];
        if (entry.NoteType == NoteType::Event) continue;
        if (CurrentTime() < GetStartTime(GetTickToTime(GetStartTick(entry.StartTick)))) continue;

        const int lane = GuitarGameModeUtililty::GetShiftNoteLine(entry.NoteLine, lanes, _playMusicInfo->MirrorOption,
                                                                  _bnoteLineReverse, _noteLineShiftOffset);
        if (lane >= 0 && lane < lanes) spawn(int(index), NoteLine(lane + 1));
        next = index + 1;
    }
}

// Gives null when the pool yields no note of this type, so callers must check. Only real notes
// join _useNoteList, which is why the loops over it do not check.
template <class Note>
Ref<Note> GameModeManager::TakeNote(NoteObjPoolManager::NotePool& pool) {
    const Ref<Note> note = pool.Take().Value().As<Note>();
    if (note) _useNoteList.push_back(note);
    return note;
}

// `baseStartTick` keeps the chart tick and `noteStartTick` the play tick. A chart tick of 960 with
// a start offset of 480 plays at 480, and with a loop offset of 7680 on top at 8160. Index, score
// and sounds are left to the caller.
NoteStartInfo GameModeManager::StartInfo(const GuitarNoteInfo& entry, NoteLine line) const {
    const NoteLineObject& lane = _noteLines.at(int(line) - 1);
    const int playTick = GetStartTick(entry.StartTick);
    return {.baseStartTick = entry.StartTick,
            .baseEndTick = entry.EndTick,
            .startPos = lane._startObject->Position(),
            .endPos = lane._endObject->Position(),
            .bpm = BPM(),
            .timing = TimingOf(playTick),
            .noteStartTick = playTick,
            .noteLength = float(entry.Length()),
            .noteLine = line,
            .potionWeight = float(entry.PotionWeight)};
}

void GameModeManager::CheckSkillList() {
    if (Chart().empty()) return;
    SpawnDue(Chart(), _prevCheckIndex, [&](int index, NoteLine line) { SpawnChartNote(index, line); });
    CheckChartEnd();
}

void GameModeManager::SpawnChartNote(int index, NoteLine line) {
    const GuitarNoteInfo& entry = Chart()[index];
    if (!entry.IsPlayable()) return;
    NoteStartInfo start = StartInfo(entry, line);
    start.noteIndex = index;
    start.soundList = entry.SoundInfoList;
    start.scorePoint = GetNoteScorePoint(entry);

    if (entry.NoteType == NoteType::Long) {
        if (const auto hold = TakeNote<GuitarLongNote>(_noteObjPoolManager->LongNotePool)) hold->StartLongNote(start);
    } else if (const auto tap = TakeNote<GuitarTapNote>(_noteObjPoolManager->TapNotePool)) {
        tap->SetSprite(_spriteIdx);
        if (++_spriteIdx >= std::ssize(tap->_noteVariousSprites)) _spriteIdx = 0;
        tap->StartNote(start);
    }
    // Comes after TakeNote, so that the note's own lane already counts as taken.
    AddMissNotes(entry);
}

// The first note of a tick fills the empty lanes beside it.
void GameModeManager::AddMissNotes(const GuitarNoteInfo& entry) {
    const int playTick = GetStartTick(entry.StartTick);
    if (playTick <= _lastMissNoteCreateTick) return;
    _lastMissNoteCreateTick = playTick;

    for (int line = 1; line <= std::ssize(_noteLines); ++line) {
        if (!CheckValidAddMissNote(playTick, playTick + entry.Length(), NoteLine(line))) continue;
        NoteStartInfo start = StartInfo(entry, NoteLine(line));
        start.noteIndex = kMissNoteIndex;
        if (const auto tile = TakeNote<GuitarMissNote>(_noteObjPoolManager->MissNotePool)) tile->StartMissNote(start);
    }
}

// The window is half open: for a tile from 480 to 720, a note starting on the line at 480 or 600
// blocks it and one at 720 does not.
bool GameModeManager::CheckValidAddMissNote(int notestrattick, int noteendtick, NoteLine noteline) const {
    return std::ranges::none_of(_useNoteList, [&](const auto& note) {
        return note->Line() == noteline && notestrattick <= note->NoteStartTick() &&
               note->NoteStartTick() < noteendtick;
    });
}

// AddMissNotes runs at the first note of a tick, when the other notes of a chord are not yet
// spawned, so a tile may lie where a tap follows. Such tiles are taken out here: one at 480 with a
// length of 240 goes for a tap on its line at 600, but not for one at 720.
void GameModeManager::RemoveDupMissNote() {
    const auto coversTap = [&](const GuitarNoteBase& tile) {
        return std::ranges::any_of(_useNoteList, [&](const Ref<GuitarNoteBase>& other) {
            const GuitarNoteBase& tap = *other;
            const int offset = tap.NoteStartTick() - tile.NoteStartTick();
            return tap.NoteType() == GuitarNoteType::Tap && tap.Line() == tile.Line() && offset >= 0 &&
                   offset < tile.NoteLength();
        });
    };
    // Runs backwards so that an erase does not shift entries still to be looked at.
    for (size_t i = _useNoteList.size(); i-- > 0;) {
        GuitarNoteBase& note = *_useNoteList[i];
        if (note.NoteType() != GuitarNoteType::Miss || !coversTap(note)) continue;
        // Released first, because erasing drops the list's reference and `note` may then dangle.
        note.ReleaseWrapper();
        _useNoteList.erase(_useNoteList.begin() + i);
    }
}

void GameModeManager::CheckBonusSkillList() {
    SkillQueue& tiles = _bonusTimeSkillData;
    SpawnDue(tiles.notes, tiles.next, [&](int index, NoteLine line) {
        const auto tile = TakeNote<GuitarNoteBase>(_noteObjPoolManager->BonusNotePool);
        if (!tile) return;
        NoteStartInfo start = StartInfo(tiles.notes[index], line);
        start.noteIndex = index;
        start.scorePoint = 1;
        tile->StartNote(start);
        tile->SetJudgeMentValid(true);
    });
    // Bonus time ends only when the last tile has had its time plus the end offset: with an
    // EndTick of 4800 and two tiles of offset, after chart tick 5280.
    if (!tiles.IsSpent() || !HasPassed(GetStartTick(tiles.notes.back().EndTick + EndOffset()))) return;

    SoundManager::Instance().StopSound();
    _gameState = GameStateType::None;
    ClearSong();
}

template <class Note, class Start>
void GameModeManager::SpawnDueItems(SkillQueue& queue, NoteObjPoolManager::NotePool& pool, Start start) {
    if (!queue.isValid) return;
    SpawnDue(queue.notes, queue.next, [&](int index, NoteLine line) {
        const auto item = TakeNote<Note>(pool);
        if (!item) return;
        start(*item, StartInfo(queue.notes[index], line));
        // Items can be touched from the moment they spawn. Among the notes outside the chart,
        // UpdateNote opens only bonus boxes, miss tiles and bombs.
        item->SetJudgeMentValid(true);
    });
    if (queue.IsSpent()) queue = {};
}

void GameModeManager::CheckPotionSkillData() {
    const auto start = [](GuitarPotionNote& potion, const NoteStartInfo& info) { potion.StartNote(info); };
    SpawnDueItems<GuitarPotionNote>(_potionSkillData, _noteObjPoolManager->PotionNotePool, start);
}

void GameModeManager::CheckBonusBoxSkillData() {
    const auto start = [&](GuitarBonusBoxNote& box, const NoteStartInfo& info) {
        box.StartNote(info);
        ++_bonusIndex;
    };
    SpawnDueItems<GuitarBonusBoxNote>(_bonusBoxSkillData, _noteObjPoolManager->BonusBoxNotePool, start);
    // Boxes caught in this song add to the stored count: with 3 stored, 2 caught and 5 required,
    // the rest of the queue is dropped. Without a required number the queue runs to its end.
    const int collected = _collectedBonusBox + DataManager::BonusBoxInfo.BoxesCollected;
    if (_giftRequiredBoxes && collected >= *_giftRequiredBoxes) _bonusBoxSkillData = {};
}

void GameModeManager::CheckBombBoxSkillData() {
    if (_useBombRemovalItem) return;
    const auto start = [&](GuitarBombBoxNote& bomb, const NoteStartInfo& info) {
        bomb.StartBoombNote(info);
        _lastBombNoteCreateTick = info.noteStartTick;
    };
    SpawnDueItems<GuitarBombBoxNote>(_bombBoxSkillData, _noteObjPoolManager->BombBoxNotePool, start);
}

void GameModeManager::UpdateNote(bool judgementvalid) {
    // The wrapper goes back while the list still holds the note. The predicate runs once for each
    // note, so none is released twice.
    std::erase_if(_useNoteList, [](const auto& note) {
        const bool ended = note->IsNoteEnd();
        if (ended) note->ReleaseWrapper();
        return ended;
    });

    // In clear mode the notes must be played in order: only those of the earliest pending tick take a touch.
    std::optional<int> openTick;
    // Sets openTick from the first chart note it is given, hence the IsPending test must come
    // before this call in the loop. With pending taps at 480, 480 and 720, both at 480 open and
    // the third waits.
    const auto isInTurn = [&](const GuitarNoteBase& note) {
        using enum GuitarNoteType;
        if (!note.IsChartNote())
            return note.NoteType() == BonusBox || note.NoteType() == Miss || note.NoteType() == Bomb;
        if (!openTick) openTick = note.NoteStartTick();
        return IsChallenge() || note.NoteStartTick() <= *openTick;
    };
    for (size_t i = 0; i < _useNoteList.size(); ++i) {
        GuitarNoteBase& note = *_useNoteList[i];
        // Passing false closes nothing; notes that are not open yet just stay so, as when
        // LoadGameData lays out the field.
        if (note.IsPending() && isInTurn(note) && !note.IsJudgeMentValid()) note.SetJudgeMentValid(judgementvalid);
        note.UpdateMove(CurrentTime(), TimingOf(note.NoteStartTick()));
    }
}

// Takes the time from the caller instead of the clock, and neither opens nor removes notes.
void GameModeManager::MoveNotes(float playTime) {
    for (const auto& note : _useNoteList) note->UpdateMove(playTime, TimingOf(note->NoteStartTick()));
}

} // namespace KVRT::GameMode
