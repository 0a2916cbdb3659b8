#ifndef LANTRIX_TESTS_E2E_WORLD_GAME_RUN_HPP
#define LANTRIX_TESTS_E2E_WORLD_GAME_RUN_HPP

// The real program's entry run on the world that the build packs, in a
// forked child of the test, driven by a script of keys on a clock of the
// test's own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/main/program/program_entry.hpp"
#include "support/scripted_clock.hpp"

namespace lantrix_test {

using lantrix_test::scripted_key;
using keys = std::vector<scripted_key>;

inline const int ret = SDLK_RETURN, esc = SDLK_ESCAPE, down = SDLK_DOWN, up = SDLK_UP;

// The intro skipped, or a cutscene during a game.
inline const keys skip_cutscene = {esc};
// The title's menu opened and "Play game" chosen.
inline const keys play_game = {ret, ret};
// "New Game", the name, "Normal", "Chapter I", and the chapter's opening
// scene skipped.
inline const keys new_game_named_ann = keys{ret} + lantrix_test::typed("Ann") + keys{ret, ret, ret, esc};
// The game menu opened (which saves) and "Save and quit" chosen.
inline const keys save_and_quit = {esc, ret};
// The title's menu opened and "Quit", the last entry, chosen.
inline const keys quit = {ret, up, ret};

// For the runs that play for minutes: the clock moves on 10 ms at each
// reading, which draws a frame about every second step.
inline const std::uint32_t long_run_tick_ms = 10;

class world_game_run : public program_entry_run {
protected:
    world_game_run()
    {
        fs::copy_file(WORLD_ARCHIVE, game_folder() / "res00", fs::copy_options::overwrite_existing);
    }

    // The entry run with the arguments on the keys; in a death test's child
    // only. A long run may read the clock in coarser ticks, so that fewer
    // frames are drawn for each step.
    [[noreturn]] void run_keys_here(const std::vector<std::string>& arguments, const keys& script,
                                    std::optional<std::uint32_t> tick_ms = std::nullopt)
    {
        lantrix_test::scripted_clock clock(script);
        clock.tick = tick_ms.value_or(clock.tick);
        run_here(arguments, clock);
    }

    std::string saved_game() const { return user_folder() + "/Ann.lantrix_saga_savegame"; }

    // The display as a player sets it: the driver, in a window of 640 by
    // 480.
    void use_driver(const std::string& driver) const
    {
        write_file(user_folder() + "/config",
                   "[audio]\neffects=off\nmusic=off\n\n[display]\ndriver=" + driver + "\nscale=1\ntarget=window\n\n");
    }

    // The room ("cavern/" and its name) that a saved game was saved in: the
    // level name stands before every other room name in the file.
    std::string room_saved_in(const std::string& file) const
    {
        const std::string game = read_file(file);
        std::size_t first = std::string::npos;
        std::string room;
        for (const char* name : {"cavern/entrance", "cavern/pool", "cavern/hall", "cavern/shrine"}) {
            const std::size_t at = game.find(name);
            if (at < first) {
                first = at;
                room = name;
            }
        }
        return room;
    }

    void expect_normal_start_and_shutdown() const
    {
        const std::vector<std::string> lines = logged();
        ASSERT_GE(lines.size(), normal_start.size() + normal_shutdown.size()) << log_text();
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + normal_start.size()), normal_start);
        EXPECT_EQ(std::vector<std::string>(lines.end() - normal_shutdown.size(), lines.end()), normal_shutdown)
            << log_text();
    }

    // The log holds no line that has the text.
    void expect_never_logged(const std::string& text) const
    {
        EXPECT_EQ(log_text().find(text), std::string::npos) << log_text();
    }
};

}

#endif
