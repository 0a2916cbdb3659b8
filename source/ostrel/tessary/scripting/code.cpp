/*
 * Evaluates the scripting language's syntax tree. Each Code node gives its value through
 * operator() in an ExecutionContext. evaluate_int may instead give a plain integer as a maybe_int
 * and put any other result in object_result, and execute runs a node only for its effects. Locals
 * live by index in ec.local_vars, globals by name through the context, and self is the context's
 * current object. A ReturnStatement sets ec.returning, which MultiStatement and ForStatement check
 * after each statement so that they stop. Calls evaluate their arguments into vectors lent by
 * ec.spare_arguments.
 */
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
    // Any value whose "length" method answers counts as a sequence; the answer is read with
    // to_int.
    return s.call_method(identifier(id_length), std::vector<value>()).to_int();
}

// Item i, by the object's own get_item.
value sequence_item(const value& s, int i)
{
    const ptr<object>& o = s.to_object_ptr();
    // A value that holds no object has no items.
    if (!o)
        throw scripting_error("Scripting error");
    return o->get_item(value(i));
}

// The same for the items of a list: read where they lie. A list only grows,
// so an item below the length asked before the loop is always there.
void store_item(value& slot, const value& s, const list_object* list, int i)
{
    if (list)
        slot = list->item(i);
    else
        slot = sequence_item(s, i);
}


// The evaluated arguments of one call, in a vector taken from the context's
// spares and given back, emptied, when the call is over.
class call_arguments {
public:
    // Takes a spare vector when one is free, so that repeated and nested calls reuse earlier
    // storage. The arguments are appended after whatever the vector holds, which is nothing once
    // it has been recycled.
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
        // Cleared first so that a spare vector keeps no values alive; its capacity is kept for the
        // next call.
        values.clear();
        // The push may fail for lack of memory, and a destructor must not throw, so that failure
        // is swallowed.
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
    // The context must outlive the arguments, since the vector goes back to it.
    ExecutionContext& ec;
    std::vector<value> values;
};

}

// Uses a fresh vector each time, with no recycling.
std::vector<value> argument_list::operator()(ExecutionContext& ec) const
{
    std::vector<value> values;
    evaluate_into(ec, values);
    return values;
}

void argument_list::evaluate_into(ExecutionContext& ec, std::vector<value>& values) const
{
    // Each argument is evaluated in order straight into its slot. Nothing
    // that runs meanwhile can reach this vector, so the slot stays put.
    values.reserve(values.size() + args.size());
    for (const code_ptr& arg : args) {
        value& slot = values.emplace_back();
        // An integer result is stored as value(n); any other result has already been written into
        // the slot. Example: the argument 3 gives the slot value(3).
        const maybe_int n = arg->evaluate_int(ec, slot);
        if (n.has_int())
            slot = value(n.get());
    }
    // A spread expression adds its sequence's items after the fixed arguments. Example: fixed (1,
    // 2) with the spread list [a, b] gives [1, 2, a, b].
    if (spread) {
        const value s = (*spread)(ec);
        // The length is asked once, before any item is read.
        const int n = sequence_length(s);
        const list_object* list = list_object::held_by(s);
        for (int i = 0; i < n; ++i)
            store_item(values.emplace_back(), s, list, i);
    }
}

maybe_int object_stored(const value& v, value& object_result)
{
    // The non-integer form of an evaluate_int answer: the whole value goes in object_result, and
    // no integer is given.
    object_result = v;
    return maybe_int::none();
}

Code::~Code() = default;

maybe_int Code::evaluate_int(ExecutionContext& ec, value& object_result) const
{
    // Nodes with no integer path of their own compute the full value and let split_value divide
    // it.
    return split_value((*this)(ec), object_result);
}

// The value is computed and then dropped.
void Code::execute(ExecutionContext& ec) const
{
    (*this)(ec);
}

Literal::Literal(const value& val) : val(val)
{
}

value Literal::operator()(ExecutionContext&) const
{
    return val;
}

maybe_int Literal::evaluate_int(ExecutionContext&, value& object_result) const
{
    return split_copy(val, object_result);
}

ListExpression::ListExpression(std::vector<code_ptr> items) : items(std::move(items))
{
}

value ListExpression::operator()(ExecutionContext& ec) const
{
    // Items are evaluated left to right, and every evaluation builds a new list_object.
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
    return slot(ec);
}

maybe_int LocalVariable::evaluate_int(ExecutionContext& ec, value& object_result) const
{
    return split_copy(slot(ec), object_result);
}

LocalAssignment::LocalAssignment(int lhs, code_ptr e) : lhs(lhs), e(std::move(e))
{
}

value LocalAssignment::operator()(ExecutionContext& ec) const
{
    slot(ec);
    // The assigned value is also the result, so an assignment can be used inside an expression.
    value v = (*e)(ec);
    ec.local_vars[lhs] = v;
    return v;
}

maybe_int LocalAssignment::evaluate_int(ExecutionContext& ec, value& object_result) const
{
    slot(ec);
    const maybe_int n = e->evaluate_int(ec, object_result);
    // The local receives the same integer or object that the caller gets back.
    if (n.has_int())
        ec.local_vars[lhs] = value(n.get());
    else
        ec.local_vars[lhs] = object_result;
    return n;
}

void LocalAssignment::execute(ExecutionContext& ec) const
{
    slot(ec);
    value object_result;
    store(ec, e->evaluate_int(ec, object_result), object_result);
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
    // The argument vector goes back to the spares only after ec.call returns.
    const call_arguments values(args, ec);
    return ec.call(id, values.get());
}

value SelfNode::operator()(ExecutionContext& ec) const
{
    // Self nodes need the context to hold a current object.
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
    // The receiver is evaluated before the arguments and is held in a local for the whole call.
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
    // Unlike a method call, the assigned value is evaluated before the receiver: for a.x = f(),
    // f() runs first.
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

BinaryExpression::BinaryExpression(value (*fn)(value, value), code_ptr l, code_ptr r)
    : fn(fn), l(std::move(l)), r(std::move(r))
{
}

value BinaryExpression::operator()(ExecutionContext& ec) const
{
    // The left operand is evaluated first, then the right; both are moved into fn.
    value left = (*l)(ec);
    value right = (*r)(ec);
    return fn(std::move(left), std::move(right));
}

AndExpression::AndExpression(code_ptr l, code_ptr r) : l(std::move(l)), r(std::move(r))
{
}

value AndExpression::operator()(ExecutionContext& ec) const
{
    // A false left side gives an empty value, not the left side itself, and the right side is not
    // evaluated.
    if (!is_true_when_evaluated(*l, ec))
        return value();
    return (*r)(ec);
}

maybe_int AndExpression::evaluate_int(ExecutionContext& ec, value& object_result) const
{
    // On the integer path a false left side gives 0.
    if (!is_true_when_evaluated(*l, ec))
        return 0;
    return r->evaluate_int(ec, object_result);
}

OrExpression::OrExpression(code_ptr l, code_ptr r) : l(std::move(l)), r(std::move(r))
{
}

value OrExpression::operator()(ExecutionContext& ec) const
{
    // A true left side is itself the result; otherwise the result is the right side's value,
    // whatever its truth.
    value left = (*l)(ec);
    if (is_true(left))
        return left;
    return (*r)(ec);
}

maybe_int OrExpression::evaluate_int(ExecutionContext& ec, value& object_result) const
{
    const maybe_int left = l->evaluate_int(ec, object_result);
    // A non-integer left side, or any integer other than 0, is returned with object_result as
    // already filled; only 0 goes on to the right side. Example: 0 or 7 gives 7.
    if (!left.has_int() || left.get() != 0)
        return left;
    return r->evaluate_int(ec, object_result);
}

IfStatement::IfStatement(code_ptr cond, code_ptr then_code, code_ptr else_code)
    : cond(std::move(cond)), then_code(std::move(then_code)), else_code(std::move(else_code))
{
}

value IfStatement::operator()(ExecutionContext& ec) const
{
    if (is_true_when_evaluated(*cond, ec))
        return (*then_code)(ec);
    // With no else branch the result is an empty value, and 0 on the integer path.
    if (else_code)
        return (*else_code)(ec);
    return value();
}

maybe_int IfStatement::evaluate_int(ExecutionContext& ec, value& object_result) const
{
    if (is_true_when_evaluated(*cond, ec))
        return then_code->evaluate_int(ec, object_result);
    if (else_code)
        return else_code->evaluate_int(ec, object_result);
    return 0;
}

void IfStatement::execute(ExecutionContext& ec) const
{
    if (is_true_when_evaluated(*cond, ec))
        then_code->execute(ec);
    else if (else_code)
        else_code->execute(ec);
}

MultiStatement::MultiStatement(std::vector<code_ptr> statements) : statements(std::move(statements))
{
}

value MultiStatement::operator()(ExecutionContext& ec) const
{
    value result;
    for (const code_ptr& statement : statements) {
        result = (*statement)(ec);
        // After a return the remaining statements are skipped, and the result is the value of the
        // last statement run.
        if (ec.returning)
            break;
    }
    return result;
}

void MultiStatement::execute(ExecutionContext& ec) const
{
    for (const code_ptr& statement : statements) {
        statement->execute(ec);
        if (ec.returning)
            break;
    }
}

ForStatement::ForStatement(int var, code_ptr seq, code_ptr body) : var(var), seq(std::move(seq)), body(std::move(body))
{
}

value ForStatement::operator()(ExecutionContext& ec) const
{
    // A loop has no value of its own.
    execute(ec);
    return value();
}

void ForStatement::execute(ExecutionContext& ec) const
{
    // Held to the end, so the sequence outlives a body that reassigns the
    // variable it came from.
    const value s = (*seq)(ec);
    // Length and list are taken once, so items the body adds are not visited. Example: a 3-item
    // list that the body appends to still gives 3 passes.
    const int n = sequence_length(s);
    const list_object* list = list_object::held_by(s);
    for (int i = 0; i < n; ++i) {
        OSTREL_ASSERT(this->var >= 0 && unsigned(this->var) < ec.local_vars.size());
        // The loop variable's slot is overwritten with each item before the body runs.
        store_item(ec.local_vars[var], s, list, i);
        body->execute(ec);
        if (ec.returning)
            break;
    }
}

ReturnStatement::ReturnStatement(code_ptr e) : e(std::move(e))
{
}

value ReturnStatement::operator()(ExecutionContext& ec) const
{
    // A bare return gives an empty value. The flag stays set so that the enclosing statements
    // stop; the returned value is in ec.returned, while this node's own value is empty.
    ec.returned = e ? (*e)(ec) : value();
    ec.returning = true;
    return value();
}

}
