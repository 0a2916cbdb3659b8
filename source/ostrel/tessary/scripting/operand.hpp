#ifndef OSTREL_TESSARY_SCRIPTING_OPERAND_HPP
#define OSTREL_TESSARY_SCRIPTING_OPERAND_HPP

#include "ostrel/tessary/scripting/code.hpp"
#include "ostrel/tessary/scripting/string_object.hpp"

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

    // A local variable or a string literal: an operand that may be a string
    // read in place.
    bool may_be_string_in_place() const { return form == local || literal_string; }
    // The string the operand is, read where it lies without a count taken;
    // null for any other value, and for an operand that must be evaluated.
    [[gnu::always_inline]] const string_object* string_in_place(ExecutionContext& ec) const
    {
        if (form == local) {
            OSTREL_ASSERT(this->slot >= 0 && unsigned(this->slot) < ec.local_vars.size());
            return string_object::of(ec.local_vars[slot].to_object_ptr().get());
        }
        return literal_string;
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
    const string_object* literal_string = nullptr;
    kind form = evaluated;
    // The local's slot, or the literal's integer.
    int slot = -1;
    int integer = 0;
};

}

#endif
