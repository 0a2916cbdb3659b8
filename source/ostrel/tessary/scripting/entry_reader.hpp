#ifndef OSTREL_TESSARY_SCRIPTING_ENTRY_READER_HPP
#define OSTREL_TESSARY_SCRIPTING_ENTRY_READER_HPP

#include <functional>
#include <string>
#include <vector>

#include "ostrel/tessary/scripting/token_scanner.hpp"

namespace ostrel::tessary {

// The one loop of every data reader: reads entries with `read_entry` until
// the scanner's range ends. A parse_error from an entry is logged and that
// entry, its line with the indented block under it, is skipped; the next
// entry is read as usual. A parse_error raised while skipping (a block whose
// DEDENT is missing from the range) reaches the caller. `read_entry` must
// consume at least one token when it returns normally.
void read_entries(token_scanner& scanner, const std::function<void(token_scanner&)>& read_entry);

// Reads a whole data file: lexes its text into `tokens`, naming `file_name`
// in the messages, and reads the entries of all of it as above. The tokens
// are the caller's, for readers that keep ranges of them.
void read_file_entries(const std::string& text, const std::string& file_name, std::vector<token>& tokens,
                       const std::function<void(token_scanner&)>& read_entry);
// The same for readers that keep nothing of the tokens.
void read_file_entries(const std::string& text, const std::string& file_name,
                       const std::function<void(token_scanner&)>& read_entry);

}

#endif
