#ifndef OSTREL_TESSARY_GAME_ENTITY_DEFINITION_FILE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_DEFINITION_FILE_HPP

#include <functional>
#include <string>

#include "ostrel/tessary/scripting/token_scanner.hpp"

namespace ostrel::tessary {

// Reads a table of definitions: `keyword` NAME ":" and the block of the
// definition's property lines (or one line after the colon). `add` makes and
// keeps the definition from its name and its block. A name that `defined`
// knows raises "Duplicate " + keyword + " name" and leaves the earlier
// definition as it was. A faulty definition is logged and skipped.
void read_definitions(const std::string& text, const std::string& file_name, const std::string& keyword,
                      const std::function<bool(const std::string&)>& defined,
                      const std::function<void(const std::string&, token_scanner&)>& add);

// Reads a block of property lines: each a name, then what `read_property`
// reads for that name, then the end of the line. A faulty line is logged
// and skipped; what it stored before the fault stays.
void read_properties(token_scanner& block,
                     const std::function<void(const std::string&, token_scanner&)>& read_property);

}

#endif
