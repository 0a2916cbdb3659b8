/*
 * Runs a compiled script tree in an execution context. The arguments become the first local slots
 * and the remaining slots are padded up to num_locals. The result is taken from the return state
 * that a return statement leaves in the context.
 */
#include "ostrel/tessary/scripting/script.hpp"

#include <utility>

#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

void check_counts(int a, int n)
{
    OSTREL_ASSERT(a >= 0 && a <= n);
}

// Clears the return state when a run ends, also by an exception, so that a
// context used for another run starts clean.
class return_state {
public:
    explicit return_state(ExecutionContext& ec) : ec(ec)
    {
        ec.returning = false;
    }
    ~return_state()
    {
        ec.returning = false;
    }
    return_state(const return_state&) = delete;
    return_state& operator=(const return_state&) = delete;

private:
    ExecutionContext& ec;
};

}

Script::Script() : num_args(0), num_locals(0)
{
}

Script::Script(code_ptr code, int num_args, int num_locals)
    : code(std::move(code)), num_args(num_args), num_locals(num_locals)
{
    check_counts(num_args, num_locals);
}

value Script::operator()(ExecutionContext& ec, const std::vector<value>& args) const
{
    OSTREL_ASSERT(args.size() == unsigned(this->num_args));
    OSTREL_ASSERT(!!this->code);
    ec.local_vars = args;
    // Grows the vector from num_args to num_locals; the added slots start as value().
    ec.local_vars.resize(num_locals);
    // Made after the locals are set and before execution, so returning is false at the start and
    // is reset even if execute throws.
    const return_state state(ec);
    code->execute(ec);
    if (!ec.returning)
        return value();
    value result = std::move(ec.returned);
    // Resets the moved-from value so that the context keeps no stale result.
    ec.returned = value();
    return result;
}

}
