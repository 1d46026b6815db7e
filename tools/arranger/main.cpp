// Lays a tune out on the four lanes, as an authoring file for midi2chart.
#include <fstream>

#include "arranger/authoring_file.h"
#include "sound/builder_main.h"

int main(int argc, char** argv) {
    return sound::RunBuilder(argc, argv, 2, "arrange TUNE.mid AUTHORING.mid", [](const sound::Paths& arguments) {
        const auto bytes = arranger::AuthoringFile(arranger::Arrange(sound::Tune::Read(arguments[0])));
        std::ofstream file(arguments[1], std::ios::binary);
        if (!file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush())
            throw std::runtime_error("cannot write " + arguments[1].string());
    });
}
