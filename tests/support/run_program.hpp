#ifndef LANTRIX_TESTS_SUPPORT_RUN_PROGRAM_HPP
#define LANTRIX_TESTS_SUPPORT_RUN_PROGRAM_HPP

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace lantrix_test {

// Runs a program (searched in PATH) as an argument vector, no shell, with its
// standard input and output redirected to files; returns its exit status, or
// -1 when it did not exit normally.
inline int run_program(const std::vector<std::string>& argv, const std::string& in_path = "/dev/null",
                       const std::string& out_path = "/dev/null")
{
    pid_t child = fork();
    if (child == 0) {
        if (!std::freopen(in_path.c_str(), "rb", stdin) || !std::freopen(out_path.c_str(), "wb", stdout))
            _exit(126);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}

#endif
