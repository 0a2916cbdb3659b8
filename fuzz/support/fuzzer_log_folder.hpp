#ifndef LANTRIX_FUZZ_SUPPORT_FUZZER_LOG_FOLDER_HPP
#define LANTRIX_FUZZ_SUPPORT_FUZZER_LOG_FOLDER_HPP

// Included once by each fuzz target whose code logs: the engine's log,
// "log.txt", goes to a fresh folder of the fuzzer's own, never to the
// working folder or the user's home.

#include <stdlib.h>

#include "ostrel/tessary/base/user_dir.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/lantrix_fuzzer_XXXXXX";
    if (mkdtemp(folder))
        ostrel::tessary::set_user_dir(folder);
    return 0;
}

#endif
