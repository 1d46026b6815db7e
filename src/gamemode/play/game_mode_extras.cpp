// The bonus tiles, boxes and potions that a play adds to its chart.

#include "core/util/list_extension.h"
#include "data/queries/bonus_box_utility.h"
#include "data/state/data_manager.h"
#include "data/tables/music_records.h"
#include "gamemode/play/game_mode_manager.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "services/config/config_records.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT::GameMode {
namespace {

using GameEventBoxType = GameModeManager::GameEventBoxType;

constexpr int kTile = GameModeManager::kTile;
constexpr std::array kLines{NoteLine::Line_1, NoteLine::Line_2, NoteLine::Line_3, NoteLine::Line_4};

GuitarNoteInfo OneTile(NoteType type, NoteLine line, int tick) {
    return {.NoteLine = line, .NoteType = type, .StartTick = tick, .EndTick = tick + kTile};
}

// Both ends count, so a one-tile note at tick 0 occupies tick 0 and tick `kTile`. The tile right
// after a note is therefore taken as well.
bool Occupies(const GuitarNoteInfo& note, int tick) {
    return (note.IsPlayable() || note.NoteType == NoteType::Start) && note.StartTick <= tick && tick <= note.EndTick;
}

NoteLine Opposite(NoteLine line) {
    const auto found = std::ranges::find(kLines, line);
    // Two lanes on, wrapping round: `Line_1` pairs with `Line_3` and `Line_2` with `Line_4`. A
    // value outside the four lanes gives `None`.
    return found == kLines.end() ? NoteLine::None : kLines[(found - kLines.begin() + 2) % kLines.size()];
}

// Draws bombs and bonus boxes. Whichever comes up grows rarer, and the other likelier.
class BoxDraw {
public:
    BoxDraw(int bombOdds, int bonusOdds) : _bomb(bombOdds), _bonus(bonusOdds), _refill(bombOdds) {}

    GameEventBoxType Next() {
        // With odds of 30 and 70, draws 1 to 29 give a bomb and 30 to 99 a bonus box. A draw of
        // 100 keeps the previous pick, which is `Empty` if there was none, and the odds shift for
        // a repeated pick too.
        const int draw = Random::Range(1, _bomb + _bonus + 1);
        if (draw < _bomb + _bonus) _pick = draw < _bomb ? GameEventBoxType::Bomb : GameEventBoxType::Bonus;
        if (_pick == GameEventBoxType::Bomb) Shift(_bomb, _bonus);
        if (_pick == GameEventBoxType::Bonus) Shift(_bonus, _bomb);
        return _pick;
    }

private:
    void Shift(int& picked, int& other) const {
        // `other` must be worked out before `picked` is halved, as it uses the old value. From
        // bomb 30, bonus 70 and refill 30, a bonus pick gives bomb (30 + 40 + 30) / 2 = 50 and
        // bonus 35.
        other = (other + std::abs(picked - other) + _refill) / 2;
        picked /= 2;
    }

    int _bomb, _bonus, _refill;
    GameEventBoxType _pick = GameEventBoxType::Empty;
};

} // namespace

void GameModeManager::BuildBonusTileSkillList() {
    _bonusTimeSkillData = {};
    if (IsHighlight()) return;

    std::vector<NoteLine> lines(kLines.begin(), kLines.end());
    for (int left = _playMusicInfo->BonusTiles, tick = 0; left > 0; tick += kTile) {
        // Capping the count by what is left makes the total come out exactly. Seven tiles may fall
        // as rows of 3, 2, 1 and 1, each row one tile later than the last. Taking the first lanes
        // of a shuffled list keeps a row from using a lane twice.
        const int count = Random::Range(1, std::min(left, int(lines.size())));
        ListExtension::Shuffle(lines);
        for (int i = 0; i < count; ++i) _bonusTimeSkillData.notes.push_back(OneTile(NoteType::None, lines[i], tick));
        left -= count;
    }
}

// Only beside a sounding note, and never where both thumbs are busy.
NoteLine GameModeManager::GetEventBoxLine(int startTick, bool isPotion) const {
    std::vector<NoteLine> busy;
    int startingTaps = 0;
    const auto examine = [&](std::span<const GuitarNoteInfo> notes) {
        for (const GuitarNoteInfo& note : notes) {
            if (!Occupies(note, startTick)) continue;
            busy.push_back(note.NoteLine);
            // Counts only one-tile notes that begin on this very tick; held notes and notes begun
            // earlier make their lane busy without adding here.
            startingTaps += note.StartTick == startTick && note.Length() == kTile;
        }
    };
    examine(Chart());
    // In a challenge a box must also keep clear of the potions, so `BuildPotionList()` has to run
    // before the boxes are placed.
    if (IsChallenge() && !isPotion) examine(_potionSkillData.notes);

    if (startingTaps > 1 || busy.empty()) return NoteLine::None;
    // A single busy lane, say `Line_2`, puts the item on `Line_4`.
    if (busy.size() != 3) return Opposite(busy[busy.size() == 2 ? 1 : 0]);
    // Three entries cannot cover four lanes, so the search always finds one and its result can be
    // dereferenced.
    return *std::ranges::find_if(kLines, [&](NoteLine line) { return std::ranges::count(busy, line) == 0; });
}

std::optional<GuitarNoteInfo> GameModeManager::CreateItem(int startTick, bool isPotion) const {
    const NoteLine line = GetEventBoxLine(startTick, isPotion);
    // Turns down a spot whose own lane has a chart note one tile before or after. As `Occupies()`
    // includes a note's end, a note over tiles 2 to 3 also rules out an item at tile 4.
    const auto crowds = [&](const GuitarNoteInfo& note) {
        return note.NoteLine == line && (Occupies(note, startTick - kTile) || Occupies(note, startTick + kTile));
    };
    if (line == NoteLine::None || std::ranges::any_of(Chart(), crowds)) return {};
    return OneTile(NoteType::Normal, line, startTick);
}

std::optional<GuitarNoteInfo> GameModeManager::CreateEventBox(int startTick) const {
    if (IsChallenge() && std::ranges::count(_potionSkillData.notes, startTick, &GuitarNoteInfo::StartTick)) return {};
    return CreateItem(startTick, false);
}

std::optional<GuitarNoteInfo> GameModeManager::CreatePotion(int startTick) const {
    return CreateItem(startTick, true);
}

void GameModeManager::BuildEventBoxList(int customStartTick) {
    const bool hasBoxes = !IsHighlight() && TutorialManager::IsPhaseComplete(kBoxesPhase);
    // Both lists start empty on each build, and stay marked invalid in a highlight or before the
    // boxes phase is complete.
    _bonusBoxSkillData = _bombBoxSkillData = {.isValid = hasBoxes};
    if (!hasBoxes || _noteEventList.empty()) return;
    const BonusBoxGiftConfig* gift = BonusBoxUtility::GetCurrentGiftConfig();
    // Without a gift config, `TryAddBonusBox()` takes the requirement as 0 and places no bonus
    // box.
    _giftRequiredBoxes = gift ? std::optional(gift->requiredBoxes) : std::nullopt;

    const int last = _noteEventList.back();
    // The first try comes one tile after a custom start, or two tiles after the first note event.
    const int base = (customStartTick > 0 ? customStartTick : _noteEventList.front() + kTile) + kTile;
    BoxDraw draw(_bombBoxDefaultRate, _bunosBoxDefaultRate);
    for (int tile = 0; tile < last / kTile && base + tile * kTile < last; ++tile) {
        const int tick = base + tile * kTile;
        const bool firstHalf = tile <= last / (2 * kTile);
        // Drawn for every tile tried, so the odds move on even when no box can be placed there.
        const GameEventBoxType pick = draw.Next();
        // The loop adds one more tile to the skip: after a bonus box the next try is 11 tiles on
        // in the first half and 9 in the second.
        if (pick == GameEventBoxType::Bonus && TryAddBonusBox(tick)) tile += firstHalf ? 10 : 8;
        if (pick == GameEventBoxType::Bomb && TryAddBombBox(tick)) {
            // Bombs follow each other more closely in the second half, with 5 tiles between tries
            // instead of 9. Once the bonus boxes have reached their maximum, the step grows to 17.
            tile += _bonusBoxCreateCount >= _bonusBoxCreateMaxCount ? 16 : firstHalf ? 8 : 4;
        }
    }
}

bool GameModeManager::TryAddBonusBox(int tick) {
    // None falls in a build that cannot open them.
    if (!CommonTopUIPopup::HasBoxes()) return false;
    if (!TutorialManager::IsPhaseComplete(kDailyMissionPhase) && DataManager::MissionInfo.MusicPlayedCount <= 2)
        return false;
    // The smaller bound wins: 3 required boxes and a maximum of 5 give 3. `BuildEventBoxList()`
    // empties the list but leaves this count, so boxes from an earlier build still weigh against
    // the limit.
    const int limit = std::min(_giftRequiredBoxes.value_or(0), BonusBoxUtility::GetMaxGiftsInGameplay());
    const auto box = _bonusBoxCreateCount < limit ? CreateEventBox(tick) : std::nullopt;
    if (!box) return false;
    _bonusBoxSkillData.notes.push_back(*box);
    ++_bonusBoxCreateCount;
    return true;
}

bool GameModeManager::TryAddBombBox(int tick) {
    // In a challenge only the removal item keeps bombs out; elsewhere they begin at floor level 2.
    const bool allowed = IsChallenge() ? !_useBombRemovalItem : DataManager::PlayerInfo.FloorLevel > 1;
    const auto box = allowed ? CreateEventBox(tick) : std::nullopt;
    if (box) _bombBoxSkillData.notes.push_back(*box);
    return box.has_value();
}

// A potion's weight is the number of tiles by which it came late; it refills that much more.
void GameModeManager::BuildPotionList(bool customStartTick) {
    _potionSkillData = {.isValid = !IsHighlight()};
    if (IsHighlight() || _noteEventList.empty()) return;

    const int last = _noteEventList.back();
    // A custom start carries on the spacing of the previous build: with a delay of 10 tiles and
    // the last potion 4 tiles before the end, the first try is at 1 + 10 - 4 = 7 tiles. Otherwise
    // the start is rounded down to a whole tile, so 45 tiles at a ratio of 0.25 give 11, plus 1.
    const int base = kTile + (customStartTick ? _potionDelayLength * kTile - _nextPotionStartTick
                                              : int(float(_gameLastTick) * _potionStartRatio / kTile) * kTile);
    std::vector<GuitarNoteInfo>& potions = _potionSkillData.notes;
    for (int tile = 0; tile < last / kTile && base + tile * kTile < last; ++tile) {
        if (auto potion = CreatePotion(base + tile * kTile)) {
            // Three failed tiles give the next potion a weight of 3, and the count begins again at
            // 0. It is a member, so misses after the last potion carry over to the next build.
            potion->PotionWeight = std::exchange(_potionWeight, 0);
            potions.push_back(*potion);
            tile += _potionDelayLength;
        } else {
            ++_potionWeight;
        }
    }
    // The distance already covered since the last potion, which the next build with a custom start
    // takes off its delay.
    _nextPotionStartTick = potions.empty() ? 0 : _gameLastTick - potions.back().StartTick;
}

} // namespace KVRT::GameMode
