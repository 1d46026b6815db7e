/*
 * Builds a guitar chart from a MIDI file in which the key says what a note is and the velocity
 * says how it is played. The constructor registers a handler for each known key; as the base class
 * pairs note-ons with note-offs, the handlers fill a list of notes and a separate list of loose
 * sounds. Once the file is read, the notes are checked and each sound is moved into the note that
 * spans its start. Problems are collected as text and not thrown, so one run reports them all.
 */
#include "midi2chart/guitar_converter.h"

#include <algorithm>
#include <fstream>
#include <span>

#include <fmt/format.h>

#include "midi2chart/note_table.h"

namespace MIDI {

using namespace KVRT;

namespace {

// Each entry is the highest velocity of its layer or step.
constexpr int VELOCITY_DEFAULT_VALUE[] = {82, 84, 86, 88, 90, 100, 110, 120, 123, 126, 127};
constexpr int VELOCITY_E0_VALUE[] = {100, 110, 120, 127};
constexpr int VELOCITY_PIANO_VALUE[] = {82, 90, 110, 120};
constexpr int VELOCITY_VOLUME_VALUE[] = {100, 110, 120};

// These velocities stand for one volume each and are matched exactly. The lists must stay sorted
// for the binary search.
constexpr int PERCENT60_VOLUME_VALUE[] = {121, 124};
constexpr int PERCENT80_VOLUME_VALUE[] = {81, 83, 85, 87, 89, 122, 125};
constexpr int PERCENT100_VOLUME_VALUE[] = {82, 84, 86, 88, 90, 123, 126, 127};

constexpr int kEventNoteCount = 2;

// The tests depend on their order: the C_1 test catches only keys that the first one left over. An
// empty result means that the key has a single layer.
std::span<const int> LayersOf(int key) {
    using enum Note_Table;
    if (key == kEventKey || (key >= Key(E_1) && key <= Key(C_5))) return VELOCITY_DEFAULT_VALUE;
    if (key == Key(E_0)) return VELOCITY_E0_VALUE;
    if (key >= Key(C_1)) return VELOCITY_PIANO_VALUE;
    return {};
}

// Finds the first entry not below the velocity: 85 falls in the layer that ends at 86, which is
// index 2. A velocity above the last entry, or a key without layers, gives layer 0.
int LayerOf(int key, int velocity) {
    const auto layers = LayersOf(key);
    const auto found = std::ranges::lower_bound(layers, velocity);
    return found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
}

// The exact lists come first, as they override the ramps. In the default layers 121, 122 and 123
// are thus one sample at 0.6, 0.8 and full volume.
float VolumeOf(int velocity) {
    if (std::ranges::binary_search(PERCENT60_VOLUME_VALUE, velocity)) return 0.6f;
    if (std::ranges::binary_search(PERCENT80_VOLUME_VALUE, velocity)) return 0.8f;
    if (std::ranges::binary_search(PERCENT100_VOLUME_VALUE, velocity)) return 1;
    int bottom = 0;
    // Volume climbs from 0 to 1 within each step and then starts over: 50 gives 0.5, 100 gives 1,
    // and 105 gives 5 / 10 = 0.5. Only velocities above 127 get past the loop.
    for (int top : VELOCITY_VOLUME_VALUE) {
        if (velocity <= top) return static_cast<float>(velocity - bottom) / static_cast<float>(top - bottom);
        bottom = top;
    }
    return 0;
}

} // namespace

// The handlers keep a pointer to this object, which holds because the base class forbids copying.
GuitarConverter::GuitarConverter(std::filesystem::path logFolder) : _logFolder(std::move(logFolder)) {
    AddCheckList();
    _controllerCallback = [](int, int, int) {};
}

void GuitarConverter::AddCheckList() {
    // The first registration of a key wins, so the start keys keep their meaning although they have samples.
    int lane = 0;
    // Lanes count from 1, in the order of kLaneKeys.
    for (int key : kLaneKeys) {
        _matchNoteLine.emplace(key, static_cast<NoteLine>(++lane));
        _noteCheckList.emplace(key, std::bind_front(&GuitarConverter::AddLaneNote, this));
    }
    for (int key : kStartKeys)
        _noteCheckList.emplace(key, std::bind_front(&GuitarConverter::AddMarkerNote, this, NoteType::Start));
    _noteCheckList.emplace(kEventKey, std::bind_front(&GuitarConverter::AddMarkerNote, this, NoteType::Event));

    for (int key = Key(Note_Table::C_0); key <= Key(Note_Table::C_6); ++key) {
        const auto sample = FirstSampleOfKey(key);
        // A key without a sample gets no handler here. Unless it was registered above, the base
        // class then ignores its notes.
        if (sample == FXSound::None) continue;
        // Start and event keys get their sample recorded here too, although their handlers stay.
        // SoundOf needs it for the sound that a marker carries.
        _matchFxSound.emplace(key, sample);
        _noteCheckList.emplace(key, [this](const NoteEvent& event) { _guitarSoundInfoList.push_back(SoundOf(event)); });
    }
}

void GuitarConverter::AddLaneNote(const NoteEvent& event) {
    const int velocity = event.startVelocity;
    if (velocity > DOUBLE_NOTE_VELOCITY_MAX) return;
    // Velocity 49 is a tap, 50 and 100 are holds, and 101 is a tap again.
    const bool isLong = velocity > NORMAL_NOTE_VELOCITY_MAX && velocity <= LONG_NOTE_VELOCITY_MAX;
    _guitarJsonData.GuitarNoteList.push_back({.Channel = event.channel,
                                              .NoteLine = _matchNoteLine.at(event.keyType),
                                              .NoteType = isLong ? NoteType::Long : NoteType::Normal,
                                              .StartTick = event.startPos,
                                              .EndTick = event.endPos});
}

void GuitarConverter::AddMarkerNote(NoteType type, const NoteEvent& event) {
    // A marker brings its own sound, already in ticks from the start of the note, so AttachSounds
    // has nothing to do for it. The length must be taken while both ticks are still those of the
    // song.
    auto sound = SoundOf(event);
    sound.EndTick = sound.Length();
    sound.StartTick = 0;
    _guitarJsonData.GuitarNoteList.push_back({.Channel = event.channel,
                                              .NoteType = type,
                                              .StartTick = event.startPos,
                                              .EndTick = event.endPos,
                                              .SoundInfoList = {sound}});
}

// The samples of a key follow one another in FXSound, so the layer is simply added to the first. A
// key without a recorded sample counts from 0.
GuitarSoundInfo GuitarConverter::SoundOf(const NoteEvent& event) const {
    const auto base = _matchFxSound.find(event.keyType);
    const int baseId = base == _matchFxSound.end() ? 0 : static_cast<int>(base->second);
    return {.Channel = event.channel,
            .Sound = static_cast<FXSound>(baseId + LayerOf(event.keyType, event.startVelocity)),
            .StartTick = event.startPos,
            .EndTick = event.endPos,
            .Volume = VolumeOf(event.startVelocity)};
}

bool GuitarConverter::ReadMidiFile(const std::filesystem::path& midiPath, const std::string& fileName) {
    _guitarJsonData.Clear();
    _errors.clear();
    if (_midiReader.ReadMidiFile(midiPath))
        ConvertEvent();
    else
        _errors.push_back(_midiReader.Error());

    // The checks run even after a failed read. The chart is empty then, so the log also reports a
    // wrong number of event notes.
    CheckNotes(midiPath.string(), fileName);
    AttachSounds(midiPath.string());
    if (_errors.empty()) return true;
    WriteErrorLog(fileName);
    return false;
}

void GuitarConverter::CheckNotes(const std::string& midiPath, const std::string& fileName) {
    const auto& notes = _guitarJsonData.GuitarNoteList;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Start notes may have no length. The index in the message is the note's place as
        // converted, before SaveDate sorts the list.
        if (notes[i].NoteType != NoteType::Start && notes[i].Length() <= 0)
            _errors.push_back(fmt::format("{}Bad note status StartTick: {} / EndTick : {} / filePath : {}", i,
                                          notes[i].StartTick, notes[i].EndTick, midiPath));
    }
    const auto events = std::ranges::count(notes, NoteType::Event, &GuitarNoteInfo::NoteType);
    if (events != kEventNoteCount)
        _errors.push_back(fmt::format("{} event note error, number of event notes {}", fileName, events));
}

void GuitarConverter::AttachSounds(const std::string& midiPath) {
    // Each note in turn claims the unclaimed sounds of its channel and span, which stays quick on a huge file.
    std::multimap<std::pair<int, int>, std::size_t> unclaimed;
    // Sorted by channel and then by tick, the sounds that start within one note form a single run,
    // which two lookups can find.
    for (std::size_t i = 0; i < _guitarSoundInfoList.size(); ++i)
        unclaimed.emplace(std::pair(_guitarSoundInfoList[i].Channel, _guitarSoundInfoList[i].StartTick), i);

    std::vector<GuitarNoteInfo*> owners(_guitarSoundInfoList.size());
    for (auto& note : _guitarJsonData.GuitarNoteList) {
        // Besides having nothing to claim, a note of negative length would put `last` before the
        // first sound, and the loop would run past it.
        if (note.NoteType == NoteType::Start || note.Length() <= 0) continue;
        // The end is not included: a note from 480 to 960 claims a sound at 480 but leaves one at
        // 960 to the next note. Where notes of a channel overlap, the earlier in the list wins.
        const auto last = unclaimed.lower_bound({note.Channel, note.EndTick});
        for (auto it = unclaimed.lower_bound({note.Channel, note.StartTick}); it != last; it = unclaimed.erase(it))
            owners[it->second] = &note;
    }

    // Goes through the sounds in their original order, so errors and attached sounds keep that
    // order as well. The owner pointers hold because no note is added or moved in this method.
    for (std::size_t i = 0; i < owners.size(); ++i) {
        auto sound = _guitarSoundInfoList[i];
        if (!owners[i]) {
            _errors.push_back(
                fmt::format("No play notes! SoundInfo StartTick: {} / Sound : {} / Volume : {} / filePath : {}",
                            sound.StartTick, FXSoundName(sound.Sound), sound.Volume, midiPath));
            continue;
        }
        // From here on ticks count from the start of the note: a sound from 600 to 720 in a note
        // at 480 becomes 120 to 240.
        sound.StartTick -= owners[i]->StartTick;
        sound.EndTick -= owners[i]->StartTick;
        owners[i]->SoundInfoList.push_back(sound);
    }
}

void GuitarConverter::WriteErrorLog(const std::string& fileName) {
    WriteFile(_logFolder / (fileName + ".txt"), fmt::format("{}\n", fmt::join(_errors, "\n")), std::ios::trunc);
}

bool GuitarConverter::SaveDate(const std::filesystem::path& savePath, const std::filesystem::path& outputPath,
                               const std::string& fileName) {
    auto& notes = _guitarJsonData.GuitarNoteList;
    // Notes arrive track by track and so not in order of time. The stable sort keeps those on the
    // same tick in the order of their tracks.
    std::ranges::stable_sort(notes, {}, &GuitarNoteInfo::StartTick);
    for (auto& note : notes) std::ranges::stable_sort(note.SoundInfoList, {}, &GuitarSoundInfo::StartTick);

    const auto scoreLine = fmt::format("{},{}\n", fileName, _guitarJsonData.MaxScore());
    // The chart is replaced, while the score line is added to a file shared by all songs, and only
    // if the chart was written.
    return WriteFile(savePath, _guitarJsonData.ToJson(), std::ios::trunc) &&
           WriteFile(outputPath / "MaxScore.csv", scoreLine, std::ios::app);
}

bool GuitarConverter::WriteFile(const std::filesystem::path& path, const std::string& text, std::ios::openmode mode) {
    // A directory that cannot be made is not reported here, since opening the file then fails and
    // is.
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(path.parent_path(), shownByTheWrite);
    std::ofstream file(path, std::ios::binary | mode);
    file << text;
    // Closing flushes the buffer, so a full disk shows up in the check below and not unseen in the
    // destructor.
    file.close();
    if (!file) _errors.push_back("Error : cannot write " + path.string());
    return !file.fail();
}

} // namespace MIDI
