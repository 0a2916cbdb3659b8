#include "ostrel/tessary/font/formatted_text.hpp"

#include <algorithm>
#include <utility>

namespace ostrel::tessary {

namespace {

// The text without its markup, each character with its colour.
struct plain_text {
    std::string text;
    std::vector<int> colours;
};

bool is_hex_digit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

bool is_white_space(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The colour of "{" + six characters: leading white space, then the leading
// hex digits; none leaves the colour as it was.
int read_colour(const std::string& digits, int current)
{
    std::size_t i = 0;
    while (i < digits.size() && is_white_space(digits[i]))
        ++i;
    if (i == digits.size() || !is_hex_digit(digits[i]))
        return current;
    int value = 0;
    for (; i < digits.size() && is_hex_digit(digits[i]); ++i)
        value = value * 16 + hex_value(digits[i]);
    return value;
}

plain_text strip_markup(const std::string& source)
{
    plain_text plain;
    int colour = -1;
    std::size_t i = 0;
    while (i < source.size()) {
        const char c = source[i];
        if (c == '{') {
            colour = read_colour(source.substr(i + 1, 6), colour);
            // The brace, six characters and the separator.
            i += 8;
            continue;
        }
        if (c == '}') {
            colour = -1;
        } else {
            plain.text += c;
            plain.colours.push_back(colour);
        }
        ++i;
    }
    return plain;
}

int byte_value(char c)
{
    return static_cast<unsigned char>(c);
}

// Word-wraps the plain text into lines, measuring the widest.
class line_breaker {
public:
    line_breaker(const font& f, int wrap_width, std::vector<formatted_text::line>& lines)
        : f(f), wrap_width(wrap_width), lines(lines)
    {
    }

    int run(const plain_text& plain)
    {
        begin_line();
        const std::string& text = plain.text;
        std::size_t i = 0;
        while (i < text.size()) {
            const char ch = text[i];
            if (ch == '\n') {
                end_line_at_pen();
                begin_line();
                ++i;
                continue;
            }
            if (ch != ' ') {
                in_space = false;
            } else if (!in_space) {
                // The first space after a word: where the line may break.
                line_break = {true, current().size() - 1, current().back().text.size(), i, edge};
                in_space = true;
            }

            const int c = byte_value(ch);
            const bool first = current().empty();
            const int pen = first ? f.get_left_extent(c) : x;
            join(ch, plain.colours[i]);
            // The first character of a line always stays on it, even where
            // it fits on no line at all, so that every layout ends.
            if (first || pen + std::max(f.get_advance(c, 0), f.get_right_extent(c)) < wrap_width) {
                x = pen + f.get_advance(c, 0);
                edge = pen + f.get_right_extent(c);
                ++i;
                continue;
            }

            if (line_break.set) {
                // Back to the word before the break; the spaces start neither line.
                current().resize(line_break.fragment + 1);
                current().back().text.resize(line_break.length);
                width = std::max(width, line_break.edge);
                i = line_break.space;
                while (i < text.size() && text[i] == ' ')
                    ++i;
            } else {
                // The word fills the line: the character that overflowed
                // begins the next one.
                drop_last_character();
                width = std::max(width, edge);
            }
            begin_line();
        }
        if (current().empty())
            lines.pop_back();
        else
            end_line_at_pen();
        return width;
    }

private:
    struct break_point {
        bool set;
        // The line's last fragment before the space and its length then.
        std::size_t fragment;
        std::size_t length;
        // Where the space run begins in the text.
        std::size_t space;
        // The right edge of the character before the space.
        int edge;
    };

    formatted_text::line& current() { return lines.back(); }

    void begin_line()
    {
        lines.emplace_back();
        line_break.set = false;
        in_space = true;
    }

    // A line ended by "\n" or the end of the text measures up to the pen
    // plus its last character's right extent.
    void end_line_at_pen()
    {
        if (!current().empty())
            width = std::max(width, x + f.get_right_extent(byte_value(current().back().text.back())));
    }

    void join(char ch, int colour)
    {
        if (!current().empty() && current().back().colour == colour)
            current().back().text += ch;
        else
            current().push_back({std::string(1, ch), colour});
    }

    void drop_last_character()
    {
        current().back().text.pop_back();
        if (current().back().text.empty())
            current().pop_back();
    }

    const font& f;
    const int wrap_width;
    std::vector<formatted_text::line>& lines;
    int width = 0;
    // The pen on the current line, and the right edge of its last character.
    int x = 0;
    int edge = 0;
    bool in_space = true;
    break_point line_break{};
};

}

formatted_text::formatted_text() = default;

formatted_text::formatted_text(const std::string& text, int wrap_width, boost::shared_ptr<font> font)
    : text_font(std::move(font))
{
    width = line_breaker(*text_font, wrap_width, lines).run(strip_markup(text));
    for (const line& l : lines)
        for (const fragment& f : l)
            char_count += static_cast<int>(f.text.size());
}

int formatted_text::get_width() const
{
    return width;
}

int formatted_text::get_height() const
{
    if (lines.empty())
        return 0;
    return static_cast<int>(lines.size() - 1) * text_font->get_line_skip() + text_font->get_ascent() +
           text_font->get_descent() + 3;
}

int formatted_text::get_char_count() const
{
    return char_count;
}

const std::vector<formatted_text::line>& formatted_text::get_lines() const
{
    return lines;
}

void formatted_text::draw(int x, int y, unsigned int colour, int max_chars) const
{
    const int limit = max_chars < 0 ? char_count : max_chars;
    int drawn = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const line& l = lines[k];
        if (l.empty())
            continue;
        const int line_y = y + static_cast<int>(k) * text_font->get_line_skip();
        int pen = text_font->get_left_extent(byte_value(l.front().text.front()));
        for (const fragment& f : l) {
            // Markup gives the tint; the caller's colour keeps its alpha.
            const unsigned int word =
                f.colour < 0 ? colour : (static_cast<unsigned int>(f.colour) << 8) | (colour & 0xFF);
            for (const char ch : f.text) {
                if (drawn >= limit)
                    return;
                text_font->draw_char(x + pen, line_y, byte_value(ch), word);
                ++drawn;
                pen += text_font->get_advance(byte_value(ch), 0);
            }
        }
    }
}

}
