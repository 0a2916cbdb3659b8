#include "ostrel/tessary/scripting/operator_nodes.hpp"

#include <utility>

#include <boost/make_shared.hpp>

#include "ostrel/tessary/scripting/integer_operators.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/operand.hpp"
#include "ostrel/tessary/scripting/string_object.hpp"

namespace ostrel::tessary {

namespace {

// The node's value through its evaluate_int.
template <class Node>
value evaluated(const Node& node, ExecutionContext& ec)
{
    value object_result;
    const maybe_int n = node.Node::evaluate_int(ec, object_result);
    return joined(n, object_result);
}

// Two strings under "+", "==" and "!=", the scripts' common work on strings:
// the result that the operator function and the strings' own add and equals
// give, made here without their calls. Defined for those operators only.
template <int (*ints)(int, int)>
constexpr bool has_string_case = false;
template <>
constexpr bool has_string_case<integer_operators::add> = true;
template <>
constexpr bool has_string_case<integer_operators::equal> = true;
template <>
constexpr bool has_string_case<integer_operators::not_equal> = true;

template <int (*ints)(int, int)>
maybe_int string_case(const std::string& a, const std::string& b, value& object_result);

template <>
maybe_int string_case<integer_operators::add>(const std::string& a, const std::string& b, value& object_result)
{
    object_result = ptr<object>(new string_object(a, b));
    return maybe_int::none();
}

template <>
maybe_int string_case<integer_operators::equal>(const std::string& a, const std::string& b, value&)
{
    return a == b;
}

template <>
maybe_int string_case<integer_operators::not_equal>(const std::string& a, const std::string& b, value&)
{
    return a != b;
}

// What the operators with an integer case share.
class integer_operator_node : public BinaryExpression {
public:
    using BinaryExpression::BinaryExpression;
    // A node that assigns this node's result to local slot lhs; `self` is
    // this node's own handle.
    virtual code_ptr assigned_to(int lhs, const code_ptr& self) const = 0;
};

// A two-operand operator whose integer case is `ints`. The caller's value
// holds each operand that turns out to be an object, so that two integers
// need no value of their own. With `strings_in_place`, for operators with a
// string case whose operands are both locals or string literals, two strings
// are taken where they lie, without copies of their values; the choice is
// made when the node is built, so that other nodes pay nothing for it.
template <int (*ints)(int, int), bool strings_in_place>
class integer_operator final : public integer_operator_node {
public:
    integer_operator(binary_operator_fn fn, code_ptr l, code_ptr r)
        : integer_operator_node(fn, std::move(l), std::move(r)), left(this->l), right(this->r)
    {
    }

    code_ptr assigned_to(int lhs, const code_ptr& self) const override;

    value operator()(ExecutionContext& ec) const override { return evaluated(*this, ec); }

    maybe_int evaluate_int(ExecutionContext& ec, value& object_result) const override
    {
        return evaluate_inline(ec, object_result);
    }

    // The same, for the assignment node that holds this one.
    [[gnu::always_inline]] maybe_int evaluate_inline(ExecutionContext& ec, value& object_result) const
    {
        if constexpr (strings_in_place)
            if (const string_object* l = left.string_in_place(ec))
                if (const string_object* r = right.string_in_place(ec))
                    return string_case<ints>(l->get_text(), r->get_text(), object_result);
        const maybe_int a = left.evaluate_int(ec, object_result);
        if (!a.has_int())
            return with_left_object(ec, object_result);
        const maybe_int b = right.evaluate_int(ec, object_result);
        if (!b.has_int())
            return with_right_object(a.get(), object_result);
        return ints(a.get(), b.get());
    }

private:
    // The object cases, kept out of the integer path so that it stays short.
    [[gnu::noinline]] maybe_int with_left_object(ExecutionContext& ec, value& object_result) const
    {
        value left_value = std::move(object_result);
        const maybe_int b = right.evaluate_int(ec, object_result);
        return split_value(fn(std::move(left_value), joined(b, object_result)), object_result);
    }

    [[gnu::noinline]] maybe_int with_right_object(int a, value& object_result) const
    {
        return split_value(fn(value(a), std::move(object_result)), object_result);
    }

    const operand left;
    const operand right;
};

// slot = l op r, with the operator's evaluation inlined.
template <class Operator>
class assigned_operator final : public LocalAssignment {
public:
    assigned_operator(int lhs, code_ptr e)
        : LocalAssignment(lhs, std::move(e)), op(static_cast<const Operator&>(*this->e))
    {
    }

    void execute(ExecutionContext& ec) const override
    {
        slot(ec);
        value object_result;
        store(ec, op.evaluate_inline(ec, object_result), object_result);
    }

private:
    const Operator& op;
};

template <int (*ints)(int, int), bool strings_in_place>
code_ptr integer_operator<ints, strings_in_place>::assigned_to(int lhs, const code_ptr& self) const
{
    // A string result gains nothing from an inlined evaluation; assignment
    // nodes of their own for these nodes too would grow this file until the
    // compiler no longer inlines the integer paths of the others.
    if constexpr (strings_in_place)
        return boost::make_shared<LocalAssignment>(lhs, self);
    else
        return boost::make_shared<assigned_operator<integer_operator>>(lhs, self);
}

// s[i]. A list's item is read where it lies.
class index_expression final : public BinaryExpression {
public:
    index_expression(binary_operator_fn fn, code_ptr l, code_ptr r)
        : BinaryExpression(fn, std::move(l), std::move(r)), sequence(this->l), index(this->r)
    {
    }

    value operator()(ExecutionContext& ec) const override { return evaluated(*this, ec); }

    maybe_int evaluate_int(ExecutionContext& ec, value& object_result) const override
    {
        // A local sequence is read in place when the index runs nothing that
        // could assign it; otherwise it is evaluated first, into a copy.
        const LocalVariable* variable = sequence.local_variable();
        if (variable && index.is_plain_read()) {
            const value& s = variable->slot(ec);
            const maybe_int i = index.evaluate_int(ec, object_result);
            return item(s, i, object_result);
        }
        const value s = (*l)(ec);
        const maybe_int i = index.evaluate_int(ec, object_result);
        return item(s, i, object_result);
    }

private:
    // `object_result` holds an index that is an object.
    [[gnu::always_inline]] maybe_int item(const value& s, maybe_int i, value& object_result) const
    {
        if (i.has_int())
            if (const list_object* list = list_object::held_by(s))
                return split_copy(list->item(i.get()), object_result);
        return split_value(fn(s, joined(i, object_result)), object_result);
    }

    const operand sequence;
    const operand index;
};

class negation final : public UnaryExpression {
public:
    negation(unary_operator_fn fn, code_ptr e) : UnaryExpression(fn, std::move(e)), operand_(this->e) {}

    value operator()(ExecutionContext& ec) const override { return evaluated(*this, ec); }

    maybe_int evaluate_int(ExecutionContext& ec, value& object_result) const override
    {
        const maybe_int n = operand_.evaluate_int(ec, object_result);
        if (n.has_int())
            return integer_operators::negate(n.get());
        return split_value(fn(std::move(object_result)), object_result);
    }

private:
    const operand operand_;
};

// Always an integer: every object is true.
class logical_not final : public UnaryExpression {
public:
    logical_not(unary_operator_fn fn, code_ptr e) : UnaryExpression(fn, std::move(e)), operand_(this->e) {}

    value operator()(ExecutionContext& ec) const override { return evaluated(*this, ec); }

    maybe_int evaluate_int(ExecutionContext& ec, value&) const override
    {
        value object;
        const maybe_int n = operand_.evaluate_int(ec, object);
        return n.has_int() && n.get() == 0 ? 1 : 0;
    }

private:
    const operand operand_;
};

template <class Node>
code_ptr make_binary(binary_operator_fn fn, code_ptr l, code_ptr r)
{
    return boost::make_shared<Node>(fn, std::move(l), std::move(r));
}

template <int (*ints)(int, int)>
code_ptr make_integer_operator(binary_operator_fn fn, code_ptr l, code_ptr r)
{
    if constexpr (has_string_case<ints>)
        if (operand(l).may_be_string_in_place() && operand(r).may_be_string_in_place())
            return make_binary<integer_operator<ints, true>>(fn, std::move(l), std::move(r));
    return make_binary<integer_operator<ints, false>>(fn, std::move(l), std::move(r));
}

template <class Node>
code_ptr make_unary(unary_operator_fn fn, code_ptr e)
{
    return boost::make_shared<Node>(fn, std::move(e));
}

}

code_ptr make_binary_expression(binary_operator_fn fn, code_ptr l, code_ptr r)
{
    namespace ints = integer_operators;
    // The operators with an integer case: their functions and node classes.
    static const struct {
        binary_operator_fn fn;
        code_ptr (*make)(binary_operator_fn, code_ptr, code_ptr);
    } integer_operators_table[] = {
        {add_v, make_integer_operator<ints::add>},
        {sub_v, make_integer_operator<ints::sub>},
        {mult_v, make_integer_operator<ints::mult>},
        {divide_v, make_integer_operator<ints::divide>},
        {mod_v, make_integer_operator<ints::mod>},
        {less_v, make_integer_operator<ints::less>},
        {greater_v, make_integer_operator<ints::greater>},
        {less_eq_v, make_integer_operator<ints::less_eq>},
        {greater_eq_v, make_integer_operator<ints::greater_eq>},
        {equal_v, make_integer_operator<ints::equal>},
        {not_equal_v, make_integer_operator<ints::not_equal>},
    };
    for (const auto& op : integer_operators_table)
        if (op.fn == fn)
            return op.make(fn, std::move(l), std::move(r));
    if (fn == get_item_v)
        return make_binary<index_expression>(fn, std::move(l), std::move(r));
    return make_binary<BinaryExpression>(fn, std::move(l), std::move(r));
}

code_ptr make_unary_expression(unary_operator_fn fn, code_ptr e)
{
    if (fn == neg_v)
        return make_unary<negation>(fn, std::move(e));
    if (fn == not_v)
        return make_unary<logical_not>(fn, std::move(e));
    return make_unary<UnaryExpression>(fn, std::move(e));
}

code_ptr make_local_assignment(int lhs, code_ptr e)
{
    if (const auto* op = dynamic_cast<const integer_operator_node*>(e.get()))
        return op->assigned_to(lhs, e);
    return boost::make_shared<LocalAssignment>(lhs, std::move(e));
}

}
