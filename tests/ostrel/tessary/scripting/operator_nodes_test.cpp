/*
 * Checks that the compiled operator nodes give the same outcome as calling the operator functions
 * directly, for every pairing of sample operands. The check covers each way an operand reaches a
 * node and each place the result is used. expected_text turns a direct call into the text that
 * run_script reports, error prefix included. operand_forms and uses build the script sources, and
 * the mapping that comes with each use adjusts the expected text before the comparison. The last
 * test checks that an operand is read before the next operand runs, so a later assignment in the
 * same expression cannot change a value already taken.
 */
#include <climits>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/string_object.hpp"
#include "script_run_support.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;

// What a script would show for the operator function applied directly.
std::string expected_text(const std::function<value()>& apply)
{
    // Uses the same catch clauses and prefixes as run_script, so a direct error and a script error
    // come out as equal strings. Any other exception type escapes and fails the test.
    try {
        return apply().to_string();
    } catch (const scripting_error& e) {
        return std::string("scripting_error: ") + e.what();
    } catch (const std::out_of_range& e) {
        return std::string("out_of_range: ") + e.what();
    }
}

bool is_error(const std::string& result)
{
    // rfind with a start position of 0 can only match at index 0, so each call is a prefix test.
    // For example, "scripting_error: boom".rfind("scripting_error: ", 0) gives 0.
    return result.rfind("scripting_error: ", 0) == 0 || result.rfind("out_of_range: ", 0) == 0;
}

// The ways an operand reaches an operator node: a local variable, a host
// call (evaluated through its node), and a literal where the value has one.
std::vector<std::string> operand_forms(const std::string& name, const value& v)
{
    // The name and the one(...) host call are built for every value, and the script tests show
    // that one returns its first argument. Non-negative integers also get a literal. A written
    // negative number would be a minus node rather than a literal, so negative integers get none.
    // Strings are quoted, and the list sample gets no literal form.
    std::vector<std::string> forms{name, "one(" + name + ")"};
    if (v.is_int() && v.to_int() >= 0)
        forms.push_back(v.to_string());
    else if (string_object::of(v.to_object_ptr().get()))
        forms.push_back("\"" + v.to_string() + "\"");
    return forms;
}

// The places an operator's result is used: returned, assigned to a local,
// passed as an argument, and tested as a condition.
std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> uses(const std::string& e)
{
    // In the if form only the text "0" counts as false, so an expected "0" maps to "8". Any other
    // value, such as "[]" or "ab", maps to "7", and an error text passes through unchanged.
    return {
        {"return " + e + "\n", [](const std::string& r) { return r; }},
        {"x = " + e + "\nreturn x\n", [](const std::string& r) { return r; }},
        {"return args(" + e + ")[0]\n", [](const std::string& r) { return r; }},
        {"if " + e + ": return 7\nreturn 8\n",
         [](const std::string& r) { return is_error(r) ? r : r == "0" ? "8" : "7"; }},
    };
}

std::vector<value> samples()
{
    // The two integer extremes reach wrap-around. "5" reaches the one-sided string and number
    // equality, and the list reaches the type errors. Each call builds a new list object.
    return {value(INT_MIN), value(-7), value(-1), value(0), value(2), value(7), value(INT_MAX), value("5"), value("ab"),
            value(ptr<object>(new list_object({value(10), value(20)})))};
}

TEST(operator_nodes, two_operand_nodes_agree_with_the_operator_functions_for_every_operand_form)
{
    // Pairs each script symbol with the function that its node is expected to match.
    const struct {
        const char* symbol;
        binary_operator_fn fn;
    } operators[] = {
        {"+", add_v}, {"-", sub_v}, {"*", mult_v}, {"/", divide_v}, {"%", mod_v}, {"<", less_v}, {">", greater_v},
        {"<=", less_eq_v}, {">=", greater_eq_v}, {"==", equal_v}, {"!=", not_equal_v},
    };
    for (const auto& op : operators)
        for (const value& a : samples())
            for (const value& b : samples()) {
                // Worked out once per operand pair, because the direct result does not depend on
                // how an operand is written or where the result is used.
                const std::string expected = expected_text([&] { return op.fn(a, b); });
                for (const std::string& left : operand_forms("a", a))
                    for (const std::string& right : operand_forms("b", b))
                        for (const auto& use : uses(left + " " + op.symbol + " " + right)) {
                            // run_script binds the values in order to the names a and b, and those
                            // are the names that operand_forms writes.
                            const std::string result = run_script(use.first, {a, b}).result;
                            ASSERT_EQ(result, use.second(expected)) << use.first << "a = " << a << ", b = " << b;
                        }
            }
}

TEST(operator_nodes, index_node_agrees_with_get_item_for_every_operand_form)
{
    const value list(ptr<object>(new list_object({value(10), value("x"), value(30)})));
    const value sequences[] = {list, value("abc"), value(4)};
    // The index 3 is past the end, -1 is not counted from the end, "1" is a string, and the list
    // itself is not an integer. Together they reach every error path of get_item_v.
    const value indices[] = {value(0), value(1), value(2), value(3), value(-1), value("1"), list};
    for (const value& s : sequences)
        for (const value& i : indices) {
            const std::string expected = expected_text([&] { return get_item_v(s, i); });
            // The sequence is never written as a literal, so only the local and host-call forms
            // are used.
            for (const char* sequence : {"a", "one(a)"})
                for (const std::string& index : operand_forms("b", i))
                    for (const auto& use : uses(std::string(sequence) + "[" + index + "]")) {
                        const std::string result = run_script(use.first, {s, i}).result;
                        ASSERT_EQ(result, use.second(expected)) << use.first << "a = " << s << ", b = " << i;
                    }
        }
}

TEST(operator_nodes, one_operand_nodes_agree_with_the_operator_functions)
{
    for (const value& a : samples())
        for (const std::string& operand : operand_forms("a", a))
            for (const auto& op : {std::make_pair("-", neg_v), std::make_pair("not ", not_v)}) {
                const std::string expected = expected_text([&] { return op.second(a); });
                for (const auto& use : uses(op.first + operand)) {
                    const std::string result = run_script(use.first, {a}).result;
                    ASSERT_EQ(result, use.second(expected)) << use.first << "a = " << a;
                }
            }
}

// Each case would read a changed local if an operand were read late.
TEST(operator_nodes, operands_are_taken_before_the_next_one_runs)
{
    // Example: "x = 3" followed by "x - (x = 1)" gives 2 because x is read as 3 first, and a late
    // read would give 0. In the index case the list [1, 2] is taken before the assignment, the
    // index works out to 5 - 5 = 0, and the result is 1 rather than 5.
    const struct {
        std::string source;
        std::string result;
    } cases[] = {
        {"x = \"a\"\nreturn x + (x = \"b\")\n", "ab"},
        {"x = \"a\"\ny = x + (x = \"b\")\nreturn y + x\n", "abb"},
        {"x = 3\nreturn x - (x = 1)\n", "2"},
        {"x = 3\nx = x - (x = 1)\nreturn x\n", "2"},
        {"l = [1, 2]\nreturn l[(l = [5, 6, 7])[0] - 5]\n", "1"},
        {"l = [1, 2]\ni = 1\nreturn l[i] + l[(i = 0)]\n", "3"},
        {"x = 2\nreturn -x + (x = 5)\n", "3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run_script(c.source).result, c.result) << c.source;
}

}
