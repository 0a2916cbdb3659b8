/*
 * Holds the state that the parse functions of one compilation share, and turns names into tree
 * nodes. make_func_call and make_assignment choose a node by the name's form, in a fixed order:
 * "self", a '$' global, an '@' instance attribute, an implicit attribute the compiler reports, a
 * symbol the compiler knows, and last a local slot from get_local_id. nesting_level objects raise
 * and lower the shared nesting count around recursive parsing, so input nested too deeply stops
 * with a parse error at the current token.
 */
#include "ostrel/tessary/scripting/parsing_context.hpp"

#include <boost/make_shared.hpp>

#include "ostrel/tessary/scripting/compiler.hpp"
#include "ostrel/tessary/scripting/operator_nodes.hpp"

namespace ostrel::tessary {

namespace {

// Every "self" of every script is this one node.
code_ptr get_self_node()
{
    // The function-local static is built once, on first use, and then handed out to every caller.
    static const code_ptr self_node = boost::make_shared<SelfNode>();
    return self_node;
}

// Gives false for an empty name, so name[0] is only read when it exists.
bool starts_with(const std::string& name, char c)
{
    return !name.empty() && name[0] == c;
}

}

ParsingContext::ParsingContext(const token_scanner& scanner, const Compiler* compiler, bool object_context)
    : scanner(scanner), compiler(compiler), object_context(object_context)
{
}

int ParsingContext::get_local_id(const std::string& name, bool assigned)
{
    // A linear search in which the slot number is the position in local_vars, so a name keeps its
    // first slot. For example, reading a and then b gives a slot 0 and b slot 1; a later write to
    // a returns 0 and only sets its flag.
    for (std::size_t i = 0; i < local_vars.size(); ++i) {
        if (local_vars[i].first == name) {
            if (assigned)
                local_vars[i].second = true;
            return static_cast<int>(i);
        }
    }
    local_vars.emplace_back(name, assigned);
    return static_cast<int>(local_vars.size() - 1);
}

nesting_level::nesting_level(ParsingContext& pc, int initial_levels) : pc(pc)
{
    for (int i = 0; i < initial_levels; ++i)
        deepen();
}

nesting_level::~nesting_level()
{
    // Takes off exactly the levels this object added, including those from later deepen() calls.
    pc.nesting -= levels;
}

void nesting_level::deepen()
{
    // The check comes before the increment, so with max_nesting 500 the 501st level raises and is
    // never counted.
    if (pc.nesting >= max_nesting)
        pc.scanner.raise("Nesting too deep");
    ++pc.nesting;
    ++levels;
}

code_ptr make_func_call(const std::string& name, const argument_list& arguments, ParsingContext& pc)
{
    if (name == "self") {
        if (arguments.has_arguments())
            pc.scanner.raise("'self' cannot be called with argumenmts.");
        if (!pc.object_context)
            pc.scanner.raise("'self' can only be accessed in object context.");
        return get_self_node();
    }
    if (starts_with(name, '$')) {
        if (arguments.has_arguments())
            pc.scanner.raise("Global variable '" + name + "' cannot be called with arguments.");
        return boost::make_shared<GlobalVariable>(name.substr(1));
    }
    if (starts_with(name, '@')) {
        if (!pc.object_context)
            pc.scanner.raise("Instance attributes can only be accessed in object context.");
        return boost::make_shared<SelfMethodCall>(identifier(identifier::str_to_int(name.substr(1))), arguments);
    }
    const identifier id = identifier(identifier::str_to_int(name));
    // Implicit attributes are checked before compiler symbols, so such a name reads an attribute
    // of self even if the compiler also knows it.
    if (pc.compiler->is_implicit_attribute(id))
        return boost::make_shared<SelfMethodCall>(id, arguments);
    // A spread argument list passes -1 instead of a count; f(a, b) passes 2.
    const int num_args = arguments.spread ? -1 : static_cast<int>(arguments.args.size());
    const int symbol = pc.compiler->get_id(name, false, num_args, true);
    if (symbol != -1)
        return boost::make_shared<FuncCall>(symbol, arguments);
    // A name the compiler does not know becomes a read of a local slot; passing false leaves its
    // assigned flag as it was.
    if (arguments.has_arguments())
        pc.scanner.raise("Local variable '" + name + "' cannot be called with arguments.");
    return boost::make_shared<LocalVariable>(pc.get_local_id(name, false));
}

code_ptr make_assignment(const std::string& name, code_ptr e, ParsingContext& pc)
{
    if (name == "self")
        pc.scanner.raise("'self' cannot be the target of an assignment.");
    if (starts_with(name, '$'))
        return boost::make_shared<GlobalAssignment>(name.substr(1), e);
    if (starts_with(name, '@')) {
        if (!pc.object_context)
            pc.scanner.raise("Instance attributes can only be accessed in object context.");
        return boost::make_shared<SelfAttributeAssignment>(identifier(identifier::str_to_int(name.substr(1))), e);
    }
    const identifier id = identifier(identifier::str_to_int(name));
    if (pc.compiler->is_implicit_attribute(id))
        return boost::make_shared<SelfAttributeAssignment>(id, e);
    const int symbol = pc.compiler->get_id(name, true, 0, true);
    if (symbol != -1)
        return boost::make_shared<Assignment>(symbol, e);
    // Any remaining name becomes a local slot that is marked as assigned.
    return make_local_assignment(pc.get_local_id(name, true), e);
}

}
