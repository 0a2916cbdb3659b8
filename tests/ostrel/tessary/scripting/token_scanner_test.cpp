/*
 * Tests token_scanner, which walks a range of lexer tokens for a parser: accepting names, strings,
 * keywords, symbols, integers and blocks, and skipping lines. Most cases sit in a table. Each
 * row's text is lexed, run through one scanner operation, and compared with a single string
 * joining the result or parse_error message with the token left next. That pins down both what was
 * consumed and where the scanner stopped. Hand-built token vectors cover ranges the lexer never
 * gives, and death tests cover assertions on misuse.
 */
#include "ostrel/tessary/scripting/token_scanner.hpp"

#include <functional>

#include <gtest/gtest.h>

#include "token_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;

typedef std::vector<std::string> lines;

// What a scanner operation did: its result or its error, and the first token
// of what is left ("end" at the end of the range).
std::string outcome(const std::vector<token>& tokens, const std::function<std::string(token_scanner&)>& operation)
{
    // A fresh scanner over the whole vector; at its end it reports at_end, and reading there
    // yields the final EOF token.
    token_scanner scanner(tokens);
    std::string result;
    try {
        // Errors are caught so the position after a failure shows as well. Failing accepts leave
        // the offending token next, while int cases that get past their word report the error on
        // the token after it.
        result = operation(scanner);
    } catch (const parse_error& e) {
        result = e.what();
    }
    return result + " | next: " + (scanner.at_end() ? std::string("end") : brief(*scanner));
}

// Tokens from first up to, but not including, second, used to see exactly which tokens
// accept_block hands back.
std::string range_text(const token_scanner::range& r)
{
    std::string text;
    for (auto i = r.first; i != r.second; ++i)
        text += (text.empty() ? "" : ", ") + brief(*i);
    return "[" + text + "]";
}

struct scanner_case {
    const char* name;
    std::string text;
    std::function<std::string(token_scanner&)> operation;
    std::string expected;
};

std::string int_of(token_scanner& s)
{
    return std::to_string(s.accept_int());
}

std::string block_of(token_scanner& s)
{
    return range_text(s.accept_block());
}

std::string skipped(token_scanner& s)
{
    // Steps over the first token, so the line is skipped from mid-line.
    ++s;
    s.skip_rest_of_line();
    return "skipped";
}

// Error form of the word x at the file's start; brief gives the shorter WORD x (1,1) used after
// "next:".
const std::string word_x = "WORD ('x') [File: 't.txt' Line: 1 Column: 1]";

// With no trailing newline the lexer still ends the line with a NEWLINE just past the last
// character, so "next: NEWLINE (1,6)" after "- - 5" shows the whole text was read. Each minus sign
// negates, so two cancel. 2147483648 fails as a literal, leaving -2147483647 as the lowest value
// reached. Hex needs a lowercase 0x and at least one digit and stops at the first non-digit;
// decimal refuses trailing letters, and leading zeros stay decimal.
const scanner_case scanner_cases[] = {
    {"accept_name_at_the_end_names_eof", "", [](token_scanner& s) { return s.accept_name(); },
     "Parse error on EOF [File: 't.txt' Line: 1 Column: 1]: expected word | next: end"},
    {"accept_name", "x y", [](token_scanner& s) { return s.accept_name(); }, "x | next: WORD y (1,3)"},
    {"accept_string", "\"s\" y", [](token_scanner& s) { return s.accept_string(); }, "s | next: WORD y (1,5)"},
    {"accept_string_on_a_word", "x", [](token_scanner& s) { return s.accept_string(); },
     "Parse error on " + word_x + ": expected string | next: WORD x (1,1)"},
    {"accept_newline_on_a_word", "x", [](token_scanner& s) { s.accept_newline(); return ""; },
     "Parse error on " + word_x + ": expected newline | next: WORD x (1,1)"},
    {"accept_indent_on_a_word", "x", [](token_scanner& s) { s.accept_indent(); return ""; },
     "Parse error on " + word_x + ": expected indent | next: WORD x (1,1)"},
    {"accept_dedent_on_a_word", "x", [](token_scanner& s) { s.accept_dedent(); return ""; },
     "Parse error on " + word_x + ": expected dedent | next: WORD x (1,1)"},
    {"accept_keyword_on_another_word", "items", [](token_scanner& s) { s.accept_keyword("item"); return ""; },
     "Parse error on WORD ('items') [File: 't.txt' Line: 1 Column: 1]: expected keyword 'item' | next: WORD items (1,1)"},
    {"accept_keyword_on_a_symbol", ":", [](token_scanner& s) { s.accept_keyword("item"); return ""; },
     "Parse error on SYMBOL (':') [File: 't.txt' Line: 1 Column: 1]: expected keyword 'item' | next: SYMBOL : (1,1)"},
    {"accept_keyword", "item x", [](token_scanner& s) { s.accept_keyword("item"); return "ok"; },
     "ok | next: WORD x (1,6)"},
    {"accept_symbol", "<= x", [](token_scanner& s) { s.accept_symbol("<="); return "ok"; },
     "ok | next: WORD x (1,4)"},
    {"accept_symbol_on_another_symbol", "<", [](token_scanner& s) { s.accept_symbol("<="); return ""; },
     "Parse error on SYMBOL ('<') [File: 't.txt' Line: 1 Column: 1]: expected symbol '<=' | next: SYMBOL < (1,1)"},
    {"int_two_minus_signs", "- - 5", int_of, "5 | next: NEWLINE (1,6)"},
    {"int_negative_hex", "-0x10", int_of, "-16 | next: NEWLINE (1,6)"},
    {"int_leading_zeros_are_decimal", "007", int_of, "7 | next: NEWLINE (1,4)"},
    {"int_largest", "2147483647", int_of, "2147483647 | next: NEWLINE (1,11)"},
    {"int_smallest_reachable", "-2147483647", int_of, "-2147483647 | next: NEWLINE (1,12)"},
    {"int_hex_stops_at_a_non_digit", "0x1Fzz", int_of, "31 | next: NEWLINE (1,7)"},
    {"int_hex_largest", "0x7fffffff", int_of, "2147483647 | next: NEWLINE (1,11)"},
    {"int_hex_too_large", "0x80000000 y", int_of,
     "Parse error on WORD ('y') [File: 't.txt' Line: 1 Column: 12]: Illegal hex literal | next: WORD y (1,12)"},
    {"int_hex_without_digits", "0xzz", int_of,
     "Parse error on NEWLINE [File: 't.txt' Line: 1 Column: 5]: Illegal hex literal | next: NEWLINE (1,5)"},
    {"int_0x_alone_is_not_hex", "0x", int_of,
     "Parse error on NEWLINE [File: 't.txt' Line: 1 Column: 3]: Expected numeric literal | next: NEWLINE (1,3)"},
    {"int_capital_x_is_not_hex", "0X1F", int_of,
     "Parse error on NEWLINE [File: 't.txt' Line: 1 Column: 5]: Expected numeric literal | next: NEWLINE (1,5)"},
    {"int_trailing_letters", "12abc", int_of,
     "Parse error on NEWLINE [File: 't.txt' Line: 1 Column: 6]: Expected numeric literal | next: NEWLINE (1,6)"},
    {"int_too_large", "2147483648", int_of,
     "Parse error on NEWLINE [File: 't.txt' Line: 1 Column: 11]: Expected numeric literal | next: NEWLINE (1,11)"},
    {"int_after_minus_needs_a_word", "- :", int_of,
     "Parse error on SYMBOL (':') [File: 't.txt' Line: 1 Column: 3]: expected word | next: SYMBOL : (1,3)"},
    {"block_line_form_keeps_its_newline", "x = 1\ny\n", block_of,
     "[WORD x (1,1), SYMBOL = (1,3), WORD 1 (1,5), NEWLINE (2,1)] | next: WORD y (2,1)"},
    {"block_form_without_indent_and_dedent", ":\n  a\n    b\nc\n", [](token_scanner& s) { ++s; return block_of(s); },
     "[WORD a (2,3), NEWLINE (3,1), INDENT (3,5), WORD b (3,5), NEWLINE (4,1), DEDENT (4,1)] | next: WORD c (4,1)"},
    {"block_expected_at_the_same_indentation", ":\nc\n", [](token_scanner& s) { ++s; return block_of(s); },
     "Parse error on WORD ('c') [File: 't.txt' Line: 2 Column: 1]: block expected | next: WORD c (2,1)"},
    {"block_expected_at_the_end", "", block_of,
     "Parse error on EOF [File: 't.txt' Line: 1 Column: 1]: block expected | next: end"},
    {"skip_header_and_nested_block", "x y :\n  a\n    b\n  c\nnext\n", skipped, "skipped | next: WORD next (5,1)"},
    {"skip_line_without_block", "x y\nnext\n", skipped, "skipped | next: WORD next (2,1)"},
    {"skip_last_line_reaches_the_end", "x y\n", skipped, "skipped | next: end"},
};

// From the block rows: without a colon, a block is the rest of the line with its NEWLINE. From the
// newline after a colon, the NEWLINE, INDENT and matching DEDENT are consumed but not returned,
// while nested INDENT and DEDENT stay in the range. A colon followed by a line at the same
// indentation is an error.
class scanning : public testing::TestWithParam<scanner_case> {
};

TEST_P(scanning, gives_result_or_error_and_next_token)
{
    const scanner_case& c = GetParam();
    const std::vector<token> tokens = lexed(c.text);
    EXPECT_EQ(outcome(tokens, c.operation), c.expected);
}

// Each row runs as its own test, named by its name field.
INSTANTIATE_TEST_SUITE_P(table, scanning, testing::ValuesIn(scanner_cases),
                         [](const testing::TestParamInfo<scanner_case>& info) { return info.param.name; });

// Ranges that lexer output never gives, cut by hand from a token vector.
std::vector<token> hand_tokens(const std::vector<token::token_type>& types)
{
    std::vector<token> tokens;
    int column = 1;
    for (token::token_type type : types)
        tokens.emplace_back("h", 1, column++, type, type == token::WORD ? "w" : "");
    return tokens;
}

TEST(token_scanner, block_whose_dedent_is_missing_from_the_range)
{
    // An INDENT with no DEDENT before EOF: both a block read and a line skip fail on reaching EOF
    // with the indent still open.
    const std::vector<token> tokens =
        hand_tokens({token::NEWLINE, token::INDENT, token::WORD, token::NEWLINE, token::EOF_TOKEN});
    token_scanner scanner(tokens);
    EXPECT_EQ(outcome(tokens, block_of),
              "Parse error on EOF [File: 'h' Line: 1 Column: 5]: indent unmatched by dedent | next: end");
    EXPECT_EQ(outcome(tokens, [](token_scanner& s) { s.skip_rest_of_line(); return ""; }),
              "Parse error on EOF [File: 'h' Line: 1 Column: 5]: indent unmatched by dedent | next: end");
}

TEST(token_scanner, line_without_newline_in_the_range)
{
    // Two words and then EOF with no NEWLINE between; a line-form block needs the NEWLINE that
    // ends it.
    const std::vector<token> tokens = hand_tokens({token::WORD, token::WORD, token::EOF_TOKEN});
    EXPECT_EQ(outcome(tokens, block_of),
              "Parse error on EOF [File: 'h' Line: 1 Column: 3]: unterminated line | next: end");
}

TEST(token_scanner, reading_beyond_the_end_warns_and_gives_the_end_token)
{
    const std::vector<token> tokens = lexed("x\n");
    // The range holds only the word x, so one step puts the scanner at its end, and the NEWLINE
    // after it in the vector is what reading yields.
    token_scanner scanner(tokens.begin(), tokens.begin() + 1);
    ++scanner;
    ASSERT_TRUE(scanner.at_end());
    const std::string warning =
        "Warning: Token 'NEWLINE [File: 't.txt' Line: 2 Column: 1]' beyond the end of token stream accessed.";
    token::token_type seen = token::WORD;
    // Each read beyond the end logs one warning line and still gives the token at the end
    // position.
    EXPECT_EQ(logged_lines([&] { seen = scanner->type; }), lines{warning});
    EXPECT_EQ(seen, token::NEWLINE);
    EXPECT_EQ(logged_lines([&] { (void)*scanner; (void)*scanner; }), (lines{warning, warning}));
    // At the end, symbol and keyword checks are false, even for the empty string.
    EXPECT_FALSE(scanner.token_is_symbol(""));
    EXPECT_FALSE(scanner.token_is_keyword(""));
}

TEST(token_scanner, scanner_over_a_range_stops_at_its_end)
{
    const std::vector<token> tokens = lexed("a b c\n");
    // The range ends the scanner before the vector does, so c is never seen.
    token_scanner scanner(token_scanner::range(tokens.begin(), tokens.begin() + 2));
    EXPECT_EQ(scanner.accept_name(), "a");
    EXPECT_EQ(scanner.accept_name(), "b");
    EXPECT_TRUE(scanner.at_end());
    EXPECT_FALSE(scanner.token_is_keyword("c"));
}

TEST(token_scanner, parse_error_without_token)
{
    // Without a token the message gets only the "Parse error: " prefix and no position.
    EXPECT_STREQ(parse_error("Illegal symbol:  'q'").what(), "Parse error: Illegal symbol:  'q'");
}

TEST(token_scanner_death, advancing_at_the_end_is_a_caller_error)
{
    const std::vector<token> tokens = lexed("");
    token_scanner scanner(tokens);
    // Stepping past the end and building a scanner from an empty vector stop on assertions, not
    // parse errors. lexed("") still yields the EOF token, so that scanner can be built.
    EXPECT_DEATH(++scanner, "failed assertion `this->iter != this->end_iter'");
    const std::vector<token> none;
    EXPECT_DEATH(token_scanner{none}, "failed assertion `v.size\\(\\) >= 1'");
}

}
