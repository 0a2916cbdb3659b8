#ifndef TESTS_OSTREL_TESSARY_MAIN_PROGRAM_PROGRAM_ENTRY_HPP
#define TESTS_OSTREL_TESSARY_MAIN_PROGRAM_PROGRAM_ENTRY_HPP

#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "ostrel/tessary/interaction/screen_platform.hpp"
#include "ostrel/tessary/main/program/inner_main.hpp"
#include "program_run.hpp"

namespace lantrix_test {

// The program's entry run inside a forked child of the test, on a clock of
// the test's own, so that events can be pushed into its queue.
class program_entry_run : public lantrix_saga_run {
protected:
    program_entry_run()
    {
        // The child must share this fixture's folders: forked, not started
        // afresh.
        GTEST_FLAG_SET(death_test_style, "fast");
    }

    // Runs the entry as the program does, with the arguments after its
    // path, and exits with its exit code. The run leaves its state in the
    // process: for a death test's child only.
    [[noreturn]] void run_here(const std::vector<std::string>& arguments, ostrel::tessary::screen_platform& platform)
    {
        for (const auto& [name, value] : environment) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        if (chdir(folder.path().c_str()) != 0)
            std::exit(100);
        ostrel::tessary::set_screen_platform(&platform);
        std::vector<std::string> words{program()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        std::exit(ostrel::tessary::inner_main(static_cast<int>(words.size()), argv.data()));
    }
};

}

#endif
