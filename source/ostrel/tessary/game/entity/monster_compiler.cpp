/*
 * Builds the one compiler for monster handlers. On construction it makes the entity names x, y and
 * die reachable without "self.", and does the same for every monster method marked implicit. It
 * then adds each monster function as a new id and records its table entry under that id, so a run
 * can map a called id back to the function through function_of.
 */
#include "ostrel/tessary/game/entity/monster_compiler.hpp"

#include "ostrel/tessary/game/entity/monster_methods.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// The names of every entity that handlers name without "self.", beside the
// monster's own.
const common_identifier entity_attributes[] = {id_x, id_y, id_die};

}

monster_script_compiler::monster_script_compiler() : GenericCompiler(true)
{
    for (const common_identifier id : entity_attributes)
        add_implicit_attribute(identifier(id));
    for (const monster_method& m : monster_methods())
        if (m.implicit)
            add_implicit_attribute(identifier(m.name));
    for (const monster_function& f : monster_functions()) {
        // A name of the game's would keep the game's id.
        OSTREL_ASSERT(get_id(f.name, false, -1, true) == -1);
        // add_id gives the name num_args as both the least and the most number of arguments. The
        // table grows to reach the new id, and the slots in between stay null.
        const std::size_t id = static_cast<std::size_t>(add_id(f.name, false, f.num_args, f.num_args));
        if (id >= functions.size())
            functions.resize(id + 1, nullptr);
        functions[id] = &f;
    }
}

const monster_function* monster_script_compiler::function_of(int id) const
{
    // A negative id, or one past the table, gives null, as does any slot of the game's names.
    return id >= 0 && static_cast<std::size_t>(id) < functions.size() ? functions[static_cast<std::size_t>(id)] : nullptr;
}

const monster_script_compiler& monster_compiler()
{
    // Built on the first call; every later call returns this same object.
    static const monster_script_compiler compiler;
    return compiler;
}

}
