/*
 * Checks how begin_new_game starts a game from the chosen difficulty and chapter and a script's
 * new_game handler. The fixture leaves leftovers of an earlier game in the variables, inventory,
 * level flags, frame, queued level, game-over flag and life and mana, and each test begins a game
 * over them through begin, which wraps handler lines under "on new_game:". The tests then check
 * that the settings reach the handler as variables, that the earlier state is gone, that the first
 * level is entered, snapshotted and saved, that a handler queuing no level leaves no running game
 * and no file, that handler errors propagate, and that game::end clears what would show in the
 * next game.
 */
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "game_thing_fixtures.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_script.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/new_game_settings.hpp"
#include "ostrel/tessary/game/savegame_name.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::logged_lines;
namespace state = game::detail;

// A new game begun on the test rooms, named "Newcomer", whose earlier saved
// file is gone; something of an earlier game is left in every part of the
// state that a new game resets.
class new_game : public lantrix_test::game_thing_test {
protected:
    void SetUp() override
    {
        game_thing_test::SetUp();
        // Runs after the base SetUp, so the leftovers sit on top of the prepared test rooms.
        leave_an_earlier_game();
    }

    // The per-user folder serves the whole test program.
    void TearDown() override
    {
        // Removing the file here keeps a later test's existence check from seeing this test's
        // save.
        boost::filesystem::remove(saved_file());
        game_thing_test::TearDown();
    }

    static void leave_an_earlier_game()
    {
        // Removed before the game starts, so an existing file afterwards can only have been
        // written by the new game.
        boost::filesystem::remove(saved_file());
        // As the chooser does.
        game::enable_auto_save();
        state::session().game_name = "Newcomer";
        game::var("old") = 5;
        game::world().level_flags["old/room"] = {1};
        game::get_inventory().items[item_name_to_num("GOLD_COIN")].count = 7;
        game::world().frame = 99;
        game::world().new_level = "old/room";
        state::session().game_over = true;
        // Both life values, and below both mana values, get the same leftover; the new_game
        // handler replaces them with 40 and 24.
        game::world().hp = game::world().mhp = 3;
        game::world().mp = game::world().mmp = 2;
    }

    static std::string saved_file() { return get_user_file(game_name_to_file_name("Newcomer")); }

    void begin(int difficulty, int chapter, const std::string& handler)
    {
        // Each handler line must start with two spaces to fall under the event line; every handler
        // in these tests does.
        const game_script script("on new_game:\n" + handler);
        state::begin_new_game({difficulty, chapter}, script);
    }

    // A handler that records the settings it found and enters the tower.
    std::string entering_handler() const
    {
        // Copies the settings and the leftover $old into their own variables while the handler
        // runs, so the tests can see what the handler found; entering the tower with 3 is what
        // leaves tower_entries at 3.
        return "  $seen_difficulty = $difficulty\n  $seen_chapter = $chapter\n  $seen_old = $old\n"
               "  mhp = 40\n  mmp = 24\n  enter_level(\"" + room("tower") + "\", 3)\n";
    }
};

TEST_F(new_game, the_settings_reach_the_handler_and_the_first_level_is_entered_and_saved)
{
    const struct {
        int difficulty;
        int chapter;
    } cases[] = {{0, 0}, {1, 0}, {2, 2}, {1, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.difficulty) + " " + std::to_string(c.chapter));
        // Each case starts from a fresh game with the same leftovers, so no case sees the previous
        // case's game.
        lantrix_test::reset_game();
        leave_an_earlier_game();
        begin(c.difficulty, c.chapter, entering_handler());
        EXPECT_TRUE(game::is_running());
        EXPECT_EQ(game::var("difficulty"), c.difficulty);
        EXPECT_EQ(game::var("chapter"), c.chapter);
        EXPECT_EQ(game::var("seen_difficulty"), c.difficulty);
        EXPECT_EQ(game::var("seen_chapter"), c.chapter) << "set before the handler ran";
        // $old was 5 before the new game, so 0 shows the variables were emptied before the handler
        // ran.
        EXPECT_EQ(game::var("seen_old"), 0) << "the variables were emptied first";
        EXPECT_EQ(game::get_level(), get_level(room("tower")));
        EXPECT_EQ(game::var("tower_entries"), 3);
        EXPECT_EQ(game::world().hp, 40);
        EXPECT_EQ(game::world().mhp, 40);
        EXPECT_EQ(game::world().mp, 24);
        EXPECT_EQ(game::world().mmp, 24);
        EXPECT_EQ(game::get_frame(), 0);
        EXPECT_EQ(game::get_inventory().items[item_name_to_num("GOLD_COIN")].count, 0);
        EXPECT_EQ(game::world().level_flags.count("old/room"), 0u);
        EXPECT_TRUE(game::world().new_level.empty());
        EXPECT_FALSE(game::world().snapshot_requested);
        // A freshly begun game sets this count; the leftovers never touch it.
        EXPECT_EQ(state::session().help_overlay_ticks, 128);
        // The snapshot is what "try again" goes back to, taken after the first level was entered.
        EXPECT_FALSE(state::session().state_snapshot.empty());
        EXPECT_TRUE(boost::filesystem::exists(saved_file()));
    }
}

TEST_F(new_game, try_again_returns_to_the_state_right_after_the_first_level_was_entered)
{
    // Changes made after the game began are undone by loading the snapshot, while everything the
    // handler and the tower did stays.
    begin(1, 0, entering_handler());
    game::var("later") = 1;
    game::world().hp = 1;
    game::load_state_snapshot();
    EXPECT_EQ(game::var("later"), 0);
    EXPECT_EQ(game::world().hp, 40);
    EXPECT_EQ(game::var("tower_entries"), 3);
}

TEST_F(new_game, a_snapshot_asked_for_by_the_first_level_is_dropped)
{
    // save_game_state() asks for a snapshot while the handler runs, and the request is expected to
    // be gone once the game is running.
    begin(1, 0, "  mhp = 10\n  save_game_state()\n  enter_level(\"" + room("tower") + "\", 3)\n");
    EXPECT_TRUE(game::is_running());
    EXPECT_FALSE(game::world().snapshot_requested);
}

TEST_F(new_game, without_a_level_queued_no_game_runs_and_nothing_is_saved)
{
    // The handler runs but calls no enter_level, so the new game stops with exactly this log line.
    EXPECT_EQ(logged_lines([&] { begin(1, 0, "  mhp = 30\n"); }),
              std::vector<std::string>{"The new_game event of \"game.txt\" queued no level"});
    EXPECT_FALSE(game::is_running());
    // game_over is still the leftover true, since no level was entered to start play.
    EXPECT_TRUE(state::session().game_over);
    // The handler's own effects stay even though no game runs.
    EXPECT_EQ(game::world().hp, 30);
    EXPECT_FALSE(boost::filesystem::exists(saved_file()));
}

TEST_F(new_game, errors_of_the_handler_reach_the_caller)
{
    // div_round by 0 throws inside the handler, and the exception comes out of begin_new_game.
    EXPECT_ANY_THROW(begin(1, 0, "  div_round(1, 0)\n"));
    EXPECT_FALSE(game::is_running());
}

// Nothing of an ended game shows in the next one.
TEST_F(new_game, ending_a_game_clears_its_bubbles_overlay_text_and_area_name)
{
    begin(1, 0, entering_handler());
    game::set_overlay_text("Hello", 50);
    game::set_area_name("Things");
    // An empty pointer is enough to make the list non-empty for the check after end().
    game::objects().speech_bubbles.push_back(boost::shared_ptr<speech_bubble>());
    game::end();
    EXPECT_TRUE(game::objects().speech_bubbles.empty());
    EXPECT_TRUE(game::world().overlay_text.empty());
    EXPECT_FALSE(game::world().formatted_overlay_text);
    EXPECT_EQ(game::world().overlay_text_ticks, 0);
    EXPECT_TRUE(game::world().area_name.empty());
    // end() also cleared the remembered area name, so setting the same name shows it as overlay
    // text again.
    game::set_area_name("Things");
    EXPECT_EQ(game::world().overlay_text, "Things") << "the same area's name shows again";
}

}
