/*
 * Converts between a readable byte spec and raw bytes: bytes() builds the string that a binary
 * writer is expected to give, and hex() prints data back in the same pair form, so that a failed
 * comparison can be read.
 */
#ifndef LANTRIX_TESTS_SUPPORT_STREAM_BYTES_HPP
#define LANTRIX_TESTS_SUPPORT_STREAM_BYTES_HPP

// Byte strings for tests of binary formats, written as hexadecimal pairs
// ("00 05") and quoted text ("'savegame'"), which may be mixed.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace lantrix_test {

inline std::string bytes(const std::string& spec)
{
    std::string out;
    for (std::size_t i = 0; i < spec.size();) {
        char c = spec[i];
        if (c == ' ') {
            ++i;
        } else if (c == '\'') {
            std::size_t end = spec.find('\'', i + 1);
            EXPECT_NE(end, std::string::npos) << spec;
            out += spec.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            // Any other character starts two hex digits read with std::stoi in base 16, so "0A"
            // adds byte 10.
            out += static_cast<char>(std::stoi(spec.substr(i, 2), nullptr, 16));
            i += 2;
        }
    }
    return out;
}

inline std::string hex(const std::string& data)
{
    std::string out;
    char pair[4];
    for (unsigned char c : data) {
        std::snprintf(pair, sizeof pair, out.empty() ? "%02X" : " %02X", c);
        out += pair;
    }
    return out;
}

}

#endif
