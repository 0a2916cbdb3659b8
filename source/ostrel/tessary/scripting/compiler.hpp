#ifndef OSTREL_TESSARY_SCRIPTING_COMPILER_HPP
#define OSTREL_TESSARY_SCRIPTING_COMPILER_HPP

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ostrel/tessary/scripting/identifier.hpp"
#include "ostrel/tessary/scripting/script.hpp"
#include "ostrel/tessary/scripting/token_scanner.hpp"

namespace ostrel::tessary {

// The names a host offers to its scripts. A host derives from Compiler,
// declares its functions and variables in its constructor (their ids are
// 0, 1, 2 ... in the order of declaration, and its ExecutionContext
// dispatches on them), and compiles every script of its data with it.
class Compiler {
public:
    struct SymbolTableEntry {
        int id;
        bool assignable;
        int min_args;
        int max_args;
    };

    // object_context: the host's scripts run with an own object (self, @name).
    explicit Compiler(bool object_context);

    // Declares a host function, or a variable with both counts 0. A name
    // declared again is logged and keeps its first declaration and id.
    int add_id(const std::string& name, bool assignable, int min_args, int max_args);
    void add_implicit_attribute(identifier id);
    bool is_implicit_attribute(identifier id) const;
    // The id of a declared name. num_args is a call's argument count, -1 when
    // it is open; a count outside the bounds is only logged. An undeclared
    // name gives -1 when optional, else a parse_error.
    int get_id(const std::string& name, bool assign, int num_args, bool optional) const;

    bool is_object_context() const { return object_context; }

    // Compiles the tokens [first, last) with arguments named by `args`.
    Script operator()(token_scanner::iterator first, token_scanner::iterator last,
                      const std::vector<identifier>& args) const;

private:
    std::map<std::string, SymbolTableEntry> symbols;
    std::set<identifier> implicit_attributes;
    std::vector<std::string> names;
    bool object_context;
};

}

#endif
