#ifndef OSTREL_TESSARY_SCRIPTING_SCRIPT_HPP
#define OSTREL_TESSARY_SCRIPTING_SCRIPT_HPP

#include <vector>

#include "ostrel/tessary/scripting/code.hpp"

namespace ostrel::tessary {

// A compiled script: its tree, shared by copies, with its argument and local
// counts. Scripts are made by Compiler::operator().
class Script {
public:
    // A script without code, which must not be run.
    Script();
    // 0 <= num_args <= num_locals; the arguments are the first locals.
    Script(code_ptr code, int num_args, int num_locals);

    // Runs the script in `ec` with exactly get_num_args() argument values.
    // The result is the value of the "return" that ended the run, or 0.
    value operator()(ExecutionContext& ec, const std::vector<value>& args) const;

    // True for a script without code.
    bool empty() const { return !code; }
    int get_num_args() const { return num_args; }
    int get_num_locals() const { return num_locals; }

private:
    code_ptr code;
    int num_args;
    int num_locals;
};

}

#endif
