// Plays the opening of a chart on the game's own samples, for the song list. It is as loud as the song.
#include <fstream>
#include <map>
#include <sstream>

#include "gamemode/chart/guitar_json_data.h"
#include "sound/builder_main.h"
#include "sound/touch.h"
#include "sound/tune.h"
#include "sound/wave.h"

namespace {

using namespace sound;

constexpr double kSeconds = 15;
constexpr double kFadeSeconds = 2;

void Build(const Paths& arguments) {
    const auto chart =
        KVRT::GuitarJsonData::FromJson((std::ostringstream() << std::ifstream(arguments[0]).rdbuf()).str());
    if (!chart) throw std::runtime_error("not a chart");
    const auto tune = Tune::Read(arguments[1]);

    std::map<KVRT::FXSound, Wave> samples;
    std::optional<int> firstTick;
    Wave preview;
    for (const auto& note : chart->GuitarNoteList) {
        if (!note.IsPlayable()) continue;
        // Time zero is the first playable note in list order, so the preview opens on a sound.
        // With that note at tick 960, a sound 120 ticks into a note at 1440 is mixed in at
        // tune.Seconds(600).
        if (!firstTick) firstTick = note.StartTick;
        for (const auto& info : note.SoundInfoList) {
            const double at = tune.Seconds(note.StartTick + info.StartTick - *firstTick);
            // Only this sound is passed over, since another sound of the same note may have a
            // smaller StartTick.
            if (at >= kSeconds) continue;
            const auto path = KVRT::FXSoundPath(info.Sound, InstrumentOf(tune.Program())).value() + ".ogg";
            if (!samples.contains(info.Sound)) samples[info.Sound] = Wave::Read(arguments[2] / path);
            preview.Mix(samples[info.Sound], at, info.Volume);
        }
    }
    // A sound that begins just inside the limit may ring beyond it, so the length is set before
    // the fade is applied.
    preview.Resize(kSeconds);
    preview.FadeOut(kFadeSeconds);
    preview.WriteOgg(arguments[3]);
}

} // namespace

int main(int argc, char** argv) {
    return RunBuilder(argc, argv, 4, "build_preview CHART TUNE.mid SOUND_DIR PREVIEW.ogg", Build);
}
