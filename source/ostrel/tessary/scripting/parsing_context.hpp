#ifndef OSTREL_TESSARY_SCRIPTING_PARSING_CONTEXT_HPP
#define OSTREL_TESSARY_SCRIPTING_PARSING_CONTEXT_HPP

#include <string>
#include <utility>
#include <vector>

#include "ostrel/tessary/scripting/code.hpp"
#include "ostrel/tessary/scripting/token_scanner.hpp"

namespace ostrel::tessary {

class Compiler;

// The state of one compilation, passed to every parse function.
class ParsingContext {
public:
    ParsingContext(const token_scanner& scanner, const Compiler* compiler, bool object_context);

    // The slot of a local variable, made at its first mention; `assigned`
    // marks it as written somewhere in the script.
    int get_local_id(const std::string& name, bool assigned);

    token_scanner scanner;
    const Compiler* compiler;
    // One entry per local slot: the name and whether it is ever assigned.
    std::vector<std::pair<std::string, bool>> local_vars;
    bool object_context;

    // How deeply the constructs being parsed are nested. Parsing, running
    // and destroying a tree all recurse once per level, so the depth is
    // bounded to keep a hostile data file from exhausting the stack.
    int nesting = 0;
};

// Counts levels of nesting while it lives (one to start with, unless told
// otherwise); past the limit it raises a parse_error at the current token.
class nesting_level {
public:
    static const int max_nesting = 500;

    explicit nesting_level(ParsingContext& pc, int initial_levels = 1);
    ~nesting_level();
    nesting_level(const nesting_level&) = delete;
    nesting_level& operator=(const nesting_level&) = delete;

    // One more level for the rest of this object's life: each further
    // operator of a left-grouping chain nests the tree one level deeper.
    void deepen();

private:
    ParsingContext& pc;
    int levels = 0;
};

// Name resolution: the node for a name that is read or called...
code_ptr make_func_call(const std::string& name, const argument_list& arguments, ParsingContext& pc);
// ...and for a name that is assigned the value of e.
code_ptr make_assignment(const std::string& name, code_ptr e, ParsingContext& pc);

}

#endif
