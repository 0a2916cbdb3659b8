#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_TABLE_READING_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_TABLE_READING_HPP

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/token_test_support.hpp"

namespace lantrix_test {

// Reads a table of definitions from its text and gives the lines logged
// meanwhile.
template <class Table>
std::vector<std::string> read_table(const std::string& text, std::optional<Table>& table)
{
    return lantrix_test::logged_lines([&] { table.emplace(text); });
}

// A table read from a text that logs nothing.
template <class Table>
Table table_of(const std::string& text)
{
    std::optional<Table> table;
    EXPECT_EQ(read_table(text, table), std::vector<std::string>{}) << text;
    return *table;
}

}

#endif
