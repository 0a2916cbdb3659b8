#include "ostrel/tessary/scripting/code.hpp"

#include <utility>

#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/operators.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// The length of a sequence, asked through its "length" method.
int sequence_length(const value& s)
{
    return s.call_method(identifier(id_length), std::vector<value>()).to_int();
}

// Item i, by the object's own get_item.
value sequence_item(const value& s, int i)
{
    const ptr<object>& o = s.to_object_ptr();
    if (!o)
        throw scripting_error("Scripting error");
    return o->get_item(value(i));
}


// The evaluated arguments of one call, in a vector taken from the context's
// spares and given back, emptied, when the call is over.
class call_arguments {
public:
    call_arguments(const argument_list& list, ExecutionContext& ec) : ec(ec)
    {
        if (!ec.spare_arguments.empty()) {
            values = std::move(ec.spare_arguments.back());
            ec.spare_arguments.pop_back();
        }
        list.evaluate_into(ec, values);
    }

    ~call_arguments()
    {
        values.clear();
        try {
            ec.spare_arguments.push_back(std::move(values));
        } catch (const std::bad_alloc&) {
            // The vector is simply not kept.
        }
    }

    call_arguments(const call_arguments&) = delete;
    call_arguments& operator=(const call_arguments&) = delete;

    const std::vector<value>& get() const { return values; }

private:
    ExecutionContext& ec;
    std::vector<value> values;
};

}

std::vector<value> argument_list::operator()(ExecutionContext& ec) const
{
    std::vector<value> values;
    evaluate_into(ec, values);
    return values;
}

void argument_list::evaluate_into(ExecutionContext& ec, std::vector<value>& values) const
{
    // Slots first, then the arguments in order into them.
    const std::size_t first = values.size();
    values.resize(first + args.size());
    for (std::size_t i = 0; i < args.size(); ++i)
        values[first + i] = (*args[i])(ec);
    if (spread) {
        const value s = (*spread)(ec);
        const int n = sequence_length(s);
        for (int i = 0; i < n; ++i)
            values.push_back(sequence_item(s, i));
    }
}

Code::~Code() = default;

Literal::Literal(const value& val) : val(val)
{
}

value Literal::operator()(ExecutionContext&) const
{
    return val;
}

ListExpression::ListExpression(std::vector<code_ptr> items) : items(std::move(items))
{
}

value ListExpression::operator()(ExecutionContext& ec) const
{
    std::vector<value> values(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        values[i] = (*items[i])(ec);
    return value(ptr<object>(new list_object(values)));
}

LocalVariable::LocalVariable(int id) : id(id)
{
}

value LocalVariable::operator()(ExecutionContext& ec) const
{
    OSTREL_ASSERT(this->id >= 0 && unsigned(this->id) < ec.local_vars.size());
    return ec.local_vars[id];
}

LocalAssignment::LocalAssignment(int lhs, code_ptr e) : lhs(lhs), e(std::move(e))
{
}

value LocalAssignment::operator()(ExecutionContext& ec) const
{
    OSTREL_ASSERT(this->lhs >= 0 && unsigned(this->lhs) < ec.local_vars.size());
    value v = (*e)(ec);
    ec.local_vars[lhs] = v;
    return v;
}

GlobalVariable::GlobalVariable(std::string name) : name(std::move(name))
{
}

value GlobalVariable::operator()(ExecutionContext& ec) const
{
    return ec.get_global(name);
}

GlobalAssignment::GlobalAssignment(std::string name, code_ptr e) : name(std::move(name)), e(std::move(e))
{
}

value GlobalAssignment::operator()(ExecutionContext& ec) const
{
    return ec.set_global(name, (*e)(ec));
}

Assignment::Assignment(int id, code_ptr e) : id(id), e(std::move(e))
{
}

value Assignment::operator()(ExecutionContext& ec) const
{
    return ec.set(id, (*e)(ec));
}

FuncCall::FuncCall(int id, argument_list args) : id(id), args(std::move(args))
{
}

value FuncCall::operator()(ExecutionContext& ec) const
{
    const call_arguments values(args, ec);
    return ec.call(id, values.get());
}

value SelfNode::operator()(ExecutionContext& ec) const
{
    OSTREL_ASSERT(!!ec.self);
    return value(ec.self);
}

SelfMethodCall::SelfMethodCall(identifier id, argument_list args) : id(id), args(std::move(args))
{
}

value SelfMethodCall::operator()(ExecutionContext& ec) const
{
    OSTREL_ASSERT(!!ec.self);
    const call_arguments values(args, ec);
    return ec.self->call_method(id, values.get());
}

SelfAttributeAssignment::SelfAttributeAssignment(identifier id, const code_ptr& e) : id(id), e(e)
{
}

value SelfAttributeAssignment::operator()(ExecutionContext& ec) const
{
    OSTREL_ASSERT(!!ec.self);
    value v = (*e)(ec);
    // Read again: the value's evaluation may have run code that changed it.
    OSTREL_ASSERT(!!ec.self);
    ec.self->set_attribute(id, v);
    return v;
}

MethodCall::MethodCall(code_ptr o, identifier id, argument_list args) : o(std::move(o)), id(id), args(std::move(args))
{
    OSTREL_ASSERT(!!this->o);
}

value MethodCall::operator()(ExecutionContext& ec) const
{
    const value receiver = (*o)(ec);
    const call_arguments values(args, ec);
    return receiver.call_method(id, values.get());
}

AttributeAssignment::AttributeAssignment(code_ptr o, identifier id, code_ptr e)
    : o(std::move(o)), id(id), e(std::move(e))
{
}

value AttributeAssignment::operator()(ExecutionContext& ec) const
{
    value v = (*e)(ec);
    const value receiver = (*o)(ec);
    receiver.set_attribute(id, v);
    return v;
}

UnaryExpression::UnaryExpression(value (*fn)(value), code_ptr e) : fn(fn), e(std::move(e))
{
}

value UnaryExpression::operator()(ExecutionContext& ec) const
{
    return fn((*e)(ec));
}

BinaryExpression::in_place_operand::in_place_operand(const Code* node)
{
    if (const Literal* l = dynamic_cast<const Literal*>(node))
        literal = &l->val;
    else if (const LocalVariable* v = dynamic_cast<const LocalVariable*>(node))
        slot = v->id;
}

const value* BinaryExpression::in_place_operand::read(ExecutionContext& ec) const
{
    if (literal)
        return literal;
    if (slot < 0)
        return nullptr;
    OSTREL_ASSERT(this->slot >= 0 && unsigned(this->slot) < ec.local_vars.size());
    return &ec.local_vars[slot];
}

BinaryExpression::BinaryExpression(value (*fn)(value, value), code_ptr l, code_ptr r)
    : fn(fn), l(std::move(l)), r(std::move(r)), int_fn(int_form_of(fn)), left_operand(this->l.get()),
      right_operand(this->r.get())
{
}

value BinaryExpression::apply(const value& left, const value& right) const
{
    if (int_fn && left.is_int() && right.is_int())
        return value(int_fn(left.to_int(), right.to_int()));
    return fn(left, right);
}

value BinaryExpression::operator()(ExecutionContext& ec) const
{
    // The left operand runs first. It is read in place only when the right
    // one is too: evaluating the right operand could change it. Nothing runs
    // between taking an operand's place and using it, so no evaluation can
    // move the local slots under it.
    if (right_operand.is_in_place()) {
        if (const value* left = left_operand.read(ec))
            return apply(*left, *right_operand.read(ec));
        const value left = (*l)(ec);
        return apply(left, *right_operand.read(ec));
    }
    const value left = (*l)(ec);
    const value right = (*r)(ec);
    return apply(left, right);
}

AndExpression::AndExpression(code_ptr l, code_ptr r) : l(std::move(l)), r(std::move(r))
{
}

value AndExpression::operator()(ExecutionContext& ec) const
{
    if (!is_true((*l)(ec)))
        return value();
    return (*r)(ec);
}

OrExpression::OrExpression(code_ptr l, code_ptr r) : l(std::move(l)), r(std::move(r))
{
}

value OrExpression::operator()(ExecutionContext& ec) const
{
    value left = (*l)(ec);
    if (is_true(left))
        return left;
    return (*r)(ec);
}

IfStatement::IfStatement(code_ptr cond, code_ptr then_code, code_ptr else_code)
    : cond(std::move(cond)), then_code(std::move(then_code)), else_code(std::move(else_code))
{
}

value IfStatement::operator()(ExecutionContext& ec) const
{
    if (is_true((*cond)(ec)))
        return (*then_code)(ec);
    if (else_code)
        return (*else_code)(ec);
    return value();
}

MultiStatement::MultiStatement(std::vector<code_ptr> statements) : statements(std::move(statements))
{
}

value MultiStatement::operator()(ExecutionContext& ec) const
{
    value result;
    for (const code_ptr& statement : statements) {
        result = (*statement)(ec);
        if (ec.returning)
            break;
    }
    return result;
}

ForStatement::ForStatement(int var, code_ptr seq, code_ptr body) : var(var), seq(std::move(seq)), body(std::move(body))
{
}

value ForStatement::operator()(ExecutionContext& ec) const
{
    // Held to the end, so the sequence outlives a body that reassigns the
    // variable it came from.
    const value s = (*seq)(ec);
    const int n = sequence_length(s);
    for (int i = 0; i < n; ++i) {
        OSTREL_ASSERT(this->var >= 0 && unsigned(this->var) < ec.local_vars.size());
        ec.local_vars[var] = sequence_item(s, i);
        (*body)(ec);
        if (ec.returning)
            break;
    }
    return value();
}

ReturnStatement::ReturnStatement(code_ptr e) : e(std::move(e))
{
}

value ReturnStatement::operator()(ExecutionContext& ec) const
{
    ec.returned = e ? (*e)(ec) : value();
    ec.returning = true;
    return value();
}

}
