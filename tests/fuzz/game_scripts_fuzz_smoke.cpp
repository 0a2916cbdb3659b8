// Runs the game scripts' fuzz target without libFuzzer, as a test of every
// build: over its seed and a bounded number of deterministic mutations of
// it, or over files named on the command line (to replay a finding).

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>

#include "fuzz/fuzz_smoke_run.hpp"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

const int mutations = 1500;

// Changes of the kind that keep a script readable often enough to reach
// the built-ins: characters of the language, digits, cuts and repeats.
std::string mutate(std::string data, std::mt19937& random)
{
    // The NUL byte parts "game.txt" from the area file.
    static const std::string characters = std::string("0123456789-+*/%(),:=<>\"$ \n\tabcdefx_") + '\0';
    const int steps = 1 + int(random() % 3);
    for (int step = 0; step < steps; ++step) {
        const std::size_t at = data.empty() ? 0 : random() % data.size();
        switch (random() % 4) {
        case 0:
            if (!data.empty())
                data[at] = characters[random() % characters.size()];
            break;
        case 1:
            data.insert(at, 1, characters[random() % characters.size()]);
            break;
        case 2:
            data.erase(at, random() % 8);
            break;
        default:
            data.insert(at, data.substr(at, random() % 32));
            break;
        }
    }
    return data;
}

}

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    if (lantrix_test::replay_fuzz_inputs(argc, argv))
        return 0;
    const std::string seed = lantrix_test::read_file(GAME_SCRIPTS_SEED);
    if (seed.empty()) {
        std::cerr << "no seed at " << GAME_SCRIPTS_SEED << "\n";
        return 1;
    }
    std::mt19937 random(20261214);
    lantrix_test::run_fuzz_input(seed);
    for (int i = 0; i < mutations; ++i)
        lantrix_test::run_fuzz_input(mutate(seed, random));
    std::cout << mutations + 1 << " inputs read and run\n";
    return 0;
}
