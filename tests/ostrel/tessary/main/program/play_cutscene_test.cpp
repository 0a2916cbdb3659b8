/*
 * Runs the program's "play" command on a one-scene archive and checks the log file it leaves. In
 * the first test a gtest death-test child runs the entry in process through play_here, on
 * escape_later's clock, which advances one tick per reading and by the full amount on each delay;
 * the parent then reads the log the child wrote. The second test starts the real program as a
 * separate process through run and looks for a scene name the archive lacks.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/engine_test_data.hpp"
#include "program_entry.hpp"

namespace {

using namespace lantrix_test;

// A clock that moves 1 ms at every reading, and that presses Escape, the
// menu input, once it reads 2 seconds: a hundred steps or so into the
// first screen.
class escape_later : public ostrel::tessary::screen_platform {
public:
    std::uint32_t get_ticks() override
    {
        // The clock is bumped before the comparison, so the first reading is 1, and the Escape
        // event is pushed only on the reading that equals escape_time exactly.
        if (++time == escape_time) {
            SDL_Event e = {};
            e.type = e.key.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&e);
        }
        return time;
    }
    std::uint8_t get_app_state() override { return 6; }
    // Waits take no real time: the requested milliseconds move the clock on, so the run reaches
    // 2000 quickly.
    void delay(std::uint32_t ms) override { time += ms; }

private:
    std::uint32_t time = 0;
    static const std::uint32_t escape_time = 2000;
};

class play_command : public program_entry_run {
protected:
    play_command()
    {
        // Written under the name res00, the same name the base fixture's constructor uses for its
        // archive.
        write_archive("res00", {{"version.txt", "1.2.3\n"},
                                {"icon.bmp", small_bmp()},
                                {"fonts/VeraSeBd.ttf", lantrix_test::dejavu_sans_bold()},
                                {"cutscenes/opening.txt", scene}});
    }

    // Never returns, because run_here ends with std::exit. It changes environment variables, the
    // working folder and the screen platform, so it is only called inside EXPECT_EXIT.
    [[noreturn]] void play_here(const std::string& name)
    {
        escape_later platform;
        run_here({"play", name}, platform);
    }

    // Its faulty lines are logged and skipped; at its end the scene pauses,
    // as the "play" command plays it in test mode, until Escape ends it.
    static inline const std::string scene = "# The test's own scene\n"
                                            "set_text [Long ago]\n"
                                            "advance 3\n"
                                            "\n"
                                            "fade_out 20\n"
                                            "kill\n"
                                            "create hero 10 20 heroine\n"
                                            "story_box [Hello]\n"
                                            "set_text [a\\qb\n"
                                            "c]\n"
                                            "set_scroll 2\n"
                                            "level nowhere\n"
                                            "speak ghost ffffff [Boo]\n"
                                            "advance\n";
};

// One line per faulty scene line, in scene order, except "level nowhere", which logs two. The
// set_text that spans two lines logs only its escape fault.
const std::vector<std::string> scene_faults = {
    "unknown cutscene command 'fade_out'",
    "'kill' needs id",
    "'create' needs id, x, y, tileset, n",
    "'story_box': expected color code",
    "Unrecognized escape code: '\\q'",
    "'set_scroll' needs x, y",
    "Level does not exist: 'nowhere'",
    "'level' shows no level: Level does not exist: 'nowhere'",
    "Entity identifier not found: 'ghost'",
};

TEST_F(play_command, plays_the_scene_with_its_faults_logged_until_escape_ends_the_program)
{
    // The child exits with 0 once Escape ends the scene. The log shows no title screen lines, so
    // the command plays the scene without the ordinary start's intro.
    EXPECT_EXIT(play_here("opening"), testing::ExitedWithCode(0), "");
    EXPECT_EQ(logged(), normal_start + scene_faults + normal_shutdown);
}

TEST_F(play_command, a_scene_missing_from_the_archives_ends_the_program_with_exit_code_1)
{
    EXPECT_EQ(run({"play", "intro"}), 1) << stderr_text;
    const std::vector<std::string> lines = logged();
    const std::vector<std::string> closed = normal_start + owners_closing;
    // Three lines follow the owners' closing: the bare error, the error with its file as context,
    // and the final "Returning from main...". No "Shutting down..." line comes before the owners'
    // lines.
    ASSERT_EQ(lines.size(), closed.size() + 3) << log_text();
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + closed.size()), closed);
    EXPECT_EQ(lines[closed.size()], "file not found");
    // The error's context names the file, as a player reads it.
    EXPECT_EQ(lines[closed.size() + 1], "cutscenes/intro.txt: file not found");
    EXPECT_EQ(lines.back(), "Returning from main...");
}

}
