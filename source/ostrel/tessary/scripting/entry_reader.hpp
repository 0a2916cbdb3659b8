#ifndef OSTREL_TESSARY_SCRIPTING_ENTRY_READER_HPP
#define OSTREL_TESSARY_SCRIPTING_ENTRY_READER_HPP

#include <functional>

#include "ostrel/tessary/scripting/token_scanner.hpp"

namespace ostrel::tessary {

// The one loop of every data reader: reads entries with `read_entry` until
// the scanner's range ends. A parse_error from an entry is logged and that
// entry, its line with the indented block under it, is skipped; the next
// entry is read as usual. A parse_error raised while skipping (a block whose
// DEDENT is missing from the range) reaches the caller. `read_entry` must
// consume at least one token when it returns normally.
void read_entries(token_scanner& scanner, const std::function<void(token_scanner&)>& read_entry);

}

#endif
