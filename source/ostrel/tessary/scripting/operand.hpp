#ifndef OSTREL_TESSARY_SCRIPTING_OPERAND_HPP
#define OSTREL_TESSARY_SCRIPTING_OPERAND_HPP

#include "ostrel/tessary/scripting/code.hpp"

namespace ostrel::tessary {

// An operand of an operator node. A local variable or an integer literal is
// read where it lies, without a virtual call; anything else is evaluated
// through its node.
class operand {
public:
    explicit operand(const code_ptr& node);

    // Always inlined: this is the operator nodes' hot path, which the
    // compiler otherwise tends to leave as a call once it is used widely.
    [[gnu::always_inline]] maybe_int evaluate_int(ExecutionContext& ec, value& object_result) const
    {
        switch (form) {
        case local:
            OSTREL_ASSERT(this->slot >= 0 && unsigned(this->slot) < ec.local_vars.size());
            return split_copy(ec.local_vars[slot], object_result);
        case integer_literal:
            return integer;
        default:
            return node->evaluate_int(ec, object_result);
        }
    }

    // Reading it runs nothing that could change a local: it is a local
    // variable or a literal.
    bool is_plain_read() const { return form != evaluated; }
    // The local variable it reads, or null.
    const LocalVariable* local_variable() const { return variable; }

private:
    enum kind { local, integer_literal, object_literal, evaluated };

    const Code* node;
    const LocalVariable* variable = nullptr;
    kind form = evaluated;
    // The local's slot, or the literal's integer.
    int slot = -1;
    int integer = 0;
};

}

#endif
