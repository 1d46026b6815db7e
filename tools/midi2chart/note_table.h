#pragma once

namespace MIDI {

#define OCTAVE(o) \
    C_##o, C_Sharp_##o, D_##o, D_Sharp_##o, E_##o, F_##o, F_Sharp_##o, G_##o, G_Sharp_##o, A_##o, A_Sharp_##o, B_##o

// MIDI keys as chart authors name them: octave 0 starts at key 24.
enum class Note_Table {
    // clang-format off
    C_Minor = 12, C_Sharp_Minor, D_Minor, D_Sharp_Minor, E_Minor, F_Minor, F_Sharp_Minor, G_Minor, G_Sharp_Minor,
    A_Minor, A_Sharp_Minor, B_Minor,
    OCTAVE(0), OCTAVE(1), OCTAVE(2), OCTAVE(3), OCTAVE(4), OCTAVE(5), OCTAVE(6), OCTAVE(7), OCTAVE(8),
    C_9, C_Sharp_9, D_9, D_Sharp_9, E_9, F_9, F_Sharp_9, G_9,
    // clang-format on
};

#undef OCTAVE

constexpr int Key(Note_Table note) {
    return static_cast<int>(note);
}
static_assert(Key(Note_Table::C_0) == 24 && Key(Note_Table::G_9) == 139);

// The keys with a meaning of their own in an authoring file. Every other key with a sample sounds it.
constexpr int kLaneKeys[] = {Key(Note_Table::F_Minor), Key(Note_Table::G_Minor), Key(Note_Table::A_Minor),
                             Key(Note_Table::B_Minor)};
constexpr int kStartKeys[] = {Key(Note_Table::C_0), Key(Note_Table::D_0)};
constexpr int kEventKey = Key(Note_Table::C_Sharp_0);

} // namespace MIDI
