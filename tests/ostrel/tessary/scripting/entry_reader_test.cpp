/*
 * Tests how the entry reader recovers from errors. read_entries hands each entry of a token
 * scanner to a callback. When the callback raises a parse error, it logs one line and resumes at
 * the next entry instead of giving up on the rest. item_file is a small definition reader whose
 * entries let the table place faults in headers, inside blocks and after a block was already
 * taken. read_file_entries lexes text under a file name and reads its entries the same way, and
 * one overload leaves the tokens in the caller's vector.
 */
#include "ostrel/tessary/scripting/entry_reader.hpp"

#include <map>

#include <gtest/gtest.h>

#include "token_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;

typedef std::vector<std::string> lines;

// A reader of a small definition file, in the way the game's readers go:
//   item NAME PRICE:      (an indented block of "prop NAME VALUE" lines)
//   item NAME PRICE: prop NAME VALUE
//   alias NAME "TEXT"
struct item_file {
    // Each name maps to its props as 'name=value' strings, with the item's price first; an alias
    // maps to its text alone.
    std::map<std::string, std::vector<std::string>> entries;

    // Runs an inner read_entries over the block's tokens. A bad prop therefore costs only that
    // prop, its error is logged, and the item is still kept.
    void read_props(const token_scanner::range& r, std::vector<std::string>& props)
    {
        token_scanner block(r);
        read_entries(block, [&](token_scanner& s) {
            s.accept_keyword("prop");
            std::string prop = s.accept_name();
            prop += "=" + std::to_string(s.accept_int());
            s.accept_newline();
            props.push_back(prop);
        });
    }

    void read(const std::vector<token>& tokens)
    {
        token_scanner scanner(tokens);
        read_entries(scanner, [&](token_scanner& s) {
            // token_is_keyword only tests the current token, so the scanner is moved past alias by
            // hand.
            if (s.token_is_keyword("alias")) {
                ++s;
                const std::string name = s.accept_name();
                const std::string text = s.accept_string();
                s.accept_newline();
                entries[name] = {text};
                return;
            }
            s.accept_keyword("item");
            const std::string name = s.accept_name();
            const int price = s.accept_int();
            s.accept_symbol(":");
            // An entry with no block after the colon logs 'block expected' at the next entry's
            // first token, and that next entry is still read.
            const token_scanner::range block = s.accept_block();
            std::vector<std::string> props{"price=" + std::to_string(price)};
            read_props(block, props);
            // The block has already been consumed here, so the error is reported at the next
            // entry's first token. Recovery then loses nothing of that entry, as the fourth row
            // shows.
            if (props.size() > 3)
                s.raise("Too many props");
            // A later entry with the same name replaces the earlier one.
            entries[name] = props;
        });
    }
};

// One row of the table. Its name becomes the test name, its text is lexed as t.txt, and entries
// and log hold the expected map and the expected logged lines.
struct reader_case {
    const char* name;
    std::string text;
    std::map<std::string, std::vector<std::string>> entries;
    lines log;
};

class reading_entries : public testing::TestWithParam<reader_case> {
};

TEST_P(reading_entries, broken_entry_logs_one_line_and_the_others_are_read)
{
    const reader_case& c = GetParam();
    const std::vector<token> tokens = lexed(c.text);
    item_file file;
    // logged_lines collects whatever the reader logs while it runs.
    const lines log = logged_lines([&] { file.read(tokens); });
    EXPECT_EQ(file.entries, c.entries);
    EXPECT_EQ(log, c.log);
}

const std::string good_items =
    "item a 1:\n  prop w 2\nitem b 3: prop h 4\n";
const std::map<std::string, std::vector<std::string>> good_entries = {
    {"a", {"price=1", "w=2"}}, {"b", {"price=3", "h=4"}}};

// Takes the map by value, so the shared good_entries stays unchanged; the named entry is added or
// replaced in the copy only.
std::map<std::string, std::vector<std::string>> with(std::map<std::string, std::vector<std::string>> entries,
                                                      const std::string& name, std::vector<std::string> value)
{
    entries[name] = std::move(value);
    return entries;
}

// Most rows put a bad entry before good_items, so each also checks that reading recovers in time
// for items a and b. The last row puts an unfinished item after them, where the scanner meets the
// NEWLINE the lexer adds at the end of the text.
const reader_case reader_cases[] = {
    {"all_good", good_items, good_entries, {}},
    {"error_in_header_skips_its_block",
     "item x oops:\n  prop w 2\n  prop q 3\n" + good_items, good_entries,
     {"Parse error on SYMBOL (':') [File: 't.txt' Line: 1 Column: 12]: Expected numeric literal"}},
    {"error_in_header_skips_nested_blocks",
     "item x 1 2:\n  prop w 2\n    deeper 1\n  prop q 3\n" + good_items, good_entries,
     {"Parse error on WORD ('2') [File: 't.txt' Line: 1 Column: 10]: expected symbol ':'"}},
    {"error_after_the_block_was_taken_keeps_the_next_entry",
     "item x 1:\n  prop a 1\n  prop b 2\n  prop c 3\n" + good_items, good_entries,
     {"Parse error on WORD ('item') [File: 't.txt' Line: 5 Column: 1]: Too many props"}},
    {"missing_block_keeps_the_next_entry",
     "item x 1:\n" + good_items, good_entries,
     {"Parse error on WORD ('item') [File: 't.txt' Line: 2 Column: 1]: block expected"}},
    {"error_inside_a_block_skips_one_prop",
     "item x 1:\n  prop w zz\n  prop h 5\n" + good_items, with(good_entries, "x", {"price=1", "h=5"}),
     {"Parse error on NEWLINE [File: 't.txt' Line: 3 Column: 1]: Expected numeric literal"}},
    {"error_in_a_one_line_entry",
     "alias q 5\n" + good_items, good_entries,
     {"Parse error on WORD ('5') [File: 't.txt' Line: 1 Column: 9]: expected string"}},
    {"unexpected_block_is_skipped_whole",
     "alias q \"s\"\n    stray 1\n      more 2\n" + good_items, with(good_entries, "q", {"s"}),
     {"Parse error on INDENT [File: 't.txt' Line: 2 Column: 5]: expected keyword 'item'"}},
    {"error_on_the_last_line",
     good_items + "item", good_entries,
     {"Parse error on NEWLINE [File: 't.txt' Line: 4 Column: 5]: expected word"}},
};

// The fourth argument names each generated test after its row.
INSTANTIATE_TEST_SUITE_P(table, reading_entries, testing::ValuesIn(reader_cases),
                         [](const testing::TestParamInfo<reader_case>& info) { return info.param.name; });

// "NAME NUMBER" lines, kept by name.
void read_number(token_scanner& s, std::map<std::string, int>& numbers)
{
    const std::string name = s.accept_name();
    numbers[name] = s.accept_int();
    s.accept_newline();
}

TEST(reading_a_file_of_entries, names_the_file_in_its_messages_and_reads_past_a_faulty_entry)
{
    std::map<std::string, int> numbers;
    const lines log = logged_lines([&] {
        read_file_entries("a 1\nb x\nc 3\n", "areas/town.txt",
                          [&](token_scanner& s) { read_number(s, numbers); });
    });
    EXPECT_EQ(numbers, (std::map<std::string, int>{{"a", 1}, {"c", 3}}));
    EXPECT_EQ(log, lines{"Parse error on NEWLINE [File: 'areas/town.txt' Line: 3 Column: 1]: "
                         "Expected numeric literal"});
}

TEST(reading_a_file_of_entries, leaves_its_tokens_to_a_reader_that_keeps_ranges_of_them)
{
    std::vector<token> tokens;
    token_scanner::range block;
    // This overload fills the caller's tokens. That vector must outlive the block range taken
    // inside the callback, because inside reads the range after read_file_entries has returned.
    read_file_entries("room a:\n  b 2\n", "t.txt", tokens, [&](token_scanner& s) {
        s.accept_keyword("room");
        s.accept_name();
        s.accept_symbol(":");
        block = s.accept_block();
    });
    std::map<std::string, int> numbers;
    token_scanner inside(block);
    read_entries(inside, [&](token_scanner& s) { read_number(s, numbers); });
    EXPECT_EQ(numbers, (std::map<std::string, int>{{"b", 2}}));
    EXPECT_EQ(brief(tokens).front(), "WORD room (1,1)");
}

}
