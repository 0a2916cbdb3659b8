// The real program run headless on the world that the build packs, the way
// a player starts it: it starts, plays its first screens until its window is
// closed, and shuts down in order. The game itself is driven by keys in
// new_game_run_test.cpp.

#include <csignal>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/main/program/program_run.hpp"

namespace {

using namespace lantrix_test;

class world_run : public lantrix_saga_run {
protected:
    world_run()
    {
        fs::copy_file(WORLD_ARCHIVE, game_folder() / "res00", fs::copy_options::overwrite_existing);
    }

    // Effects and music on: the sound system opens on the dummy driver.
    void switch_sound_on() { write_file(user_folder() + "/config", "[audio]\neffects=on\nmusic=on\n\n"); }

    // The log without the sound system's report of its channels, which
    // depends on the audio driver.
    std::vector<std::string> logged_without_channels() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : logged())
            if (line.find("channels available") == std::string::npos)
                lines.push_back(line);
        return lines;
    }
};

// Closing the window during the intro ends the program quietly.
TEST_F(world_run, the_program_starts_on_the_world_and_shuts_down_in_order)
{
    EXPECT_EQ(run_until_logged({}, user_folder() + "/log.txt", normal_start.back()), 0) << stderr_text;
    EXPECT_EQ(logged(), normal_start + quit_shutdown);
    EXPECT_EQ(stderr_text.find("Unable to open file '" + (game_folder() / "res00").string() + "'"),
              std::string::npos);
}

// "play" shows its cutscene until the player leaves it, pausing at its end;
// closing the window (SIGTERM, which SDL turns into a quit) leaves it. The
// intro's lines all read cleanly: a bad one would be logged.
TEST_F(world_run, play_intro_plays_the_intro_cutscene_until_the_window_is_closed)
{
    switch_sound_on();
    const pid_t child = start({program(), "play", "intro"});
    ASSERT_NE(child, -1);
    siginfo_t info = {};
    for (int waited_ms = 0; waited_ms < 3000; waited_ms += 10) {
        ASSERT_EQ(waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT), 0);
        ASSERT_EQ(info.si_pid, 0) << "the program ended while the intro played: " << read_file(stderr_file());
        usleep(10000);
    }
    kill(child, SIGTERM);
    EXPECT_EQ(finish(child), 0) << stderr_text;
    EXPECT_EQ(logged_without_channels(), normal_start + quit_shutdown);
}

// The stress test switches between the songs "main", "guild", "tunnels" and
// "rain" of the world, waiting a second after each of the last 15; the
// intro follows.
TEST_F(world_run, the_music_stress_test_plays_the_worlds_songs)
{
    switch_sound_on();
    const std::vector<std::string> stress_test = {"Stress testing music...", "Finished stress tests."};
    EXPECT_EQ(run_until_logged({"--stress-test"}, user_folder() + "/log.txt", stress_test.back()), 0)
        << stderr_text;
    EXPECT_EQ(logged_without_channels(), normal_start + stress_test + quit_shutdown);
}

}
