/*
 * Converts one MIDI file into a chart named after it, with logs in a subfolder of the output; any
 * error goes to stderr and gives exit code 1.
 */
#include <iostream>

#include "midi2chart/guitar_converter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: midi2chart IN.mid OUT_DIR\n";
        return 1;
    }
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];
    const auto name = input.stem().string();

    MIDI::GuitarConverter converter(output / "Log");
    if (converter.ReadMidiFile(input, name) && converter.SaveDate(output / (name + ".bytes"), output, name)) return 0;

    for (const auto& line : converter.Errors()) std::cerr << line + '\n';
    return 1;
}
