#include "ostrel/tessary/scripting/lexer.hpp"

#include <array>
#include <cstdint>

#include <sys/mman.h>

#include <boost/format.hpp>

#include "ostrel/tessary/scripting/script_log.hpp"

namespace ostrel::tessary {

namespace {

enum char_class : unsigned char {
    word_char = 1,
    symbol_char = 2,
    opening_bracket = 4,
    closing_bracket = 8,
    doubles_with_equals = 16
};

constexpr bool char_in_string(char c, const char* s)
{
    for (; *s; ++s)
        if (*s == c)
            return true;
    return false;
}

constexpr bool is_word_char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
        || c == '_' || c == '@' || c == '$';
}

// The classes of all 256 bytes, so that the hot loops test one table entry.
constexpr std::array<unsigned char, 256> make_char_classes()
{
    std::array<unsigned char, 256> classes{};
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        unsigned char flags = 0;
        if (c != 0) {
            if (is_word_char(c))
                flags |= word_char;
            if (char_in_string(c, "-+*/%|^&=<>!~,.;:?[{()}]"))
                flags |= symbol_char;
            if (char_in_string(c, "[{("))
                flags |= opening_bracket;
            if (char_in_string(c, ")}]"))
                flags |= closing_bracket;
            if (char_in_string(c, "!<>="))
                flags |= doubles_with_equals;
        }
        classes[i] = flags;
    }
    return classes;
}

constexpr std::array<unsigned char, 256> char_classes = make_char_classes();

// Asks the kernel to back [begin, end) with huge pages when it is large. Only
// a hint; nothing changes without transparent huge pages.
void advise_huge_pages(const void* begin, const void* end)
{
    const std::uintptr_t page = 4096, huge_page = 2 << 20;
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) & ~(page - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) & ~(page - 1);
    if (last > first && last - first >= 2 * huge_page)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

bool has_class(char c, char_class wanted)
{
    return (char_classes[static_cast<unsigned char>(c)] & wanted) != 0;
}

class lexer {
public:
    lexer(const std::string& text, std::vector<token>& tokens, const std::string& file_name)
        : begin(text.data()), p(begin), end(text.data() + text.size()), tokens(tokens), first(tokens.size()),
          file_name(file_name), shared_name(file_name)
    {
        // Definition text has about one token per four bytes. Room for one
        // per three mostly spares the growing vector's copy, which briefly
        // holds the tokens twice over; room left unused is never touched, so
        // it costs address space, not memory.
        make_room(text.size() / 3 + 16);
    }

    void run()
    {
        std::vector<int> levels{0};
        while (p != end) {
            int count = 0;
            while (p != end && *p == ' ') {
                ++p;
                ++column;
                ++count;
            }
            if (p == end)
                break;
            // Comment and blank lines leave the indentation alone.
            if (*p == '#' || *p == '\n') {
                skip_to_newline();
                if (p != end)
                    step();
                continue;
            }
            if (count > levels.back()) {
                emit(token::INDENT, std::string());
                levels.push_back(count);
            }
            while (count < levels.back()) {
                emit(token::DEDENT, std::string());
                levels.pop_back();
            }
            // The line stops between two open levels. Nothing is pushed, so
            // the next line at this indentation opens a block of its own.
            if (levels.back() != count)
                log_script_error("%s: Indentation error", error_string());
            logical_line();
        }
        for (std::size_t i = 1; i < levels.size(); ++i)
            emit(token::DEDENT, std::string());
        emit(token::EOF_TOKEN, std::string());
    }

private:
    // Steps over one byte, keeping the position as a text editor with a tab
    // width of 4 shows it. A lone carriage return is a line break; one before
    // a newline leaves the count to the newline.
    void step()
    {
        const char c = *p++;
        if (c == '\n') {
            ++line;
            column = 1;
        } else if (c == '\r') {
            if (p == end || *p != '\n') {
                ++line;
                column = 1;
            }
        } else if (c == '\t') {
            column += 4 - (column - 1) % 4;
        } else {
            ++column;
        }
    }

    // Up to the next newline, not over it.
    void skip_to_newline()
    {
        while (p != end && *p != '\n')
            step();
    }

    std::string error_string() const
    {
        return (boost::format("Lexer error in file \"%s\" at line %s, column %s") % file_name % line % column)
            .str();
    }

    // Room for `more` tokens, asking for huge pages for a large vector. The
    // token vector of a big text is written once from front to back, and
    // the first write to fresh memory costs a page fault per page: with
    // 2 MB pages instead of 4 KB ones, far fewer.
    void make_room(std::size_t more)
    {
        tokens.reserve(tokens.size() + more);
        advise_huge_pages(tokens.data() + tokens.size(), tokens.data() + tokens.capacity());
    }

    void emit(token::token_type type, std::string text)
    {
        emit_at(line, column, type, std::move(text));
    }

    void emit_at(int at_line, int at_column, token::token_type type, std::string text)
    {
        // Growing by the density met so far rather than by doubling keeps
        // the vector close to the tokens' size.
        if (tokens.size() == tokens.capacity()) {
            const std::size_t made = tokens.size() - first;
            const std::size_t read = std::size_t(p - begin) + 1;
            make_room(made * std::size_t(end - p) / read + made / 8 + 16);
        }
        tokens.emplace_back(shared_name, at_line, at_column, type, std::move(text));
    }

    // The tokens of one logical line, which goes on across newlines inside
    // brackets and after a backslash, then its NEWLINE.
    void logical_line()
    {
        int depth = 0;
        while (p != end && !(*p == '\n' && depth == 0)) {
            take_token(depth);
            skip_between_tokens(depth);
        }
        if (p != end)
            step();
        if (depth != 0)
            log_script_error("%s: Unmatched bracket", error_string());
        emit(token::NEWLINE, std::string());
    }

    void take_token(int& depth)
    {
        const char c = *p;
        if (c == '"') {
            string_token();
        } else if (has_class(c, word_char)) {
            word_token();
        } else if (has_class(c, symbol_char)) {
            symbol_token(depth);
        } else {
            log_script_error("%s: Unrecognized character: %s (0x%02x)", error_string(), c, static_cast<int>(c));
            step();
        }
    }

    void skip_between_tokens(int depth)
    {
        while (p != end) {
            const char c = *p;
            if (c == ' ' || (c == '\n' && depth != 0)) {
                step();
            } else if (c == '#') {
                skip_to_newline();
            } else if (c == '\\') {
                step();
                if (p != end && *p == '\n')
                    step();
                else
                    log_script_error("%s: '\\' at position other than end of line", error_string());
            } else {
                return;
            }
        }
    }

    void word_token()
    {
        const char* start = p;
        while (p != end && has_class(*p, word_char))
            ++p;
        // Word characters are plain one-column bytes.
        const int start_column = column;
        column += static_cast<int>(p - start);
        emit_at(line, start_column, token::WORD, std::string(start, p));
    }

    void symbol_token(int& depth)
    {
        const int start_line = line;
        const int start_column = column;
        const char c = *p;
        if (has_class(c, opening_bracket)) {
            ++depth;
        } else if (has_class(c, closing_bracket)) {
            if (depth == 0)
                log_script_error("%s: Unmatched bracket", error_string());
            else
                --depth;
        }
        std::string text(1, c);
        step();
        if (has_class(c, doubles_with_equals) && p != end && *p == '=') {
            text += '=';
            step();
        }
        emit_at(start_line, start_column, token::SYMBOL, std::move(text));
    }

    void string_token()
    {
        const int start_line = line;
        const int start_column = column;
        step();
        std::string text;
        while (p != end) {
            const char c = *p;
            if (c == '"') {
                step();
                emit_at(start_line, start_column, token::STRING, std::move(text));
                return;
            }
            step();
            if (c != '\\') {
                text += c;
                continue;
            }
            if (p == end)
                break;
            const char escaped = *p;
            step();
            switch (escaped) {
            case '\\': text += '\\'; break;
            case 'n': text += '\n'; break;
            case '"': text += '"'; break;
            case '\n': break;
            default:
                text += '\\';
                text += escaped;
            }
        }
        log_script_error("%s: Unterminated string", error_string());
    }

    const char* const begin;
    const char* p;
    const char* const end;
    std::vector<token>& tokens;
    // Where this text's tokens start in the vector.
    const std::size_t first;
    const std::string& file_name;
    // One copy of the name for all the tokens.
    const shared_file_name shared_name;
    int line = 1;
    int column = 1;
};

}

void lex(const std::string& text, std::vector<token>& tokens, const std::string& file_name)
{
    lexer(text, tokens, file_name).run();
}

}
