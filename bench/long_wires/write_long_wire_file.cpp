// Writes the experiment of long random wires (bench/long_wire_experiment.h) as the program
// saves experiments, for timing its opening in the real program:
//   write_long_wire_file PATH [WIDTH HEIGHT [SEED]]
// WIDTH x HEIGHT is the area the vertices are spread over (default: the designed canvas).
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench/long_wire_experiment.h"
#include "files/experiment_wrapper.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s PATH [WIDTH HEIGHT [SEED]]\n", argv[0]);
        return 2;
    }
    const int width = argc >= 4 ? std::atoi(argv[2]) : 534;
    const int height = argc >= 4 ? std::atoi(argv[3]) : 432;
    const unsigned seed = argc == 5 ? static_cast<unsigned>(std::atoi(argv[4])) : 1u;
    if (width < 1 || height < 1) {
        std::fprintf(stderr, "the area must be at least 1 x 1\n");
        return 2;
    }
    const std::string bytes =
        EncryptBytes(long_wires::ExperimentText(width, height, seed), kDefaultExperimentPassword);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %zu bytes\n", argv[1], bytes.size());
    return 0;
}
