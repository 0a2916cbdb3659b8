/*
 * Builds the program's item table from "items.txt": each "item" definition becomes an ItemType
 * whose property lines and "on" handlers are parsed here, stored in definition order beside a
 * name-to-number map. Lookups come in three strengths: find raises std::runtime_error,
 * find_or_none gives -1, and item_name_in_stream logs the name and raises deserializer::error for
 * saved games. get_item_data builds the table at its first call through singleton_helper.
 * get_item_tile hooks SDL's exit so that every resolved picture is dropped then and resolved again
 * on the next request.
 */
#include "ostrel/tessary/game/inventory/item_table.hpp"

#include <stdexcept>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/game/entity/definition_file.hpp"
#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/entry_reader.hpp"
#include "ostrel/tessary/util/singleton_helper.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

const char* const items_file = "items.txt";

// Item scripts have no own object; made at the first handler.
const GenericCompiler& item_compiler()
{
    // GenericCompiler's constructor reads the registered built-in table, so the first item handler
    // must be compiled after register_script_built_ins has run; false means item scripts compile
    // without an object context.
    static const GenericCompiler compiler(false);
    return compiler;
}

const std::pair<const char*, int> equip_positions[] = {
    {"SPELL", equip_spell}, {"MEDALLION", equip_medallion}, {"RING", equip_ring}, {"NECK", equip_neck}};

int read_equip_pos(token_scanner& s)
{
    const token_scanner at_word = s;
    const std::string word = s.accept_name();
    for (const auto& [name, pos] : equip_positions)
        if (word == name)
            return pos;
    // at_word is a copy taken before the name was read, so the error points at the word instead of
    // past it.
    at_word.raise("Invalid equip_pos");
}

// "on" EVENT ":" and the handler's block, or the rest of the line. A
// handler of an unknown event is compiled, then dropped.
void read_handler(token_scanner& s, ItemType& type)
{
    const token_scanner at_event = s;
    const std::string event = s.accept_name();
    s.accept_symbol(":");
    // The block is taken before the event name is checked, so an unknown event still consumes its
    // whole block and the entries after it parse normally.
    const token_scanner::range block = s.accept_block();
    const Script script = item_compiler()(block.first, block.second, {});
    if (event == "use")
        type.on_use = script;
    else if (event == "equip")
        type.on_equip = script;
    else if (event == "unequip")
        type.on_unequip = script;
    else
        at_event.raise("Illegal event name: '" + event + "'");
}

void read_property(const std::string& property, token_scanner& s, ItemType& type)
{
    // Each property reads its value from the rest of the line, and the caller then expects the
    // line's end; an unknown property raises with the scanner just past its name.
    if (property == "appearance")
        type.appearance = TileSequenceId(s);
    else if (property == "text")
        type.text = s.accept_string();
    else if (property == "value")
        type.value = s.accept_int();
    else if (property == "equip_pos")
        type.equip_pos = read_equip_pos(s);
    else
        s.raise("Illegal item property: '" + property + "'");
}

}

ItemType::ItemType(const std::string& name, token_scanner& block) : name(name)
{
    // A handler ends with its block; every other property with its line.
    read_entries(block, [this](token_scanner& line) {
        const std::string property = line.accept_name();
        // Returning here skips accept_newline, because a handler's entry ends with its block, not
        // with a line end.
        if (property == "on")
            return read_handler(line, *this);
        read_property(property, line, *this);
        line.accept_newline();
    });
}

item_data::item_data() : item_data(data_files.read_text(items_file))
{
}

item_data::item_data(const std::string& text)
{
    read_definitions(
        text, items_file, "item", [this](const std::string& name) { return index.count(name) > 0; },
        [this](const std::string& name, token_scanner& block) {
            // The third argument gives read_definitions a test of whether a name is already in the
            // table.
            types.emplace_back(name, block);
            // The index is written only after the type is in types, so every value in index is a
            // valid position for get.
            index[name] = size() - 1;
        });
}

int item_data::find(const std::string& name) const
{
    const int n = find_or_none(name);
    if (n < 0)
        throw std::runtime_error("Illegal item name: '" + name + "'");
    return n;
}

int item_data::find_or_none(const std::string& name) const
{
    const auto found = index.find(name);
    return found == index.end() ? -1 : found->second;
}

const ItemType& item_data::get(int n) const
{
    // Numbers come from find or find_or_none, or from a count of size(); -1 from find_or_none must
    // be checked before calling here.
    OSTREL_ASSERT(n >= 0 && n < size());
    return types[n];
}

void item_data::forget_tiles() const
{
    // The table is const, yet each resolved sequence is reset, so the next get() of an appearance
    // resolves its tile again.
    for (const ItemType& type : types)
        type.appearance.seq.reset();
}

const item_data& get_item_data()
{
    return *singleton_helper<item_data>::get_ptr();
}

int item_name_to_num(const std::string& name)
{
    return get_item_data().find(name);
}

const ItemType& get_item_type(int n)
{
    return get_item_data().get(n);
}

TileSequenceId get_item_seq(const std::string& name)
{
    return get_item_type(item_name_to_num(name)).appearance;
}

int item_name_in_stream(const std::string& name)
{
    // The name goes only to the log; the exception carries a fixed message.
    const int n = get_item_data().find_or_none(name);
    if (n < 0) {
        log_error("Illegal item name: '%s'", name);
        throw deserializer::error("illegal item name");
    }
    return n;
}

const Tile* get_item_tile(int n)
{
    // Registration is done once per SDL lifetime: the exit hook clears the flag, so after SDL
    // starts again the first tile request registers anew.
    static bool forget_registered = false;
    const TileSequenceId& appearance = get_item_type(n).appearance;
    // An item without a picture returns before any hook is registered.
    if (appearance.tileset.empty())
        return nullptr;
    if (!forget_registered) {
        sdl_system::on_exit([] {
            get_item_data().forget_tiles();
            forget_registered = false;
        });
        forget_registered = true;
    }
    return appearance.get();
}

}
