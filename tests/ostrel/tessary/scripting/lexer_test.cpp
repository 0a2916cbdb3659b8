/*
 * Checks that lex turns text into WORD, SYMBOL, STRING, NEWLINE, INDENT, DEDENT and EOF tokens
 * with one-based line and column positions. Faults it can recover from are logged instead of
 * stopping it. Each table row gives a text, the expected tokens in brief's short form, and the
 * expected log lines, which name the file and position. Other tests check that tokens carry the
 * file name, that lex appends to its vector, and how a token prints itself.
 */
#include "ostrel/tessary/scripting/lexer.hpp"

#include <gtest/gtest.h>

#include "token_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;

typedef std::vector<std::string> lines;

// Builds the start of a lexer log line for file t.txt at the given line and column.
std::string at(int line, int column)
{
    return "Lexer error in file \"t.txt\" at line " + std::to_string(line) + ", column " + std::to_string(column);
}

// tokens holds brief's 'KIND text (line,column)' strings, and log holds the lines logged while
// lexing.
struct lex_case {
    const char* name;
    std::string text;
    lines tokens;
    lines log;
};

class lexing : public testing::TestWithParam<lex_case> {
};

TEST_P(lexing, gives_tokens_with_positions_and_log_lines)
{
    const lex_case& c = GetParam();
    std::vector<token> tokens;
    const lines log = logged_lines([&] { lex(c.text, tokens, "t.txt"); });
    // The rows show how tabs, brackets and symbols are handled. A tab is logged as unrecognised
    // but moves the column to the next stop of four, so 'a\tb' puts b at column 5. Newlines inside
    // brackets are dropped, and only bracket depth is counted, not matching kinds. A lone carriage
    // return is logged yet moves positions to the next line without a NEWLINE token. Of
    // two-character symbols only <=, ==, != and >= are joined, so '<<=' lexes as < then <=.
    EXPECT_EQ(brief(tokens), c.tokens);
    EXPECT_EQ(log, c.log);
}

const lex_case lex_cases[] = {
    {"empty_text_is_one_eof", "", {"EOF (1,1)"}, {}},
    {"blank_and_comment_lines_only", "\n   \n# note\n  # indented note\n", {"EOF (5,1)"}, {}},
    {"block_opens_and_closes",
     "if x:\n    y\n",
     {"WORD if (1,1)", "WORD x (1,4)", "SYMBOL : (1,5)", "NEWLINE (2,1)", "INDENT (2,5)", "WORD y (2,5)",
      "NEWLINE (3,1)", "DEDENT (3,1)", "EOF (3,1)"},
     {}},
    {"last_line_without_newline",
     "a b",
     {"WORD a (1,1)", "WORD b (1,3)", "NEWLINE (1,4)", "EOF (1,4)"},
     {}},
    {"two_levels_closed_by_one_line",
     "a\n  b\n    c\nd\n",
     {"WORD a (1,1)", "NEWLINE (2,1)", "INDENT (2,3)", "WORD b (2,3)", "NEWLINE (3,1)", "INDENT (3,5)",
      "WORD c (3,5)", "NEWLINE (4,1)", "DEDENT (4,1)", "DEDENT (4,1)", "WORD d (4,1)", "NEWLINE (5,1)",
      "EOF (5,1)"},
     {}},
    {"line_between_levels_is_an_indentation_error",
     "a\n    b\n        c\n      d\n      e\n",
     {"WORD a (1,1)", "NEWLINE (2,1)", "INDENT (2,5)", "WORD b (2,5)", "NEWLINE (3,1)", "INDENT (3,9)",
      "WORD c (3,9)", "NEWLINE (4,1)", "DEDENT (4,7)", "WORD d (4,7)", "NEWLINE (5,1)", "INDENT (5,7)",
      "WORD e (5,7)", "NEWLINE (6,1)", "DEDENT (6,1)", "DEDENT (6,1)", "EOF (6,1)"},
     {at(4, 7) + ": Indentation error"}},
    {"blank_and_comment_lines_keep_the_block",
     "a\n  b\n\n# c\n      # d\n  e\n",
     {"WORD a (1,1)", "NEWLINE (2,1)", "INDENT (2,3)", "WORD b (2,3)", "NEWLINE (3,1)", "WORD e (6,3)",
      "NEWLINE (7,1)", "DEDENT (7,1)", "EOF (7,1)"},
     {}},
    {"leading_tab_is_no_indentation",
     "  \tx\n",
     {"INDENT (1,3)", "WORD x (1,5)", "NEWLINE (2,1)", "DEDENT (2,1)", "EOF (2,1)"},
     {at(1, 3) + ": Unrecognized character: \t (0x09)"}},
    {"tab_moves_to_the_next_stop",
     "a\tb  \tc\n",
     {"WORD a (1,1)", "WORD b (1,5)", "WORD c (1,9)", "NEWLINE (2,1)", "EOF (2,1)"},
     {at(1, 2) + ": Unrecognized character: \t (0x09)", at(1, 8) + ": Unrecognized character: \t (0x09)"}},
    {"newlines_inside_brackets_continue_the_line",
     "f(1, # note\n  2)\nx\n",
     {"WORD f (1,1)", "SYMBOL ( (1,2)", "WORD 1 (1,3)", "SYMBOL , (1,4)", "WORD 2 (2,3)", "SYMBOL ) (2,4)",
      "NEWLINE (3,1)", "WORD x (3,1)", "NEWLINE (4,1)", "EOF (4,1)"},
     {}},
    {"closing_bracket_without_opening_one",
     "a)\n",
     {"WORD a (1,1)", "SYMBOL ) (1,2)", "NEWLINE (2,1)", "EOF (2,1)"},
     {at(1, 2) + ": Unmatched bracket"}},
    {"bracket_open_at_the_end",
     "([x\n",
     {"SYMBOL ( (1,1)", "SYMBOL [ (1,2)", "WORD x (1,3)", "NEWLINE (2,1)", "EOF (2,1)"},
     {at(2, 1) + ": Unmatched bracket"}},
    {"bracket_kinds_are_not_matched",
     "(]\n",
     {"SYMBOL ( (1,1)", "SYMBOL ] (1,2)", "NEWLINE (2,1)", "EOF (2,1)"},
     {}},
    {"backslash_continues_the_line",
     "a \\\n   b\n",
     {"WORD a (1,1)", "WORD b (2,4)", "NEWLINE (3,1)", "EOF (3,1)"},
     {}},
    {"backslash_before_other_byte_is_dropped",
     "a\\ b\n",
     {"WORD a (1,1)", "WORD b (1,4)", "NEWLINE (2,1)", "EOF (2,1)"},
     {at(1, 3) + ": '\\' at position other than end of line"}},
    {"backslash_first_on_a_line_is_unrecognised",
     "\\\nb\n",
     {"NEWLINE (2,1)", "WORD b (2,1)", "NEWLINE (3,1)", "EOF (3,1)"},
     {at(1, 1) + ": Unrecognized character: \\ (0x5c)"}},
    {"string_escapes",
     "\"a\\nb\\tc\\\\d\\\"e\\\nf\ng\"\n",
     {"STRING a\nb\\tc\\d\"ef\ng (1,1)", "NEWLINE (4,1)", "EOF (4,1)"},
     {}},
    {"unterminated_string_swallows_the_rest",
     "x \"abc\ny\n",
     {"WORD x (1,1)", "NEWLINE (3,1)", "EOF (3,1)"},
     {at(3, 1) + ": Unterminated string"}},
    {"backslash_at_the_very_end_of_a_string",
     "\"ab\\",
     {"NEWLINE (1,5)", "EOF (1,5)"},
     {at(1, 5) + ": Unterminated string"}},
    {"two_character_symbols",
     "<= == != >= =< ! =!= <<=\n",
     {"SYMBOL <= (1,1)", "SYMBOL == (1,4)", "SYMBOL != (1,7)", "SYMBOL >= (1,10)", "SYMBOL = (1,13)",
      "SYMBOL < (1,14)", "SYMBOL ! (1,16)", "SYMBOL = (1,18)", "SYMBOL != (1,19)", "SYMBOL < (1,22)",
      "SYMBOL <= (1,23)", "NEWLINE (2,1)", "EOF (2,1)"},
     {}},
    {"every_symbol_character",
     "-+*/%|^&~,.;:?{}\n",
     {"SYMBOL - (1,1)", "SYMBOL + (1,2)", "SYMBOL * (1,3)", "SYMBOL / (1,4)", "SYMBOL % (1,5)",
      "SYMBOL | (1,6)", "SYMBOL ^ (1,7)", "SYMBOL & (1,8)", "SYMBOL ~ (1,9)", "SYMBOL , (1,10)",
      "SYMBOL . (1,11)", "SYMBOL ; (1,12)", "SYMBOL : (1,13)", "SYMBOL ? (1,14)", "SYMBOL { (1,15)",
      "SYMBOL } (1,16)", "NEWLINE (2,1)", "EOF (2,1)"},
     {}},
    {"words_numbers_and_signs",
     "@hp $g 0x1F 12abc 1.5 -5\n",
     {"WORD @hp (1,1)", "WORD $g (1,5)", "WORD 0x1F (1,8)", "WORD 12abc (1,13)", "WORD 1 (1,19)",
      "SYMBOL . (1,20)", "WORD 5 (1,21)", "SYMBOL - (1,23)", "WORD 5 (1,24)", "NEWLINE (2,1)", "EOF (2,1)"},
     {}},
    {"lone_carriage_return_breaks_lines",
     "a\rb\r\nc\n",
     {"WORD a (1,1)", "WORD b (2,1)", "NEWLINE (3,1)", "WORD c (3,1)", "NEWLINE (4,1)", "EOF (4,1)"},
     {at(1, 2) + ": Unrecognized character: \r (0x0d)", at(2, 2) + ": Unrecognized character: \r (0x0d)"}},
    {"high_bytes_print_with_eight_digits",
     "a\xc3\xa9\n",
     {"WORD a (1,1)", "NEWLINE (2,1)", "EOF (2,1)"},
     {at(1, 2) + ": Unrecognized character: \xc3 (0xffffffc3)",
      at(1, 3) + ": Unrecognized character: \xa9 (0xffffffa9)"}},
    {"high_bytes_in_strings_and_comments_are_kept",
     "\"\xc3\xa9\" # \xff\n",
     {"STRING \xc3\xa9 (1,1)", "NEWLINE (2,1)", "EOF (2,1)"},
     {}},
    {"blocks_open_at_the_end_are_closed",
     "a\n  b\n    c",
     {"WORD a (1,1)", "NEWLINE (2,1)", "INDENT (2,3)", "WORD b (2,3)", "NEWLINE (3,1)", "INDENT (3,5)",
      "WORD c (3,5)", "NEWLINE (3,6)", "DEDENT (3,6)", "DEDENT (3,6)", "EOF (3,6)"},
     {}},
};

// The fourth argument names each generated test after its row.
INSTANTIATE_TEST_SUITE_P(table, lexing, testing::ValuesIn(lex_cases),
                         [](const testing::TestParamInfo<lex_case>& info) { return info.param.name; });

TEST(lexer, every_token_carries_the_file_name)
{
    // Every token, INDENT, DEDENT and EOF included, is stamped with the name given.
    for (const token& t : lexed("a \"b\"\n  c\n", "areas/town.txt"))
        EXPECT_EQ(t.file, "areas/town.txt");
}

TEST(lexer, appends_to_the_vector_it_is_given)
{
    std::vector<token> tokens = lexed("a\n");
    // Nothing is cleared: the second text's tokens follow the first text's EOF, and their
    // positions restart at (1,1).
    lex("b\n", tokens, "u.txt");
    EXPECT_EQ(brief(tokens), (lines{"WORD a (1,1)", "NEWLINE (2,1)", "EOF (2,1)", "WORD b (1,1)", "NEWLINE (2,1)",
                                   "EOF (2,1)"}));
}

TEST(lexer, null_byte_is_an_unrecognised_character)
{
    // The length is given so the null byte stays inside the string; a plain literal would end
    // there.
    const std::string text("a\0b\n", 4);
    std::vector<token> tokens;
    const lines log = logged_lines([&] { lex(text, tokens, "t.txt"); });
    EXPECT_EQ(brief(tokens), (lines{"WORD a (1,1)", "WORD b (1,3)", "NEWLINE (2,1)", "EOF (2,1)"}));
    // The log line holds the raw null byte itself, and the byte still takes a column, so b is at
    // column 3.
    EXPECT_EQ(log, (lines{at(1, 2) + ": Unrecognized character: " + std::string(1, '\0') + " (0x00)"}));
}

TEST(token, prints_kind_text_and_position)
{
    // Words, symbols and strings print their text in quotes, and the other kinds print only the
    // kind. A type outside the enumeration prints '<unkown>'.
    const struct {
        token t;
        std::string printed;
    } cases[] = {
        {token("a.txt", 3, 7, token::WORD, "if"), "WORD ('if') [File: 'a.txt' Line: 3 Column: 7]"},
        {token("a.txt", 1, 2, token::SYMBOL, "<="), "SYMBOL ('<=') [File: 'a.txt' Line: 1 Column: 2]"},
        {token("a.txt", 1, 2, token::STRING, "x y"), "STRING ('x y') [File: 'a.txt' Line: 1 Column: 2]"},
        {token("b", 9, 1, token::EOF_TOKEN, ""), "EOF [File: 'b' Line: 9 Column: 1]"},
        {token("b", 2, 1, token::NEWLINE, ""), "NEWLINE [File: 'b' Line: 2 Column: 1]"},
        {token("b", 2, 5, token::INDENT, ""), "INDENT [File: 'b' Line: 2 Column: 5]"},
        {token("b", 2, 5, token::DEDENT, ""), "DEDENT [File: 'b' Line: 2 Column: 5]"},
        {token("b", 1, 1, static_cast<token::token_type>(7), "z"), "<unkown> [File: 'b' Line: 1 Column: 1]"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        out << c.t;
        EXPECT_EQ(out.str(), c.printed);
    }
}

}
