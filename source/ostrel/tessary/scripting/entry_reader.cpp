#include "ostrel/tessary/scripting/entry_reader.hpp"

#include "ostrel/tessary/scripting/lexer.hpp"
#include "ostrel/tessary/scripting/script_log.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

void read_entries(token_scanner& scanner, const std::function<void(token_scanner&)>& read_entry)
{
    while (!scanner.at_end()) {
        const token_scanner entry_start = scanner;
        try {
            read_entry(scanner);
            OSTREL_ASSERT(scanner.position() != entry_start.position());
        } catch (const parse_error& e) {
            log_script_error(e.what());
            // The skip starts from the entry's first token, not from where
            // the error left the scanner: once the entry's block has been
            // taken, or a missing block was looked for on the next line, the
            // scanner already stands on the next entry, which would be lost.
            scanner = entry_start;
            scanner.skip_rest_of_line();
        }
    }
}

void read_file_entries(const std::string& text, const std::string& file_name, std::vector<token>& tokens,
                       const std::function<void(token_scanner&)>& read_entry)
{
    lex(text, tokens, file_name);
    token_scanner scanner(tokens);
    read_entries(scanner, read_entry);
}

void read_file_entries(const std::string& text, const std::string& file_name,
                       const std::function<void(token_scanner&)>& read_entry)
{
    std::vector<token> tokens;
    read_file_entries(text, file_name, tokens, read_entry);
}

}
