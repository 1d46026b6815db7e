#pragma once

#include <vector>

#include "gamemode/chart/guitar_json_data.h"
#include "midi2chart/midi_converter_base.h"

namespace MIDI {

// Turns one authoring file into a chart. Use a new converter for each file.
class GuitarConverter final : public MidiConverterBase {
public:
    // Lane velocities: below 50 and above 100 a tap, in between a hold.
    static constexpr int NORMAL_NOTE_VELOCITY_MAX = 49;
    static constexpr int LONG_NOTE_VELOCITY_MAX = 100;
    static constexpr int DOUBLE_NOTE_VELOCITY_MAX = 127;

    // A file with errors leaves them in `logFolder`/<name>.txt.
    explicit GuitarConverter(std::filesystem::path logFolder);

    void AddCheckList() override;
    bool ReadMidiFile(const std::filesystem::path& midiPath, const std::string& fileName) override;
    bool SaveDate(const std::filesystem::path& savePath, const std::filesystem::path& outputPath,
                  const std::string& fileName) override;

    const KVRT::GuitarJsonData& Chart() const { return _guitarJsonData; }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    void AddLaneNote(const NoteEvent& event);
    void AddMarkerNote(KVRT::NoteType type, const NoteEvent& event);
    KVRT::GuitarSoundInfo SoundOf(const NoteEvent& event) const;

    void CheckNotes(const std::string& midiPath, const std::string& fileName);
    void AttachSounds(const std::string& midiPath);
    void WriteErrorLog(const std::string& fileName);
    bool WriteFile(const std::filesystem::path& path, const std::string& text, std::ios::openmode mode);

    KVRT::GuitarJsonData _guitarJsonData;
    std::vector<KVRT::GuitarSoundInfo> _guitarSoundInfoList; // not yet attached, so in ticks of the song
    std::map<int, KVRT::NoteLine> _matchNoteLine;
    std::map<int, KVRT::FXSound> _matchFxSound;
    std::filesystem::path _logFolder;
    std::vector<std::string> _errors;
};

} // namespace MIDI
