/*
 * Classifies an operator's operand node once, when the node is built: a local variable keeps its
 * slot, an integer literal its number, and a literal that is a string its string object.
 */
#include "ostrel/tessary/scripting/operand.hpp"

namespace ostrel::tessary {

operand::operand(const code_ptr& node) : node(node.get())
{
    if (const auto* l = dynamic_cast<const LocalVariable*>(this->node)) {
        variable = l;
        slot = l->id;
        form = local;
    } else if (const auto* l = dynamic_cast<const Literal*>(this->node)) {
        form = l->val.is_int() ? integer_literal : object_literal;
        if (form == integer_literal)
            integer = l->val.to_int();
        literal_string = string_object::of(l->val.to_object_ptr().get());
    }
}

}
