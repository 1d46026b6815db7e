/*
 * Renders a tune to stereo samples by playing its notes into FluidSynth. The notes become one list
 * of strikes and lifts sorted by frame, and audio is rendered up to each event before the event is
 * applied, so key changes land on exact frames. One synthesiser serves all the renders of an
 * object, which is why each render ends by silencing and flushing it.
 */
#include "sound/synth.h"

#include <algorithm>
#include <stdexcept>

namespace sound {
namespace {

struct KeyEvent {
    std::size_t frame;
    int velocity; // 0 lifts the key, and sorts before a strike on the same frame
    int channel;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> KeyEvents(const Tune& tune) {
    std::vector<KeyEvent> events;
    for (const auto& note : tune.notes) {
        events.push_back({Frames(tune.Seconds(note.start)), note.velocity, note.channel, note.key});
        events.push_back({Frames(tune.Seconds(note.end)), 0, note.channel, note.key});
    }
    // The order of the fields in KeyEvent is the sort order. If a key ends and is struck again on
    // frame 22050, the lift has velocity 0 and comes first; the other way round, it would cut off
    // the new note.
    std::ranges::sort(events);
    return events;
}

} // namespace

Synth::Synth(const std::filesystem::path& soundFont, Room room)
    : _settings(new_fluid_settings(), delete_fluid_settings), _synth(nullptr, delete_fluid_synth) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    auto* settings = _settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading",
                          1); // the font is compressed; unpack only what plays
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.reverb.active", room == Room::Hall);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.7);

    _synth.reset(new_fluid_synth(settings));
    // The last argument leaves the channels without presets; Render assigns the programs.
    if (!_synth || fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0) == FLUID_FAILED)
        throw std::runtime_error("cannot load the sound font " + soundFont.string());
    fluid_synth_set_interp_method(_synth.get(), -1, FLUID_INTERP_HIGHEST);
}

Wave Synth::Render(const Tune& tune, double seconds, double detuneCents) {
    auto* synth = _synth.get();
    // A channel is mute until it has been given a program, and drum parts name none.
    if (std::ranges::count(tune.notes, kDrumChannel, &TuneNote::channel) > 0)
        fluid_synth_program_change(synth, kDrumChannel, 0);
    // All of the setup is applied before the first note, wherever it stood in the tune.
    for (const auto& message : tune.setup) {
        if (message.command == MIDI::ChannelCommand::ProgramChange)
            fluid_synth_program_change(synth, message.channel, message.data1);
        if (message.command == MIDI::ChannelCommand::Controller)
            fluid_synth_cc(synth, message.channel, message.data1, message.data2);
    }
    // Only channel 0, the first voice, is detuned. The value is set on every call, so that an
    // earlier detune does not linger.
    fluid_synth_set_gen(synth, 0, GEN_FINETUNE, static_cast<float>(detuneCents));

    Wave wave{2};
    // Extends the wave to the given frame and fills just the new part. Going from frame 100 to 300
    // writes 200 frames, left from index 200 and right from 201, each in steps of 2. The data
    // pointer is taken after the resize, which may move the buffer. Frames must not go backwards,
    // which the sorted events ensure.
    const auto renderTo = [&](std::size_t frame) {
        const auto done = static_cast<int>(wave.FrameCount());
        wave.samples.resize(frame * 2);
        auto* data = wave.samples.data();
        fluid_synth_write_float(synth, static_cast<int>(frame) - done, data, done * 2, 2, data, done * 2 + 1, 2);
    };
    for (const auto& event : KeyEvents(tune)) {
        // The events are sorted, so all the later ones lie past the end as well.
        if (event.frame >= Frames(seconds)) break;
        renderTo(event.frame);
        fluid_synth_noteon(synth, event.channel, event.key, event.velocity);
    }
    renderTo(Frames(seconds));

    // The synthesiser works a block ahead; what it still holds must not leak into the next tune.
    fluid_synth_all_sounds_off(synth, -1);
    constexpr int flushFrames = 256;
    // Left and right overwrite the same buffer, as its content is thrown away.
    float scrap[flushFrames];
    fluid_synth_write_float(synth, flushFrames, scrap, 0, 1, scrap, 0, 1);
    return wave;
}

} // namespace sound
