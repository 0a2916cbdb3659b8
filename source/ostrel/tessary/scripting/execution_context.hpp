#ifndef OSTREL_TESSARY_SCRIPTING_EXECUTION_CONTEXT_HPP
#define OSTREL_TESSARY_SCRIPTING_EXECUTION_CONTEXT_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/scripting/object.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

// The state of one script run and the host's side of it: a host derives
// from this class and gives meaning to the ids its compiler handed out.
class ExecutionContext {
public:
    explicit ExecutionContext(const ptr<object>& self);
    virtual ~ExecutionContext();

    // Assigns host variable `id`; the result is what the assignment yields.
    virtual value set(int id, value v) = 0;
    // Runs host function `id` (a variable read is a call without arguments).
    virtual value call(int id, const std::vector<value>& args) = 0;
    // Reads and writes the globals named with a "$" in scripts.
    virtual value get_global(const std::string& name) = 0;
    virtual value set_global(const std::string& name, value v) = 0;

    // Slot i is local variable i; the arguments come first.
    std::vector<value> local_vars;
    ptr<object> self;

    // A run ended by "return": the statement nodes stop at once while this
    // is set, and Script takes the value. Ending the run by a flag rather
    // than by throwing the value keeps "return" as cheap as a plain step.
    bool returning = false;
    value returned;

    // The argument vectors of finished calls, emptied but with their memory,
    // for the next calls: a call then allocates nothing for its arguments.
    std::vector<std::vector<value>> spare_arguments;
};

}

#endif
