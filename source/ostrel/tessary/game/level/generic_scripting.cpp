/*
 * Connects the script compiler and runner to a table of game built-ins that the game registers
 * once, by pointer. GenericCompiler declares `arg` and then each table entry, whose id is its
 * table index plus one, and GenericExecutionContext maps ids back through built_in_of to dispatch
 * set and call. `arg` lives in the context, while "$" globals read and write game::var. Because
 * only the pointer is kept, the registered table must outlive every compiler and context.
 */
#include "ostrel/tessary/game/level/generic_scripting.hpp"

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// The id of the variable `arg`, which the context itself keeps.
constexpr int arg_id = 0;

const std::vector<script_built_in>*& registered_built_ins()
{
    // Only the address is stored, not a copy of the table.
    static const std::vector<script_built_in>* table = nullptr;
    return table;
}

const std::vector<script_built_in>& game_built_ins()
{
    const std::vector<script_built_in>* table = registered_built_ins();
    // Registration must come before any compiler is built or any id is looked up.
    OSTREL_ASSERT(table);
    return *table;
}

// The game's name of an id, or null for an id outside 1 to max_id() - 1.
const script_built_in* built_in_of(int id)
{
    // The ids are shifted down by one to index the table: with three entries max_id() is 4, and
    // ids 1 to 3 map to entries 0 to 2.
    return id > arg_id && id < GenericCompiler::max_id() ? &game_built_ins()[id - 1] : nullptr;
}

}

void register_script_built_ins(const std::vector<script_built_in>& table)
{
    registered_built_ins() = &table;
}

int GenericCompiler::max_id()
{
    return static_cast<int>(game_built_ins().size()) + 1;
}

GenericCompiler::GenericCompiler(bool object_context) : Compiler(object_context)
{
    // The order of declaration here must match built_in_of: `arg` first, assignable and taking no
    // arguments, then the table entries in order.
    add_id("arg", true, 0, 0);
    // A name can be assigned only when its entry has an assign function.
    for (const script_built_in& b : game_built_ins())
        add_id(b.name, b.assign != nullptr, b.min_args, b.max_args);
}

GenericExecutionContext::GenericExecutionContext(const ptr<object>& self, value arg)
    : ExecutionContext(self), arg(std::move(arg))
{
}

value GenericExecutionContext::set(int id, value v)
{
    if (id == arg_id) {
        arg = v;
        return arg;
    }
    const script_built_in* b = built_in_of(id);
    // Assigning to a function or to an unknown id logs an error and yields 0 instead of throwing.
    if (b && b->assign)
        return b->assign(v);
    log_error("Invalid variable id.");
    return value(0);
}

value GenericExecutionContext::call(int id, const std::vector<value>& args)
{
    if (id == arg_id)
        return arg;
    const script_built_in* b = built_in_of(id);
    if (!b) {
        log_error("Invalid id.");
        return value(0);
    }
    // The compiler only warns about a short argument list; the built-ins
    // read their required arguments unchecked, so the call stops here.
    if (static_cast<int>(args.size()) < b->min_args)
        throw scripting_error(std::string("Too few arguments for '") + b->name + "'");
    return b->call(args);
}

value GenericExecutionContext::get_global(const std::string& name)
{
    return value(game::var(name));
}

value GenericExecutionContext::set_global(const std::string& name, value v)
{
    int& variable = game::var(name);
    // The value is stored as an int, and the stored int is what the assignment yields.
    return value(variable = v.to_int());
}

}
