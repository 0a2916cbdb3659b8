#include "ostrel/tessary/main/command_line.hpp"

#include <gtest/gtest.h>

namespace {

using namespace ostrel::tessary;

struct command_line_case {
    std::vector<std::string> arguments;
    start_mode mode;
    const char* name;
    const char* savegame_folder;
    bool stress_test;
};

TEST(command_line, trailing_arguments_choose_the_start)
{
    const command_line_case cases[] = {
        {{}, start_mode::intro, "", "", false},
        {{"play", "intro"}, start_mode::cutscene_test, "intro", "", false},
        {{"--stress-test", "play", "ending"}, start_mode::cutscene_test, "ending", "", true},
        // "play" without a name after it is an ordinary, ignored argument.
        {{"play"}, start_mode::intro, "", "", false},
        {{"intro", "play"}, start_mode::intro, "", "", false},
        {{"/home/ann/saves/Ann.lantrix_saga_savegame"}, start_mode::savegame, "Ann.lantrix_saga_savegame",
         "/home/ann/saves", false},
        // The option before a saved game is read as an option.
        {{"--stress-test", "saves/My game.lantrix_saga_savegame"}, start_mode::savegame,
         "My game.lantrix_saga_savegame", "saves", true},
        // Without a folder the per-user folder is the working folder.
        {{"Ann.lantrix_saga_savegame"}, start_mode::savegame, "Ann.lantrix_saga_savegame", "", false},
        // A saved game is recognised only as the last argument.
        {{"Ann.lantrix_saga_savegame", "--stress-test"}, start_mode::intro, "", "", true},
        // A trailing "play" NAME is taken before a saved-game test.
        {{"play", "x.lantrix_saga_savegame"}, start_mode::cutscene_test, "x.lantrix_saga_savegame", "", false},
        // A cutscene name is never read as an option.
        {{"play", "--stress-test"}, start_mode::cutscene_test, "--stress-test", "", false},
        {{"--config", "--fullscreen", "-psn_0_12345"}, start_mode::intro, "", "", false},
        {{"--STRESS-TEST"}, start_mode::intro, "", "", false},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.arguments)
            line += " [" + a + "]";
        const start_options options = read_command_line(c.arguments);
        EXPECT_EQ(options.mode, c.mode) << line;
        EXPECT_EQ(options.name, c.name) << line;
        EXPECT_EQ(options.savegame_folder, c.savegame_folder) << line;
        EXPECT_EQ(options.stress_test, c.stress_test) << line;
    }
}

TEST(command_line, savegame_path_needs_more_than_the_extension)
{
    const struct {
        const char* argument;
        bool is_savegame;
    } cases[] = {
        {"Ann.lantrix_saga_savegame", true},
        {"a/.lantrix_saga_savegame", true},
        {".lantrix_saga_savegame", false},
        {"Ann.LANTRIX_SAGA_SAVEGAME", false},
        {"Ann.lantrix_saga_savegame.bak", false},
        {"Ann.lantrix_saga_savegam", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_savegame_path(c.argument), c.is_savegame) << c.argument;
}

}
