#ifndef OSTREL_TESSARY_SCRIPTING_TOKEN_HPP
#define OSTREL_TESSARY_SCRIPTING_TOKEN_HPP

#include <ostream>
#include <string>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

namespace ostrel::tessary {

// A file name that many tokens share: copies share one string, so a token
// costs no allocation for its file name, however long, and one word. The
// count is a plain integer, as everywhere in the program's single thread.
class shared_file_name {
public:
    shared_file_name(std::string name) : shared(new counted_name(std::move(name))) {}
    shared_file_name(const char* name) : shared_file_name(std::string(name)) {}

    const std::string& str() const { return shared->name; }
    operator const std::string&() const { return str(); }

    friend bool operator==(const shared_file_name& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const shared_file_name& a, const char* b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const shared_file_name& f) { return out << f.str(); }

private:
    struct counted_name : boost::intrusive_ref_counter<counted_name, boost::thread_unsafe_counter> {
        explicit counted_name(std::string name) : name(std::move(name)) {}
        const std::string name;
    };

    boost::intrusive_ptr<const counted_name> shared;
};

// One token of the indentation-structured text syntax, with the place where
// it starts. Tokens are plain values and are copied freely.
struct token {
    // The end-of-text kind is not called EOF: the C library defines that
    // name as a macro. It prints as "EOF" all the same.
    enum token_type { INDENT, DEDENT, NEWLINE, SYMBOL, WORD, STRING, EOF_TOKEN };

    token(shared_file_name file, int line, int column, token_type type, std::string text);

    token_type type;
    std::string text;
    shared_file_name file;
    int line;
    int column;
};

// The kind's name, or "<unkown>" for a value outside the enumeration.
const char* token_type_name(token::token_type type);

// The form that parse errors and scanner warnings show, for example
// "WORD ('if') [File: 'a.txt' Line: 1 Column: 1]".
std::ostream& operator<<(std::ostream& out, const token& t);

}

#endif
