/*
 * Helpers for the token scanner tests: brief renders tokens compactly for string comparisons,
 * logged_lines collects what an action writes to stderr, and lexed runs the lexer on text under a
 * default file name.
 */
#ifndef TESTS_OSTREL_TESSARY_SCRIPTING_TOKEN_TEST_SUPPORT_HPP
#define TESTS_OSTREL_TESSARY_SCRIPTING_TOKEN_TEST_SUPPORT_HPP

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/lexer.hpp"

namespace lantrix_test {

// "KIND text (line,column)", the text only for kinds that have one.
inline std::string brief(const ostrel::tessary::token& t)
{
    std::ostringstream out;
    using ostrel::tessary::token;
    out << ostrel::tessary::token_type_name(t.type);
    // Only these kinds carry text; others show just the kind name and position.
    if (t.type == token::SYMBOL || t.type == token::WORD || t.type == token::STRING)
        out << ' ' << t.text;
    out << " (" << t.line << ',' << t.column << ')';
    return out.str();
}

inline std::vector<std::string> brief(const std::vector<ostrel::tessary::token>& tokens)
{
    std::vector<std::string> result;
    for (const ostrel::tessary::token& t : tokens)
        result.push_back(brief(t));
    return result;
}

// The lines logged while `action` runs.
template <typename Action>
std::vector<std::string> logged_lines(Action action)
{
    ::testing::internal::CaptureStderr();
    // Stderr is captured from before the action until just after it, then split into lines without
    // their newline characters.
    action();
    std::istringstream in(::testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline std::vector<ostrel::tessary::token> lexed(const std::string& text, const std::string& file = "t.txt")
{
    std::vector<ostrel::tessary::token> tokens;
    // The default file name t.txt is the one named in the expected messages.
    ostrel::tessary::lex(text, tokens, file);
    return tokens;
}

}

#endif
