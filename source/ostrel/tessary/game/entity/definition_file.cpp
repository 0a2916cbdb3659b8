/*
 * Parses definition files through the entry reader. read_definitions handles the head of each
 * entry and hands its block to the caller, and read_properties splits such a block into named
 * property lines.
 */
#include "ostrel/tessary/game/entity/definition_file.hpp"

#include "ostrel/tessary/scripting/entry_reader.hpp"

namespace ostrel::tessary {

void read_definitions(const std::string& text, const std::string& file_name, const std::string& keyword,
                      const std::function<bool(const std::string&)>& defined,
                      const std::function<void(const std::string&, token_scanner&)>& add)
{
    read_file_entries(text, file_name, [&](token_scanner& definition) {
        definition.accept_keyword(keyword);
        const std::string name = definition.accept_name();
        // The duplicate check comes before the colon and the block are read, so `add` never sees a
        // second definition of a name.
        if (defined(name))
            definition.raise("Duplicate " + keyword + " name");
        definition.accept_symbol(":");
        token_scanner block(definition.accept_block());
        add(name, block);
    });
}

void read_properties(token_scanner& block,
                     const std::function<void(const std::string&, token_scanner&)>& read_property)
{
    read_entries(block, [&](token_scanner& line) {
        // The name is read first and handed over with the line, so the callback reads the value
        // from the rest of it. accept_newline then requires that it consumed everything.
        read_property(line.accept_name(), line);
        line.accept_newline();
    });
}

}
