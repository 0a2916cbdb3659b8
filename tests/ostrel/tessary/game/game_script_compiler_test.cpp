/*
 * Tests the generic game-script compiler, whose 41 built-in names take ids 0 to 40, with added
 * names numbered from 41. Its execution context keeps arg per context, treats $ names as game
 * variables and lets mhp and mmp write the world's maxima. Errors come from a bad id, an
 * unconvertible value, an unavailable function or too few arguments.
 */
#include "ostrel/tessary/game/level/generic_scripting.hpp"

#include <gtest/gtest.h>

#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_script_run.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::lexed;
using lantrix_test::logged_lines;

value run(const std::string& source, value arg = value(0))
{
    return lantrix_test::run_game_script(source, arg);
}

TEST(generic_compiler, knows_the_forty_one_built_in_names_in_their_order)
{
    GenericCompiler compiler(false);
    // The built-ins keep fixed ids: arg 0, rand 1, mmp 18, set_room 36 and log 40.
    EXPECT_EQ(compiler.get_id("arg", true, 0, false), 0);
    EXPECT_EQ(compiler.get_id("rand", false, 1, false), 1);
    EXPECT_EQ(compiler.get_id("mmp", true, 0, false), 18);
    EXPECT_EQ(compiler.get_id("set_room", false, 2, false), 36);
    EXPECT_EQ(compiler.get_id("log", false, 3, false), 40);
    EXPECT_EQ(GenericCompiler::max_id(), 41);
    // A name added next takes the first id after the built-ins, 41.
    EXPECT_EQ(compiler.add_id("next", false, 0, 0), GenericCompiler::max_id());
}

TEST(generic_compiler, refuses_assignment_to_a_function)
{
    // rand is a function, so compiling an assignment to it fails.
    EXPECT_THROW(run("rand = 3\n"), parse_error);
}

TEST(generic_execution_context, reads_and_assigns_arg_within_one_run)
{
    EXPECT_EQ(run("return arg\n", value(7)).to_int(), 7);
    // The assigned 5 is read back within the same run: 5 * 10 = 50.
    EXPECT_EQ(run("arg = 5\nreturn arg * 10\n", value(7)).to_int(), 50);
}

TEST(generic_execution_context, globals_are_game_variables_created_at_first_read)
{
    game::var("generic_scripting_b") = 4;
    // $generic_scripting_c was never set, so reading it creates it with the value 0.
    EXPECT_EQ(run("$generic_scripting_a = $generic_scripting_b + 1\nreturn $generic_scripting_c\n").to_int(), 0);
    EXPECT_EQ(game::var("generic_scripting_a"), 5);
}

TEST(generic_execution_context, maximum_life_and_mana_are_assignable)
{
    game::world().hp = 60;
    EXPECT_EQ(run("mhp = 40\nmmp = 9\nreturn mhp * 100 + mmp\n").to_int(), 4009);
    EXPECT_EQ(game::world().mhp, 40);
    EXPECT_EQ(game::world().mmp, 9);
    // Lowering the maximum life to 40 leaves life at 60.
    EXPECT_EQ(game::world().hp, 60);
}

TEST(generic_execution_context, assigning_an_unknown_variable_id_is_logged_and_gives_0)
{
    GenericExecutionContext context{ptr<object>(), value(0)};
    value result(1);
    // The context cannot set id 5, so it logs the error and returns 0 in place of the assigned 3.
    EXPECT_EQ(logged_lines([&] { result = context.set(5, value(3)); }),
              std::vector<std::string>{"Invalid variable id."});
    EXPECT_EQ(result.to_int(), 0);
}

TEST(generic_execution_context, a_game_function_not_yet_available_raises_a_script_error)
{
    // In this context create_monster raises a scripting_error.
    EXPECT_THROW(run("create_monster(\"bat\", 1, 2)\n"), scripting_error);
}

TEST(generic_execution_context, an_object_for_a_global_raises_and_leaves_the_variable_at_0)
{
    try {
        run("$generic_scripting_object = \"text\"\n");
        FAIL() << "no error";
    } catch (const scripting_error& e) {
        EXPECT_STREQ(e.what(), "object not convertible to int");
    }
    // The failed assignment leaves the variable at 0.
    EXPECT_EQ(game::var("generic_scripting_object"), 0);
}

TEST(generic_execution_context, a_new_context_starts_from_its_own_arg)
{
    const std::vector<token> tokens = lexed("arg = arg + 1\nreturn arg\n", "game.txt");
    const Script script = GenericCompiler(false)(tokens.begin(), tokens.end() - 1, {});
    for (int round = 0; round < 2; ++round) {
        // Each round builds a new context with arg 10, so the script gives 11 both times.
        GenericExecutionContext context{ptr<object>(), value(10)};
        EXPECT_EQ(script(context, {}).to_int(), 11);
    }
}

TEST(generic_execution_context, a_call_short_of_the_required_arguments_stops_before_the_built_in)
{
    try {
        // The arguments are counted before the built-in is reached, so two of three arguments give
        // this message rather than the error for an unavailable function.
        run("create_monster(\"bat\", 1)\n");
        FAIL() << "no error";
    } catch (const scripting_error& e) {
        EXPECT_STREQ(e.what(), "Too few arguments for 'create_monster'");
    }
}

}
