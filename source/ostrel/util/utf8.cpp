#include "ostrel/util/utf8.hpp"

#include <cstdint>
#include <iterator>
#include <vector>

#include <utf8.h>

#include "ostrel/util/log.hpp"

namespace ostrel {

namespace {

// utf8-cpp accepts the two noncharacters U+FFFE and U+FFFF; the game's text
// files must not contain them.
bool is_noncharacter(std::uint32_t code_point)
{
    return code_point == 0xFFFE || code_point == 0xFFFF;
}

void check_code_point(std::uint32_t code_point)
{
    if (is_noncharacter(code_point))
        throw utf8::invalid_code_point(code_point);
}

bool is_valid_utf8(const std::string& text)
{
    auto it = text.begin();
    while (it != text.end()) {
        std::uint32_t code_point = 0;
        if (utf8::internal::validate_next(it, text.end(), code_point) != utf8::internal::UTF8_OK)
            return false;
        if (is_noncharacter(code_point))
            return false;
    }
    return true;
}

std::string convert_utf16_to_utf8(const std::string& bytes)
{
    auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    bool big_endian = true;
    std::size_t offset = 0;
    if (bytes.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) {
        offset = 2;
    } else if (bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
        big_endian = false;
        offset = 2;
    }

    std::vector<std::uint16_t> units;
    units.reserve((bytes.size() - offset) / 2);
    for (; offset + 1 < bytes.size(); offset += 2) {
        std::uint16_t unit = big_endian ? std::uint16_t(byte(offset) << 8 | byte(offset + 1))
                                        : std::uint16_t(byte(offset + 1) << 8 | byte(offset));
        check_code_point(unit);
        units.push_back(unit);
    }

    std::string result;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(result));
    return result;
}

void normalise_line_ends(std::string& text)
{
    std::string::size_type out = 0;
    for (std::string::size_type in = 0; in < text.size(); ++in) {
        if (text[in] != '\r') {
            text[out++] = text[in];
        } else if (in + 1 >= text.size() || text[in + 1] != '\n') {
            text[out++] = '\n';
        }
        // A CR followed by LF is dropped; the LF is copied next.
    }
    text.resize(out);
}

}

std::string as_utf8(const std::string& bytes)
{
    std::string text;
    if (bytes.size() >= 3 && utf8::starts_with_bom(bytes.begin(), bytes.end())) {
        // A UTF-16 mark after a UTF-8 one is left alone.
        text.assign(bytes, 3, std::string::npos);
    } else if (bytes.size() >= 2
               && ((bytes[0] == '\xFF' && bytes[1] == '\xFE')
                   || (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
        text = convert_utf16_to_utf8(bytes);
    } else {
        text = bytes;
    }

    if (!is_valid_utf8(text))
        log(error_level, "Invalid utf8");

    normalise_line_ends(text);
    return text;
}

std::string as_utf8(const std::wstring& text)
{
    std::string result;
    for (wchar_t c : text)
        utf8::append(static_cast<std::uint32_t>(c), std::back_inserter(result));
    return result;
}

std::wstring utf8_to_wstring(const std::string& text)
{
    std::vector<std::uint32_t> code_points;
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(code_points));
    std::wstring result;
    result.reserve(code_points.size());
    for (std::uint32_t code_point : code_points) {
        check_code_point(code_point);
        result.push_back(static_cast<wchar_t>(code_point));
    }
    return result;
}

}
