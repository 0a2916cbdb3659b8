/*
 * Keeps the host's symbol table and runs the parser over a script's tokens. add_id hands out ids
 * as names are declared, and get_id checks later references against them. operator() seeds the
 * parsing context with the script's arguments as assigned locals, parses, and builds a Script from
 * the tree and the counts of arguments and locals.
 */
#include "ostrel/tessary/scripting/compiler.hpp"

#include "ostrel/tessary/scripting/parsing_context.hpp"
#include "ostrel/tessary/scripting/script_log.hpp"
#include "ostrel/tessary/scripting/statements.hpp"

namespace ostrel::tessary {

Compiler::Compiler(bool object_context) : object_context(object_context)
{
}

int Compiler::add_id(const std::string& name, bool assignable, int min_args, int max_args)
{
    const auto found = symbols.find(name);
    if (found != symbols.end()) {
        log_script_error("Symbol '%s' multiply added to symbol table.", name);
        return found->second.id;
    }
    names.push_back(name);
    const int id = static_cast<int>(names.size() - 1);
    symbols.emplace(name, SymbolTableEntry{id, assignable, min_args, max_args});
    return id;
}

void Compiler::add_implicit_attribute(identifier id)
{
    implicit_attributes.insert(id);
}

bool Compiler::is_implicit_attribute(identifier id) const
{
    return implicit_attributes.count(id) != 0;
}

int Compiler::get_id(const std::string& name, bool assign, int num_args, bool optional) const
{
    const auto found = symbols.find(name);
    if (found == symbols.end()) {
        if (optional)
            return -1;
        throw parse_error("Illegal symbol:  '" + name + "'");
    }
    const SymbolTableEntry& entry = found->second;
    if (assign && !entry.assignable)
        throw parse_error("'" + name + "' cannot be assigned to");
    // With bounds 1 and 2, a call with 3 arguments is logged but still compiles to this id; a
    // count of -1 skips the check.
    if (num_args != -1 && (num_args < entry.min_args || num_args > entry.max_args))
        log_script_error("Warning: Invalid number of arguments for '" + name + "'");
    return entry.id;
}

Script Compiler::operator()(token_scanner::iterator first, token_scanner::iterator last,
                            const std::vector<identifier>& args) const
{
    ParsingContext pc(token_scanner(first, last), this, object_context);
    // Arguments go in first, marked assigned, so they take locals 0 to n-1 and are never reported
    // as unassigned.
    for (const identifier& arg : args)
        pc.local_vars.emplace_back(arg.name(), true);
    code_ptr root = parse_statements(pc);
    // A local the parse left unassigned is only reported; the script still compiles.
    for (const auto& local : pc.local_vars)
        if (!local.second)
            log_script_error("Unassigned local var: '%s'", local.first);
    return Script(root, static_cast<int>(args.size()), static_cast<int>(pc.local_vars.size()));
}

}
