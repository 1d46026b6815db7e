// Renders the effects and the music of one recipe file.
#include <fstream>

#include "core/sound/fx_sound.h"
#include "sound/builder_main.h"
#include "sound/layers.h"

namespace sound {
namespace {

// Loops are rendered this much past their end, so that notes still ringing there are in the wave
// when Wrap is given the loop's length.
constexpr double kRingOnSeconds = 3;
constexpr double kFadeFraction = 0.35;

// A sound is named by its id. One without an id gives its path, starting with a slash.
std::string PathOf(const RecipeLine& head) {
    if (head.words.size() != 1) head.Fail("a sound needs one name");
    const auto& name = head.words[0];
    // The slash has to go: joined to the sound folder, an absolute path would replace the folder.
    if (name.starts_with('/')) return name.substr(1);
    // Walks the ids upwards and gives up at the first one that is no effect, so the effect ids
    // must have no gaps.
    for (int id = static_cast<int>(KVRT::FXSound::EffectSoundStart) + 1;; ++id) {
        const auto sound = static_cast<KVRT::FXSound>(id);
        if (!KVRT::IsEffectSound(sound)) head.Fail("no effect is called " + name);
        if (KVRT::FXSoundName(sound) == name) return *KVRT::FXSoundPath(sound);
    }
}

Wave RenderMusic(const RecipeLine& line, Synth& synth, const std::filesystem::path& tuneFolder) {
    if (line.words.size() != 1) line.Fail("a tune needs one name");
    const auto tune = Tune::Read(tuneFolder / (line.words[0] + ".mid"));
    auto wave = synth.Render(tune, tune.Seconds(tune.length) + kRingOnSeconds);
    wave.Wrap(tune.Seconds(tune.length));
    return wave;
}

Wave RenderLayer(const RecipeLine& line, Synth& synth, double seconds) {
    if (line.verb == "tune") line.Fail("a tune must be the only layer of a loop");
    auto wave = line.verb == "play"   ? PlayLayer(line, synth, seconds)
                : line.verb == "tone" ? ToneLayer(line)
                                      : NoiseLayer(line);
    // Has to come before Normalise, which would otherwise be asked to raise near silence to the
    // full gain.
    if (wave.Peak() < 1e-4f) line.Fail("the layer is silent");
    wave.Normalise(static_cast<float>(line.Option("gain", 1)));
    return wave;
}

Wave Render(const Recipe& recipe, Synth& synth, const std::filesystem::path& tuneFolder) {
    if (recipe.layers.empty()) recipe.head.Fail("the sound has no layers");
    const bool loops = recipe.head.verb == "loop";
    // A lone tune takes its loop length from the MIDI file, so the recipe's length is not required
    // here, and the layer's gain and at are not read.
    if (loops && recipe.layers.size() == 1 && recipe.layers[0].verb == "tune")
        return RenderMusic(recipe.layers[0], synth, tuneFolder);

    const double length = recipe.head.Required("length");
    Wave wave;
    for (const auto& layer : recipe.layers)
        wave.Mix(RenderLayer(layer, synth, loops ? length + kRingOnSeconds : length), layer.Option("at", 0), 1);
    if (loops) {
        wave.Wrap(length);
    } else {
        // Cut to length first, so that the fade ends where the sound does.
        wave.Resize(length);
        wave.FadeOut(length * kFadeFraction);
    }
    return wave;
}

void Build(const Paths& arguments) {
    std::ifstream file(arguments[0]);
    if (!file) throw std::runtime_error("cannot read the file");
    Synth synth(arguments[1], Synth::Room::Hall);
    for (const auto& recipe : ReadRecipes(file)) {
        const auto path = PathOf(recipe.head);
        auto wave = Render(recipe, synth, arguments[2]);
        // Sets the final level after mixing, so the gains of the layers matter only relative to
        // one another.
        wave.Normalise(static_cast<float>(recipe.head.Required("peak")));
        wave.WriteOgg(arguments[3] / (path + ".ogg"));
    }
}

} // namespace
} // namespace sound

int main(int argc, char** argv) {
    // Build reads arguments 0 to 3, which the count of 4 guarantees.
    return sound::RunBuilder(argc, argv, 4, "build_effects RECIPES SOUND_FONT TUNE_DIR SOUND_DIR", sound::Build);
}
