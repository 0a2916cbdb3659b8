#include "ostrel/util/utf8.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include <utf8.h>

#include "ostrel/util/exception.hpp"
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

// UTF-16 that cannot be converted is a damaged file, which the library's
// own error lets the reader of the file report and survive as it does any
// other damage.
std::string converted_utf16(const std::string& bytes)
{
    try {
        return convert_utf16_to_utf8(bytes);
    } catch (const utf8::invalid_utf16&) {
        BOOST_THROW_EXCEPTION(data_error() << error_description_info("Invalid UTF-16"));
    } catch (const utf8::invalid_code_point&) {
        BOOST_THROW_EXCEPTION(data_error() << error_description_info("Invalid code point"));
    }
}

// An automaton that accepts exactly well-formed UTF-8: no overlong forms,
// no surrogates, nothing beyond U+10FFFF, no sequence cut short; the
// sequences that utf8-cpp's validate_next accepts. A state is a bit offset
// into the rows of the table below.
namespace utf8_automaton {

enum state : unsigned {
    accept = 0,
    reject = 6,
    one_more = 12,
    two_more = 18,
    three_more = 24,
    after_e0 = 30,
    after_ed = 36,
    after_f0 = 42,
    after_f4 = 48,
};
constexpr state states[] = {accept, reject, one_more, two_more, three_more, after_e0, after_ed, after_f0, after_f4};

constexpr state next(state from, unsigned b)
{
    const bool continuation = b >= 0x80 && b <= 0xBF;
    switch (from) {
    case accept:
        if (b < 0x80)
            return accept;
        if (b >= 0xC2 && b <= 0xDF)
            return one_more;
        if (b == 0xE0)
            return after_e0;
        if (b == 0xED)
            return after_ed;
        if (b >= 0xE1 && b <= 0xEF)
            return two_more;
        if (b == 0xF0)
            return after_f0;
        if (b >= 0xF1 && b <= 0xF3)
            return three_more;
        return b == 0xF4 ? after_f4 : reject;
    case one_more:
        return continuation ? accept : reject;
    case two_more:
        return continuation ? one_more : reject;
    case three_more:
        return continuation ? two_more : reject;
    // Each of these excludes the overlong forms, the surrogates or what lies
    // beyond U+10FFFF.
    case after_e0:
        return b >= 0xA0 && b <= 0xBF ? one_more : reject;
    case after_ed:
        return b >= 0x80 && b <= 0x9F ? one_more : reject;
    case after_f0:
        return b >= 0x90 && b <= 0xBF ? two_more : reject;
    case after_f4:
        return b >= 0x80 && b <= 0x8F ? two_more : reject;
    case reject:
        break;
    }
    return reject;
}

// Row b holds, at the bit offset of each state, the state that byte b leads
// to. Indexed by the byte alone, so that from byte to byte the only chain of
// dependent work is one shift.
constexpr std::array<std::uint64_t, 256> make_rows()
{
    std::array<std::uint64_t, 256> rows{};
    for (unsigned b = 0; b < 256; ++b)
        for (state s : states)
            rows[b] |= std::uint64_t(next(s, b)) << s;
    return rows;
}

constexpr std::array<std::uint64_t, 256> rows = make_rows();

// The state after byte b from state s, which may carry bits above its six.
inline std::uint64_t step(std::uint64_t s, unsigned char b)
{
    return rows[b] >> (s & 63);
}

}

// U+FFFE and U+FFFF, which utf8-cpp accepts, in text that is otherwise
// valid: there EF is always a lead byte.
bool has_noncharacter(std::string_view text)
{
    for (std::size_t at = text.find("\xEF\xBF"); at != std::string_view::npos; at = text.find("\xEF\xBF", at + 1))
        if (at + 2 < text.size() && static_cast<unsigned char>(text[at + 2]) >= 0xBE)
            return true;
    return false;
}

// Each byte as it goes out: CR as LF, every other byte as it is.
constexpr std::array<char, 256> make_line_end_bytes()
{
    std::array<char, 256> bytes{};
    for (unsigned b = 0; b < 256; ++b)
        bytes[b] = static_cast<char>(b == '\r' ? '\n' : b);
    return bytes;
}

constexpr std::array<char, 256> line_end_bytes = make_line_end_bytes();

// Copies the text from `in` to `out` with CR LF and lone CR turned into LF,
// and validates it as UTF-8 on the way. A few table reads and no branch per
// byte, so that text that mixes ASCII, CR LF and accented letters costs no
// mispredictions. `out` has room for the whole text. Returns the end of the
// output and whether the text was valid.
std::pair<char*, bool> validated_with_line_ends(const char* in, const char* end, char* out)
{
    std::uint64_t state = utf8_automaton::accept;
    const auto take = [&](const char* at) {
        const unsigned char c = static_cast<unsigned char>(*at);
        state = utf8_automaton::step(state, c);
        *out = line_end_bytes[c];
        // Every byte is written, and the output moves on except over a CR
        // before LF, which the LF then overwrites.
        out += std::memcmp(at, "\r\n", 2) != 0;
    };
    const std::size_t size = std::size_t(end - in);
    std::size_t i = 0;
    // Eight at a time, each reading the byte after it too; unrolled, the
    // loop's own counting is shared by the eight.
    for (; i + 8 < size; i += 8) {
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k)
            take(in + i + k);
    }
    for (; i + 1 < size; ++i)
        take(in + i);
    if (i < size) {
        state = utf8_automaton::step(state, static_cast<unsigned char>(in[i]));
        *out++ = line_end_bytes[static_cast<unsigned char>(in[i])];
    }
    const bool valid = (state & 63) == utf8_automaton::accept && !has_noncharacter(std::string_view(in, size));
    return {out, valid};
}

// The text with its line ends normalised, "Invalid utf8" logged when it is
// not valid UTF-8.
std::string normalised(const char* begin, const char* end)
{
    std::string text(std::size_t(end - begin), '\0');
    const auto [text_end, valid] = validated_with_line_ends(begin, end, text.data());
    text.resize(std::size_t(text_end - text.data()));
    if (!valid)
        log(error_level, "Invalid utf8");
    return text;
}

}

std::string as_utf8(const std::string& bytes)
{
    if (bytes.size() >= 3 && utf8::starts_with_bom(bytes.begin(), bytes.end())) {
        // A UTF-16 mark after a UTF-8 one is left alone.
        return normalised(bytes.data() + 3, bytes.data() + bytes.size());
    }
    if (bytes.size() >= 2
        && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
        const std::string text = converted_utf16(bytes);
        return normalised(text.data(), text.data() + text.size());
    }
    return normalised(bytes.data(), bytes.data() + bytes.size());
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
