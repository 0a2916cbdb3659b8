/*
 * Tests that a game_script reads event handlers from the text of "game.txt" and runs the new_game
 * handler against the shared game state. In the table test, each row builds a script from text and
 * captures the lines logged while it is read. It then runs new_game and compares the queued level,
 * the entry and the game variable "seen" with the row. The other two tests check that a failing
 * handler throws to its caller, and that call_game_event_handler reads the file on first use once
 * it exists and then keeps one instance.
 */
#include "ostrel/tessary/game/game_script.hpp"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_state_fixtures.hpp"
#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/tessary/util/singleton_helper.hpp"
#include "ostrel/util/exception.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;

// Logged when new_game ran but left new_level empty, so a row expects it exactly when its expected
// level is empty.
const std::string no_level = "The new_game event of \"game.txt\" queued no level";

// The base fixture resets the game before and after each test.
class game_event_script : public lantrix_test::game_state_test {};

// The new_game handler's traces: the level it queued with its entry, and
// the game variable "seen".
struct traces {
    std::string level;
    int entry;
    int seen;

    // All three fields are compared, so one EXPECT_EQ checks the whole trace of a run.
    bool operator==(const traces& o) const { return level == o.level && entry == o.entry && seen == o.seen; }
};

// Lets gtest print a failing trace as {level, entry, seen}.
std::ostream& operator<<(std::ostream& out, const traces& t)
{
    return out << "{" << t.level << ", " << t.entry << ", " << t.seen << "}";
}

TEST_F(game_event_script, files_and_their_new_game_handlers)
{
    // `what` names the row in SCOPED_TRACE, `file` is the script text, `reading_log` holds the
    // lines expected while the script is built, and `run` is the expected trace of new_game.
    const struct {
        const char* what;
        const char* file;
        lines reading_log;
        traces run;
    } rows[] = {
        {"an empty file", "", {}, {"", 0, 0}},
        {"only comments and blank lines", "# the game's events\n\n   # none yet\n", {}, {"", 0, 0}},
        {"statements on the header line", "on new_game: enter_level(\"keep/hall\", 2)\n", {}, {"keep/hall", 2, 0}},
        {"a block under the header, arg 0 and a return that ends it",
         "on new_game:\n  $seen = arg + 5\n  enter_level(\"keep/cellar\", 1)\n  return 9\n  $seen = 1\n",
         {},
         {"keep/cellar", 1, 5}},
        {"an unknown event with its block, then new_game",
         "on start:\n  enter_level(\"keep/tower\", 4)\n  $seen = 3\non new_game: enter_level(\"keep/hall\", 1)\n",
         {"Parse error on SYMBOL (':') [File: 'game.txt' Line: 1 Column: 9]: Illegal event name: 'start'"},
         {"keep/hall", 1, 0}},
        {"the keyword in capitals",
         "On new_game: enter_level(\"keep/hall\", 1)\n",
         {"Parse error on WORD ('On') [File: 'game.txt' Line: 1 Column: 1]: expected keyword 'on'"},
         {"", 0, 0}},
        {"two definitions: the second replaces the first",
         "on new_game: enter_level(\"keep/hall\", 1)\non new_game: enter_level(\"keep/tower\", 2)\n",
         {},
         {"keep/tower", 2, 0}},
        {"a second definition that fails leaves the first",
         "on new_game: enter_level(\"keep/hall\", 1)\non new_game: enter_level(\"keep/tower\" 2)\n",
         {"Parse error on WORD ('2') [File: 'game.txt' Line: 2 Column: 39]: expected symbol ','"},
         {"keep/hall", 1, 0}},
        {"a first definition that fails leaves the second to be read",
         "on new_game: enter_level(\"keep/hall\" 1)\non new_game: enter_level(\"keep/tower\", 2)\n",
         {"Parse error on WORD ('1') [File: 'game.txt' Line: 1 Column: 38]: expected symbol ','"},
         {"keep/tower", 2, 0}},
        {"self has no object here",
         "on new_game:\n  enter_level(\"keep/hall\", 1)\n  self.x = 1\n",
         {"Parse error on SYMBOL ('.') [File: 'game.txt' Line: 3 Column: 7]: 'self' can only be accessed in object context."},
         {"", 0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The fixture resets only once per test, and every row runs inside one test, so without
        // this a level queued or a "seen" set by one row would show in the next.
        lantrix_test::reset_game();
        std::unique_ptr<game_script> script;
        // Parse errors are logged, not thrown: the constructor returns and a failed definition is
        // skipped, while other definitions are still read, as the rows with one bad definition
        // show.
        EXPECT_EQ(logged_lines([&] { script = std::make_unique<game_script>(r.file); }), r.reading_log);
        // The run is captured apart from the reading, so the no_level line never mixes with parse
        // errors.
        const lines run_log = logged_lines([&] { script->handle_event(game_script::new_game); });
        // game::var creates "seen" as 0 on its first read, so rows that never set it expect 0.
        const traces seen{game::world().new_level, game::world().new_entry, game::var("seen")};
        EXPECT_EQ(seen, r.run);
        // For example, "the keyword in capitals" queues nothing, so its level is empty and exactly
        // the no_level line is expected.
        EXPECT_EQ(run_log, seen.level.empty() ? lines{no_level} : lines{});
    }
}

TEST_F(game_event_script, errors_of_a_handler_reach_the_caller)
{
    // div_round(1, 0) parses, so the failure only comes when the handler runs.
    const game_script script("on new_game: div_round(1, 0)\n");
    // Unlike parse errors, a run-time scripting_error is not logged away but leaves handle_event.
    EXPECT_THROW(script.handle_event(game_script::new_game), scripting_error);
}

TEST_F(game_event_script, the_file_is_read_at_the_first_call_only_once_it_is_there)
{
    // With no data file yet, the first call throws, and this call does not keep an instance, since
    // the next call reads the file once it is added.
    EXPECT_THROW(call_game_event_handler(game_script::new_game), ostrel::file_not_found);
    lantrix_test::add_data_files({{"game.txt", "on new_game:\n  $seen = $seen + 1\n  mhp = 40\n"}});
    call_game_event_handler(game_script::new_game);
    // The singleton helper holds the script in a boost::shared_ptr, so comparing pointers shows
    // whether a second instance was made.
    const boost::shared_ptr<game_script> first = singleton_helper<game_script>::get_ptr();
    call_game_event_handler(game_script::new_game);
    // The same pointer means the second call did not read the file again.
    EXPECT_EQ(singleton_helper<game_script>::get_ptr(), first);
    // Each run adds 1 to "seen", so 0 becomes 1 and then 2: the handler ran twice on the one
    // instance.
    EXPECT_EQ(game::var("seen"), 2);
    // The name without `$` assigns the world's mhp rather than a game variable.
    EXPECT_EQ(game::world().mhp, 40);
}

}
