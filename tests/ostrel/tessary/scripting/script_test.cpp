/*
 * Runs whole scripts through run_script and compares the result text, the logged lines and the
 * host trace with each case. The cases are script_case tables grouped by topic, and each table is
 * instantiated as a parameterised suite whose tests are named by the case's name field. The
 * remaining tests compile a Script once and call it several times in one context. They check what
 * carries over between runs, that deep nesting is refused at parse time, and which assertions
 * abort a run.
 */
#include <gtest/gtest.h>

#include "script_run_support.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;

typedef std::vector<std::string> lines;

struct script_case {
    const char* name;
    std::string source;
    std::string result;
    // Log and trace default to empty, so most rows give only name, source and result.
    lines log = {};
    lines trace = {};
};

// Lets googletest print the script source for a failing case instead of the raw bytes of the
// struct.
void PrintTo(const script_case& c, std::ostream* out)
{
    *out << c.source;
}

class running_scripts : public testing::TestWithParam<script_case> {
};

TEST_P(running_scripts, give_result_log_and_trace)
{
    const script_case& c = GetParam();
    // Uses no arguments and the default object context, so self and hp = 7 are available.
    const script_outcome outcome = run_script(c.source);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.log, c.log);
    EXPECT_EQ(outcome.trace, c.trace);
}

std::string unassigned(const std::string& name)
{
    // The warning logged when an unassigned local is read. The read itself gives 0.
    return "Unassigned local var: '" + name + "'";
}

// Precedence and grouping.
const script_case precedence_cases[] = {
    {"term_groups_right", "return 7 * 3 / 2\n", "7"},
    {"division_chain_groups_right", "return 8 / 4 / 2\n", "4"},
    {"mod_then_mult_groups_right", "return 12 % 5 * 2\n", "2"},
    {"mult_then_mod_groups_right", "return 2 * 12 % 5\n", "4"},
    {"subtraction_groups_left", "return 10 - 2 - 3\n", "5"},
    {"term_binds_tighter_than_sum", "return 2 + 3 * 4 - 1\n", "13"},
    {"relations_group_left", "return 3 > 2 > 1\n", "0"},
    {"relation_result_compared_again", "return 1 < 2 < 3\n", "1"},
    {"not_binds_tighter_than_equality", "return not 5 == 0\n", "1"},
    {"not_of_a_comparison_needs_parentheses", "return not (5 == 0)\n", "1"},
    {"not_then_compare_to_one", "return not 0 == 1\n", "1"},
    {"minus_binds_tighter_than_mult", "return -2 * 3\n", "-6"},
    {"double_minus", "return - - 5\n", "5"},
    {"double_not", "return not not 7\n", "1"},
    {"minus_of_a_method_result", "o = obj()\no.n = 4\nreturn -o.n\n", "-4", {}, {"set n 4"}},
    {"minus_binds_tighter_than_relation", "return -1 < 0\n", "1"},
    {"conditional_groups_right_true", "return 1 ? 2 : 0 ? 3 : 4\n", "2"},
    {"conditional_groups_right_false", "return 0 ? 2 : 0 ? 3 : 4\n", "4"},
    {"or_binds_tighter_than_conditional", "return 0 or 1 ? 5 : 6\n", "5"},
    {"and_binds_tighter_than_or", "return 1 and 0 or 2 and 3\n", "3"},
    {"relation_binds_tighter_than_and", "return 1 < 2 and 3\n", "3"},
    {"assignment_is_an_atom", "return 1 + x = 2 * 3\n", "7"},
    {"assignment_value_is_the_whole_right_side", "y = 1 + x = 2 * 3\nreturn x * 10 + y\n", "67"},
    {"chained_assignment", "x = y = 4\nreturn x + y\n", "8"},
    {"parentheses", "return (2 + 3) * 4\n", "20"},
    {"operands_run_left_to_right", "x = 1\nreturn [x + (x = 5), (x = 2) + x, x * (x = 3)]\n", "[6, 4, 6]"},
};
// The lambda names each instance after its case, so names within a table must be unique and made
// only of letters, digits and underscores. In the table above, 7 * 3 / 2 is 7 * (3 / 2) = 7 rather
// than 10. 12 % 5 * 2 is 12 % 10 = 2. 3 > 2 > 1 compares the result 1 with 1 and gives 0.
INSTANTIATE_TEST_SUITE_P(precedence, running_scripts, testing::ValuesIn(precedence_cases),
                         [](const testing::TestParamInfo<script_case>& info) { return info.param.name; });

// Literals.
const script_case literal_cases[] = {
    {"leading_zeros_are_decimal", "return 007\n", "7"},
    {"largest_decimal", "return 2147483647\n", "2147483647"},
    {"decimal_too_large_is_a_name", "return 2147483648\n", "0", {unassigned("2147483648")}},
    {"hex", "return 0x1F + 0xff\n", "286"},
    {"largest_hex", "return 0x7FFFFFFF\n", "2147483647"},
    {"hex_too_large", "return 0x80000000\n",
     "parse_error: Parse error on NEWLINE [File: 's.txt' Line: 2 Column: 1]: Illegal hex literal"},
    {"hex_without_digits", "return 0xzz + 1\n",
     "parse_error: Parse error on SYMBOL ('+') [File: 's.txt' Line: 1 Column: 13]: Illegal hex literal"},
    {"hex_stops_at_a_non_digit", "return 0x1g\n", "1"},
    {"0x_alone_is_a_name", "return 0x\n", "0", {unassigned("0x")}},
    {"capital_X_is_a_name", "0X1F = 3\nreturn 0X1F\n", "3"},
    {"adjacent_strings_join", "return \"ab\" \"cd\"\n", "abcd"},
    {"string_concatenation", "return \"ab\" + \"cd\"\n", "abcd"},
    {"list_display", "return [1, \"b\", []]\n", "[1, b, []]"},
    {"list_display_with_trailing_comma", "return [1, 2,]\n", "[1, 2]"},
    {"list_display_of_only_a_comma", "return [,]\n",
     "parse_error: Parse error on SYMBOL (',') [File: 's.txt' Line: 1 Column: 9]: expected word"},
};
// 2147483648 does not fit an int, so it becomes a name, and reading it as an unassigned local
// gives 0 and a log line. A hex value too large for an int is a parse error instead. Adjacent
// string literals join into one string.
INSTANTIATE_TEST_SUITE_P(literals, running_scripts, testing::ValuesIn(literal_cases),
                         [](const testing::TestParamInfo<script_case>& info) { return info.param.name; });

// Arithmetic rounding, wrap-around and operator errors.
const script_case arithmetic_cases[] = {
    {"floor_division", "return [7 / 2, -7 / 2, 7 / -2, -7 / -2]\n", "[3, -4, -4, 3]"},
    {"floor_remainder", "return [7 % 2, -7 % 2, 7 % -2, -7 % -2, 6 % -3]\n", "[1, 1, -1, -1, 0]"},
    {"sum_wraps", "return 2147483647 + 1\n", "-2147483648"},
    {"difference_wraps", "return -2147483647 - 2\n", "2147483647"},
    {"product_wraps", "return 65536 * 65536 + 0x10000 * 0x8000\n", "-2147483648"},
    {"negation_of_the_smallest_wraps", "return -(-2147483647 - 1)\n", "-2147483648"},
    {"smallest_divided_by_minus_one", "m = -2147483647 - 1\nreturn [m / -1, m % -1]\n", "[-2147483648, 0]"},
    {"division_by_zero", "return 5 / 0\n", "scripting_error: Scripting error"},
    {"remainder_by_zero", "return 5 % 0\n", "scripting_error: Scripting error"},
    {"number_plus_string", "return 1 + \"a\"\n", "scripting_error: Scripting error"},
    {"string_plus_number", "return \"a\" + 1\n",
     "scripting_error: Addition between string and other not defined"},
    {"list_plus_list", "return [] + []\n", "scripting_error: Addition not defined"},
    {"strings_never_less", "return [\"a\" < \"b\", \"a\" > \"b\", \"a\" <= \"a\", \"a\" >= \"b\"]\n", "[0, 0, 1, 0]"},
    {"string_equals_number_but_not_back", "return [\"5\" == 5, 5 == \"5\", \"5\" != 5]\n", "[1, 0, 0]"},
    {"objects_are_true", "return [not [], not \"\", not 0, not -3]\n", "[0, 0, 1, 0]"},
    {"index", "return [10, 20][1]\n", "20"},
    {"index_out_of_range", "return [10][1]\n", "out_of_range: vector::_M_range_check"},
    {"index_of_a_number", "return 5[0]\n", "scripting_error: Scripting error"},
    {"index_of_a_string", "return \"abc\"[0]\n", "scripting_error: Not a sequence"},
    {"negating_a_list", "return -[]\n", "scripting_error: Scripting error"},
};
// Example: 65536 * 65536 wraps to 0, and 0x10000 * 0x8000 = 2^31 wraps to -2147483648, so the sum
// is -2147483648. Lists count as true, so not [] is 0.
INSTANTIATE_TEST_SUITE_P(arithmetic, running_scripts, testing::ValuesIn(arithmetic_cases),
                         [](const testing::TestParamInfo<script_case>& info) { return info.param.name; });

// And, or and the conditional run only what they need.
const script_case short_circuit_cases[] = {
    {"false_and_skips_the_right", "return 0 and log(1)\n", "0"},
    {"true_and_gives_the_right", "return 2 and 3\n", "3"},
    {"list_and_gives_the_right", "return [] and 0\n", "0"},
    {"false_or_gives_the_right_zero", "return 0 or 0\n", "0"},
    {"list_or_gives_the_list", "return [] or log(1)\n", "[]"},
    {"true_or_skips_the_right", "return log(5) or log(6)\n", "5", {}, {"5"}},
    {"conditional_runs_one_branch", "return log(0) ? log(1) : log(2)\n", "2", {}, {"0", "2"}},
    {"if_without_else_on_false", "if 0: log(1)\nreturn 9\n", "9"},
    {"if_on_an_empty_list_runs", "if []: return 1\nreturn 2\n", "1"},
};
// log records its argument in the trace, so the trace shows which operands ran. And and or return
// an operand rather than 1 or 0: 2 and 3 gives 3, and [] or log(1) gives the list without running
// log.
INSTANTIATE_TEST_SUITE_P(short_circuit, running_scripts, testing::ValuesIn(short_circuit_cases),
                         [](const testing::TestParamInfo<script_case>& info) { return info.param.name; });

// Statements, loops, returns and spread arguments.
const script_case statement_cases[] = {
    {"no_return_gives_zero", "5\n", "0"},
    {"empty_script_gives_zero", "", "0"},
    {"semicolons", "x = 1; y = 2; return x + y\n", "3"},
    {"if_elif_else",
     "r = []\nfor x in [1, 2, 3]:\n    if x == 1:\n        r.append(\"a\")\n    elif x == 2: r.append(\"b\")\n"
     "    else:\n        r.append(\"c\")\nreturn r\n",
     "[a, b, c]"},
    {"loop_sums", "s = 0\nfor x in [1, 2, 3]: s = s + x\nreturn s\n", "6"},
    {"loop_asks_the_length_once", "l = [1, 2, 3]\nfor x in l: l.append(x)\nreturn l\n", "[1, 2, 3, 1, 2, 3]"},
    {"loop_variable_keeps_the_last_item", "for x in [1, 2, 3]: 0\nreturn x\n", "3"},
    {"loop_over_empty_list_leaves_the_variable", "x = 7\nfor x in []: 0\nreturn x\n", "7"},
    {"loop_over_a_number", "for x in 5: 0\n", "scripting_error: Scripting error"},
    {"loop_over_a_string", "for x in \"ab\": 0\n", "scripting_error: ab.length: Cannot call method: length on ab"},
    {"reassigning_the_sequence_variable", "l = [1, 2]\ns = 0\nfor x in l:\n    l = 0\n    s = s + x\nreturn s\n",
     "3"},
    {"new_list_each_pass", "r = []\nfor i in [1, 2]:\n    x = []\n    r.append(x)\nreturn r[0] == r[1]\n", "0"},
    {"return_inside_a_loop_ends_the_run", "for x in [1, 2, 3]:\n    if x == 2: return x * 10\n    log(x)\nlog(9)\n",
     "20", {}, {"1"}},
    {"return_inside_nested_loops", "for x in [1, 2]:\n    for y in [3, 4]:\n        return x + y\nreturn 0\n", "4"},
    {"return_from_an_else_branch", "if 0: return 1\nelse: return 2\nreturn 3\n", "2"},
    {"bare_return_is_an_error", "return\n",
     "parse_error: Parse error on NEWLINE [File: 's.txt' Line: 2 Column: 1]: expected word"},
    {"spread_after_arguments", "return args(1, *[2, 3])\n", "[1, 2, 3]"},
    {"empty_spread", "return args(*[])\n", "[]"},
    {"spread_of_a_number", "return args(*5)\n", "scripting_error: Scripting error"},
    {"spread_must_be_last", "return args(*[1], 2)\n",
     "parse_error: Parse error on SYMBOL (',') [File: 's.txt' Line: 1 Column: 17]: expected symbol ')'"},
    {"trailing_comma_in_arguments", "return args(1, 2,)\n", "[1, 2]"},
    {"argument_list_of_only_a_comma", "return args(,)\n",
     "parse_error: Parse error on SYMBOL (',') [File: 's.txt' Line: 1 Column: 13]: expected word"},
    {"arguments_run_left_to_right", "args(log(1), log(2), *[log(3)])\n", "0", {}, {"1", "2", "3"}},
    {"item_assignment_is_not_a_statement", "a = [1]\na[0] = 2\n",
     "parse_error: Parse error on SYMBOL ('=') [File: 's.txt' Line: 2 Column: 6]: expected newline"},
    {"colon_without_block", "if 1:\nx = 1\n",
     "parse_error: Parse error on WORD ('x') [File: 's.txt' Line: 2 Column: 1]: expected indent"},
    {"for_without_in", "for x [1]: 0\n",
     "parse_error: Parse error on SYMBOL ('[') [File: 's.txt' Line: 1 Column: 7]: expected keyword 'in'"},
    {"two_expressions_on_a_line", "x = 1 2\n",
     "parse_error: Parse error on WORD ('2') [File: 's.txt' Line: 1 Column: 7]: expected newline"},
    {"loop_variable_first_read_in_the_body_is_not_reported", "for x in [1]: log(x)\n", "0", {}, {"1"}},
    {"error_leaves_earlier_effects", "v = 3\nv = 1 / 0\n", "scripting_error: Scripting error", {}, {"set 1 3"}},
};
// The loop reads the sequence and its length once. Appending inside the body still makes three
// passes, and reassigning l does not change the items visited. A string fails because the loop
// asks it for length. Each pass through a list display builds a new list, so r[0] == r[1] is 0. An
// error keeps the assignments made before it.
INSTANTIATE_TEST_SUITE_P(statements, running_scripts, testing::ValuesIn(statement_cases),
                         [](const testing::TestParamInfo<script_case>& info) { return info.param.name; });

// Names: self, globals, attributes, host symbols and locals.
const script_case name_cases[] = {
    {"host_function", "return add(2, 3)\n", "5"},
    {"host_variable_read_and_assigned", "v = 5\nreturn v + k\n", "47", {}, {"set 1 5"}},
    {"host_variable_read_with_parentheses", "return k()\n", "42"},
    {"read_only_host_variable", "k = 1\n", "parse_error: Parse error: 'k' cannot be assigned to"},
    {"wrong_argument_count_is_only_logged", "return one(1, 2)\n", "1",
     {"Warning: Invalid number of arguments for 'one'"}},
    {"spread_skips_the_count_check", "return one(*[4])\n", "4"},
    {"globals", "$g = 3\nreturn $g + $h\n", "3", {}, {"set $g 3", "get $g", "get $h"}},
    {"global_called", "return $g(1)\n",
     "parse_error: Parse error on NEWLINE [File: 's.txt' Line: 2 Column: 1]: Global variable '$g' cannot be called "
     "with arguments."},
    {"self_attribute_value_runs_first", "@hp = log(5)\n", "0", {}, {"5", "set hp 5"}},
    {"self_attribute", "@hp = @hp + 1\nreturn self.hp\n", "8", {}, {"set hp 8"}},
    {"implicit_attribute", "hp = hp * 2\nreturn @hp\n", "14", {}, {"set hp 14"}},
    {"parenthesised_self_assignment", "(self).hp = 1\nreturn hp\n", "1", {}, {"set hp 1"}},
    {"self_called_without_arguments", "return self() == self\n", "1"},
    {"self_with_arguments", "return self(1)\n",
     "parse_error: Parse error on NEWLINE [File: 's.txt' Line: 2 Column: 1]: 'self' cannot be called with "
     "argumenmts."},
    {"self_assigned", "self = 1\n",
     "parse_error: Parse error on NEWLINE [File: 's.txt' Line: 2 Column: 1]: 'self' cannot be the target of an "
     "assignment."},
    {"local_called", "x = 1\nreturn x(1) + 2\n",
     "parse_error: Parse error on SYMBOL ('+') [File: 's.txt' Line: 2 Column: 13]: Local variable 'x' cannot be "
     "called with arguments."},
    {"local_with_empty_parentheses", "x = 4\nreturn x() + x\n", "8"},
    {"unassigned_local_reads_zero", "return c + 1\n", "1", {unassigned("c")}},
    {"local_read_before_assignment_is_not_reported", "y = c\nc = 2\nreturn y\n", "0"},
    {"method_call", "o = obj()\nreturn [o.bump(2), o.bump(3)]\n", "[2, 5]"},
    {"attribute_value_runs_before_the_object", "log(obj()).n = log(5)\n", "0", {}, {"5", "obj", "set n 5"}},
    {"attribute_assignment_of_an_item", "l = [obj()]\nl[0].n = 1 + 2\nreturn l[0].n\n", "3", {}, {"set n 3"}},
    {"method_chain", "p = obj()\np.m = 6\no = obj()\no.n = p\nq = obj()\nq.n = o\nreturn q.n.n.m\n", "6", {},
     {"set m 6", "set n obj", "set n obj"}},
    {"method_error_gets_a_prefix", "o = obj()\nreturn o.fail()\n", "scripting_error: obj.fail: boom"},
    {"self_method_error_has_no_prefix", "return self.fail()\n", "scripting_error: boom"},
    {"unknown_method", "return obj().zap\n", "scripting_error: obj.zap: Cannot call method: zap on obj"},
    {"method_on_a_number", "return 3.x\n", "scripting_error: Scripting error"},
    {"attribute_of_a_number", "x = 3\nx.y = 1\n", "scripting_error: Cannot set attribute of number"},
    {"keywords_are_names_after_a_point", "o = obj()\no.if = 2\nreturn o.if\n", "2", {}, {"set if 2"}},
};
// The trace order shows that an assigned value runs before its target. Both log(5) and the set
// come after the value, and obj runs only after 5. An error from another object's method is
// prefixed with the object and method name, while a method of self gets no prefix. A keyword after
// a point is read as an attribute name.
INSTANTIATE_TEST_SUITE_P(names, running_scripts, testing::ValuesIn(name_cases),
                         [](const testing::TestParamInfo<script_case>& info) { return info.param.name; });

TEST(script, without_object_context_globals_work_and_self_is_refused)
{
    const struct {
        std::string source;
        std::string result;
    } cases[] = {
        {"$g = 2\nreturn $g\n", "2"},
        {"return self\n",
         "parse_error: Parse error on NEWLINE [File: 's.txt' Line: 2 Column: 1]: 'self' can only be accessed in "
         "object context."},
        {"return @x\n",
         "parse_error: Parse error on NEWLINE [File: 's.txt' Line: 2 Column: 1]: Instance attributes can only be "
         "accessed in object context."},
        {"@x = 1\n",
         "parse_error: Parse error on NEWLINE [File: 's.txt' Line: 2 Column: 1]: Instance attributes can only be "
         "accessed in object context."},
        // The argument test comes first.
        {"return self(1)\n",
         "parse_error: Parse error on NEWLINE [File: 's.txt' Line: 2 Column: 1]: 'self' cannot be called with "
         "argumenmts."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run_script(c.source, {}, false).result, c.result) << c.source;
}

TEST(script, arguments_are_the_first_locals)
{
    // The arguments fill the locals a and b before the script's own locals. With two arguments, c
    // is assigned and only d is logged as unassigned.
    EXPECT_EQ(run_script("return [a, b, a - b]\n", {value(5), value(3)}).result, "[5, 3, 2]");
    const script_outcome outcome = run_script("c = a\nreturn d\n", {value(1), value(2)});
    EXPECT_EQ(outcome.log, lines{unassigned("d")});
}

}

namespace {

std::string repeated(const std::string& s, int n)
{
    std::string result;
    for (int i = 0; i < n; ++i)
        result += s;
    return result;
}

// Each level is indented two more spaces. For example, depth 2 gives "if 1:" nested once, with
// return 5 at four spaces.
std::string nested_blocks(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += std::string(i * 2, ' ') + "if 1:\n";
    return text + std::string(depth * 2, ' ') + "return 5\n";
}

TEST(script, deep_nesting_is_refused_before_it_can_exhaust_the_stack)
{
    // Each source nests one construct about 100000 deep, and each must end in a "Nesting too deep"
    // parse error. Only the prefix and that phrase are checked, not the position. The blocks use
    // depth 2000 because the indentation grows the text quadratically: about 4 million spaces at
    // 2000 against about 10^10 at 100000.
    const int deep = 100000;
    const std::string sources[] = {
        "return " + repeated("(", deep) + "1" + repeated(")", deep) + "\n",
        "return " + repeated("[", deep) + repeated("]", deep) + "\n",
        "return 1" + repeated(" + 1", deep) + "\n",
        "return 1" + repeated(" * 1", deep) + "\n",
        "return 1" + repeated(" < 1", deep) + "\n",
        "return 1" + repeated(" and 1", deep) + "\n",
        "return " + repeated("- ", deep) + "1\n",
        "return " + repeated("not ", deep) + "1\n",
        "return 1" + repeated(" ? 1 : 1", deep) + "\n",
        "return x" + repeated(".y", deep) + "\n",
        "return x" + repeated("[0]", deep) + "\n",
        "return " + repeated("args(", deep) + repeated(")", deep) + "\n",
        "return " + repeated("x = ", deep) + "1\n",
        "if 0: 1\n" + repeated("elif 0: 1\n", deep),
        nested_blocks(2000),
    };
    for (const std::string& source : sources) {
        const std::string result = run_script(source).result;
        // The prefix is exactly the first 22 characters of the text "parse_error: Parse error".
        EXPECT_EQ(result.substr(0, 22), "parse_error: Parse err") << source.substr(0, 40);
        EXPECT_NE(result.find("Nesting too deep"), std::string::npos) << result.substr(0, 200);
    }
}

// These depths must stay under the limit: 50 parentheses, 200 additions (0 plus 200 ones gives
// 200), 40 nested blocks and 100 elif branches.
TEST(script, nesting_that_scripts_use_is_accepted)
{
    EXPECT_EQ(run_script("return " + repeated("(", 50) + "1" + repeated(")", 50) + "\n").result, "1");
    EXPECT_EQ(run_script("return 0" + repeated(" + 1", 200) + "\n").result, "200");
    EXPECT_EQ(run_script(nested_blocks(40)).result, "5");
    EXPECT_EQ(run_script("if 0: 1\n" + repeated("elif 0: 1\n", 100) + "else: return 3\n").result, "3");
}

TEST(script, string_literal_is_one_object_and_list_display_a_new_one_each_run)
{
    // Compiled once without object context, with one argument a. The true branch returns the same
    // string object on every run, while the list display gives a new list each run.
    const std::vector<token> tokens = lexed("return a ? \"s\" : []\n");
    const lantrix_test::test_compiler compiler(false);
    const Script script = compiler(tokens.begin(), tokens.end() - 1, {identifier("a")});
    lantrix_test::test_context context;
    const value s1 = script(context, {value(1)}), s2 = script(context, {value(1)});
    const value l1 = script(context, {value(0)}), l2 = script(context, {value(0)});
    EXPECT_EQ(s1.to_string(), "s");
    EXPECT_TRUE(s1.to_object_ptr() == s2.to_object_ptr());
    EXPECT_EQ(l1.to_string(), "[]");
    EXPECT_FALSE(l1.to_object_ptr() == l2.to_object_ptr());
}

TEST(script, each_run_starts_with_fresh_locals)
{
    // After the run with a = 1 sets x to 5, the run with a = 0 reads x as 0, so x does not carry
    // over. The context ends up holding one slot each for a and x.
    const std::vector<token> tokens = lexed("if a: x = 5\nreturn x\n");
    const lantrix_test::test_compiler compiler(false);
    const Script script = compiler(tokens.begin(), tokens.end() - 1, {identifier("a")});
    lantrix_test::test_context context;
    EXPECT_EQ(script(context, {value(1)}).to_int(), 5);
    EXPECT_EQ(script(context, {value(0)}).to_int(), 0);
    EXPECT_EQ(context.local_vars.size(), 2u);
}

TEST(script, a_run_after_a_failed_run_is_not_taken_for_a_return)
{
    // The first run throws inside a return. The second run, with a = 0, must still reach return 2
    // rather than stop as if it had returned.
    const std::vector<token> tokens = lexed("if a: return 1 / 0\nreturn 2\n");
    const lantrix_test::test_compiler compiler(false);
    const Script script = compiler(tokens.begin(), tokens.end() - 1, {identifier("a")});
    lantrix_test::test_context context;
    EXPECT_THROW(script(context, {value(1)}), scripting_error);
    EXPECT_EQ(script(context, {value(0)}).to_int(), 2);
}

TEST(script_death, running_with_the_wrong_argument_count_or_without_code)
{
    const std::vector<token> tokens = lexed("return a\n");
    const lantrix_test::test_compiler compiler(false);
    const Script script = compiler(tokens.begin(), tokens.end() - 1, {identifier("a")});
    lantrix_test::test_context context;
    // EXPECT_DEATH matches the assertion text as a regular expression, so parentheses in the
    // expected messages are escaped.
    EXPECT_DEATH(script(context, {}), "failed assertion `args.size\\(\\) == unsigned\\(this->num_args\\)'");
    EXPECT_DEATH(Script()(context, {}), "failed assertion `!!this->code'");
    EXPECT_DEATH(Script(code_ptr(), 2, 1), "failed assertion `a >= 0 && a <= n'");
}

}
