/*
 * Tests the script Compiler in two ways. Its symbol table is tested directly: ids come from add_id
 * and are looked up by get_id, along with the implicit attributes of an object context. Token
 * ranges from lexed are also compiled into Scripts. logged_lines runs a step and gives the log
 * lines it wrote, so warnings can be compared line by line. The last test runs a compiled Script
 * against a minimal ExecutionContext to check its results.
 */
#include "ostrel/tessary/scripting/compiler.hpp"

#include <gtest/gtest.h>

#include "token_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;

typedef std::vector<std::string> lines;

// Ids are handed out in declaration order: 0, 1, 2. A repeated name logs a line and returns its
// first id without using a new one, which is why "third" still gets 2.
TEST(compiler, ids_follow_declaration_and_a_repeated_name_keeps_its_first)
{
    Compiler compiler(false);
    EXPECT_EQ(compiler.add_id("first", false, 0, 0), 0);
    EXPECT_EQ(compiler.add_id("second", true, 0, 0), 1);
    int again = -1;
    EXPECT_EQ(logged_lines([&] { again = compiler.add_id("first", true, 1, 1); }),
              lines{"Symbol 'first' multiply added to symbol table."});
    EXPECT_EQ(again, 0);
    EXPECT_EQ(compiler.add_id("third", false, 0, 0), 2);
    // The first declaration stands: still not assignable.
    EXPECT_THROW(compiler.get_id("first", true, 0, true), parse_error);
}

// "f" is registered with assign false, so assigning to it always throws. A wrong argument count
// only warns, and -1 skips the count check. For the unknown "g", optional gives -1, while a
// required lookup throws.
TEST(compiler, get_id_checks)
{
    Compiler compiler(false);
    compiler.add_id("f", false, 1, 1);
    compiler.add_id("v", true, 0, 0);
    const struct {
        std::string name;
        bool assign;
        int num_args;
        bool optional;
        std::string outcome;
        lines log;
    } cases[] = {
        {"f", false, 1, false, "0", {}},
        {"f", false, 2, false, "0", {"Warning: Invalid number of arguments for 'f'"}},
        {"f", false, 0, true, "0", {"Warning: Invalid number of arguments for 'f'"}},
        {"f", false, -1, false, "0", {}},
        {"v", true, 0, false, "1", {}},
        {"f", true, 0, true, "Parse error: 'f' cannot be assigned to", {}},
        {"g", false, 0, true, "-1", {}},
        {"g", true, 0, true, "-1", {}},
        {"g", false, 0, false, "Parse error: Illegal symbol:  'g'", {}},
    };
    // Each case records either the returned id or the error text, together with what was logged,
    // so both outcomes are compared as strings.
    for (const auto& c : cases) {
        std::string outcome;
        const lines log = logged_lines([&] {
            try {
                outcome = std::to_string(compiler.get_id(c.name, c.assign, c.num_args, c.optional));
            } catch (const parse_error& e) {
                outcome = e.what();
            }
        });
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(log, c.log) << c.name;
    }
}

TEST(compiler, implicit_attributes)
{
    // Constructed with true, the compiler reports an object context. Adding "speed" twice is
    // accepted, and "dir" stays unknown.
    Compiler compiler(true);
    EXPECT_TRUE(compiler.is_object_context());
    EXPECT_FALSE(compiler.is_implicit_attribute(identifier("speed")));
    compiler.add_implicit_attribute(identifier("speed"));
    compiler.add_implicit_attribute(identifier("speed"));
    EXPECT_TRUE(compiler.is_implicit_attribute(identifier("speed")));
    EXPECT_FALSE(compiler.is_implicit_attribute(identifier("dir")));
}

TEST(compiler, counts_arguments_and_locals)
{
    const std::vector<token> tokens = lexed("x = a\nfor y in b: z = y\n");
    Compiler compiler(false);
    // The range leaves out the lexed text's last token. "a" and "b" are passed as the script's
    // arguments.
    const Script script = compiler(tokens.begin(), tokens.end() - 1, {identifier("a"), identifier("b")});
    EXPECT_EQ(script.get_num_args(), 2);
    // a, b, x, then y (read in the body before the loop registers it), z.
    EXPECT_EQ(script.get_num_locals(), 5);
}

TEST(compiler, compiles_a_block_cut_out_by_the_scanner)
{
    // accept_block takes the indented body after "on_use:" and leaves the scanner at "next".
    const std::vector<token> tokens = lexed("on_use:\n    if a:\n        return a * 2\n    return 1\nnext\n");
    token_scanner scanner(tokens);
    scanner.accept_name();
    scanner.accept_symbol(":");
    const token_scanner::range block = scanner.accept_block();
    EXPECT_EQ(scanner.accept_name(), "next");
    Compiler compiler(false);
    const Script script = compiler(block.first, block.second, {identifier("a")});
    // The context echoes assigned values and returns empty values for calls and globals, so the
    // results come from the script's own arithmetic.
    struct context : ExecutionContext {
        context() : ExecutionContext(ptr<object>()) {}
        value set(int, value v) override { return v; }
        value call(int, const std::vector<value>&) override { return value(); }
        value get_global(const std::string&) override { return value(); }
        value set_global(const std::string&, value v) override { return v; }
    } ec;
    // a = 21 takes the "if" branch and returns 21 * 2 = 42. a = 0 falls through to return 1.
    EXPECT_EQ(script(ec, {value(21)}).to_int(), 42);
    EXPECT_EQ(script(ec, {value(0)}).to_int(), 1);
}

}
