// The real program run headless on the world that the build packs, the way
// a player starts it. Only what the program does today is driven here: it
// starts, plays its first screens and shuts down in order.

#include <csignal>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/main/program/program_run.hpp"

namespace {

using namespace program_test;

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

TEST_F(world_run, the_program_starts_on_the_world_and_shuts_down_in_order)
{
    EXPECT_EQ(run(), 0) << stderr_text;
    EXPECT_EQ(logged(), normal_start + normal_shutdown);
    EXPECT_EQ(stderr_text.find("Unable to open file '" + (game_folder() / "res00").string() + "'"),
              std::string::npos);
}

// "play" plays the cutscene in test mode, which pauses at its end until it
// is left: closing the window (SIGTERM, which SDL turns into the same quit
// event) a second into the scene ends the program quietly. Every line of
// the world's intro reads: the log holds no line of the scene.
TEST_F(world_run, play_intro_plays_the_intro_cutscene_until_the_window_closes)
{
    switch_sound_on();
    const pid_t child = start({program(), "play", "intro"});
    ASSERT_NE(child, -1);
    siginfo_t info = {};
    while (log_text().find("display settings loaded.\n") == std::string::npos
           && waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0)
        usleep(10000);
    sleep(1);
    kill(child, SIGTERM);
    EXPECT_EQ(finish(child), 0) << stderr_text;
    EXPECT_EQ(logged_without_channels(), normal_start + quit_shutdown);
}

// The stress test switches between the songs "main", "guild", "tunnels" and
// "rain" of the world, waiting a second after each of the last 15.
TEST_F(world_run, the_music_stress_test_plays_the_worlds_songs)
{
    switch_sound_on();
    EXPECT_EQ(run({"--stress-test"}), 0) << stderr_text;
    const std::vector<std::string> stress_test = {"Stress testing music...", "Finished stress tests."};
    EXPECT_EQ(logged_without_channels(), normal_start + stress_test + normal_shutdown);
}

}
