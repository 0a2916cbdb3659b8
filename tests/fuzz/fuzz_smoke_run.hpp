#ifndef LANTRIX_TESTS_FUZZ_FUZZ_SMOKE_RUN_HPP
#define LANTRIX_TESTS_FUZZ_FUZZ_SMOKE_RUN_HPP

// What the fuzz targets' smoke runs share: feeding one input to the target,
// and replaying the files named on the command line (a finding).

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "support/temp_folder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace lantrix_test {

inline void run_fuzz_input(const std::string& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Whether there were files to replay.
inline bool replay_fuzz_inputs(int argc, char** argv)
{
    if (argc < 2)
        return false;
    for (int i = 1; i < argc; ++i)
        run_fuzz_input(read_file(argv[i]));
    std::cout << argc - 1 << " inputs replayed\n";
    return true;
}

}

#endif
