// Writes the experiment of long wires (bench/long_wire_experiment.h) as the program saves
// experiments, for timing its opening in the real program:
//   write_long_wire_file PATH [WIDTH HEIGHT [SEED [LAYOUT [VERTICES]]]]
// WIDTH x HEIGHT is the area the vertices are spread over (default: the designed canvas);
// LAYOUT is random (the default), hand, zigzag, same or corners; VERTICES the vertices of
// a path (default 200; a hand-drawn path has 60).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "bench/long_wire_experiment.h"
#include "files/experiment_wrapper.h"

int main(int argc, char** argv) {
    if (argc != 2 && (argc < 4 || argc > 7)) {
        std::fprintf(stderr, "usage: %s PATH [WIDTH HEIGHT [SEED [LAYOUT [VERTICES]]]]\n", argv[0]);
        return 2;
    }
    const int width = argc >= 4 ? std::atoi(argv[2]) : 534;
    const int height = argc >= 4 ? std::atoi(argv[3]) : 432;
    const unsigned seed = argc >= 5 ? static_cast<unsigned>(std::atoi(argv[4])) : 1u;
    const int vertices = argc >= 7 ? std::atoi(argv[6]) : long_wires::kVertices;
    if (width < 1 || height < 1 || vertices < 1) {
        std::fprintf(stderr, "the area must be at least 1 x 1, and a path at least one vertex\n");
        return 2;
    }
    int layout = 0;
    if (argc >= 6) {
        layout = -1;
        for (int k = 0; k < static_cast<int>(std::size(long_wires::kPathNames)); ++k)
            if (std::strcmp(argv[5], long_wires::kPathNames[k]) == 0) layout = k;
        if (layout < 0) {
            std::fprintf(stderr, "no layout %s: random, hand, zigzag, same or corners\n", argv[5]);
            return 2;
        }
    }
    const std::string bytes = EncryptBytes(
        long_wires::ExperimentText(width, height, seed, static_cast<long_wires::Paths>(layout), vertices),
        kDefaultExperimentPassword);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %zu bytes\n", argv[1], bytes.size());
    return 0;
}
