#ifndef LANTRIX_TESTS_SUPPORT_ADDRESS_SPACE_LIMIT_HPP
#define LANTRIX_TESTS_SUPPORT_ADDRESS_SPACE_LIMIT_HPP

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace lantrix_test {

// Runs `action` in a forked child whose address space may grow by no more
// than `bytes` beyond what the process holds already (so that it also works
// under the sanitizers, which reserve terabytes at start). Gives the
// action's result (0 to 123), 124 when it threw (std::bad_alloc, say), or -1
// when the child died, as it does under the sanitizers when an allocation
// passes the limit.
template <typename Action>
int run_with_address_space_growth_limit(std::uint64_t bytes, Action action)
{
    const pid_t child = fork();
    if (child == 0) {
        std::uint64_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t limit = pages * std::uint64_t(sysconf(_SC_PAGESIZE)) + bytes;
        const rlimit r{limit, limit};
        if (pages == 0 || setrlimit(RLIMIT_AS, &r) != 0)
            _exit(125);
        // The child never returns into the test program's own code.
        try {
            _exit(action());
        } catch (...) {
            _exit(124);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}

#endif
