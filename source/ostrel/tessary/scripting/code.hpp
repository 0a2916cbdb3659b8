#ifndef OSTREL_TESSARY_SCRIPTING_CODE_HPP
#define OSTREL_TESSARY_SCRIPTING_CODE_HPP

#include <cstdint>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/scripting/execution_context.hpp"
#include "ostrel/tessary/scripting/identifier.hpp"
#include "ostrel/tessary/scripting/value.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

// What an evaluation for an integer gives: the integer, or nothing when the
// result is an object, which the evaluation then left in the caller's value.
// One machine word, returned in a register.
class maybe_int {
public:
    maybe_int(int n) : bits(std::uint32_t(n)) {}
    static maybe_int none() { return maybe_int(); }

    bool has_int() const { return bits >> 32 == 0; }
    int get() const { return static_cast<int>(std::uint32_t(bits)); }

private:
    maybe_int() : bits(std::uint64_t(1) << 32) {}

    std::uint64_t bits;
};

// A node of a compiled script. Trees are built once by the parser, never
// change, and may be shared and evaluated any number of times; all run-time
// state lives in the ExecutionContext.
class Code {
public:
    virtual ~Code();
    virtual value operator()(ExecutionContext& ec) const = 0;

    // The same evaluation for a caller that works on integers: an integer
    // result is returned, an object result is stored in `object_result` and
    // none() returned. A value would go through memory; integers, which
    // scripts mostly compute with, come back in a register.
    virtual maybe_int evaluate_int(ExecutionContext& ec, value& object_result) const;
    // The same evaluation for a statement, whose value nobody uses.
    virtual void execute(ExecutionContext& ec) const;
};

typedef boost::shared_ptr<Code> code_ptr;

// none(), with a copy of v in `object_result`; out of line, off the
// integer paths.
maybe_int object_stored(const value& v, value& object_result);

// The integer of v, or none() with v moved into `object_result`.
inline maybe_int split_value(value v, value& object_result)
{
    if (v.is_int())
        return v.to_int();
    object_result = std::move(v);
    return maybe_int::none();
}

// The same for a value that stays where it is: an object is copied.
inline maybe_int split_copy(const value& v, value& object_result)
{
    if (v.is_int())
        return v.to_int();
    return object_stored(v, object_result);
}

// A value again from a split result.
inline value joined(maybe_int n, value& object_result)
{
    return n.has_int() ? value(n.get()) : std::move(object_result);
}

// Whether the node's value is true (anything but the integer 0).
inline bool is_true_when_evaluated(const Code& node, ExecutionContext& ec)
{
    value object_result;
    const maybe_int n = node.evaluate_int(ec, object_result);
    return !n.has_int() || n.get() != 0;
}

// The arguments of a call: expressions in source order and an optional
// sequence after "*" whose items are appended.
struct argument_list {
    std::vector<code_ptr> args;
    code_ptr spread;

    bool has_arguments() const { return !args.empty() || spread; }
    std::vector<value> operator()(ExecutionContext& ec) const;
    // The same, appended to `values`.
    void evaluate_into(ExecutionContext& ec, std::vector<value>& values) const;
};

class Literal : public Code {
public:
    explicit Literal(const value& val);
    value operator()(ExecutionContext& ec) const override;
    maybe_int evaluate_int(ExecutionContext& ec, value& object_result) const override;
    const value val;
};

// A fresh list each time.
class ListExpression : public Code {
public:
    explicit ListExpression(std::vector<code_ptr> items);
    value operator()(ExecutionContext& ec) const override;
    const std::vector<code_ptr> items;
};

class LocalVariable : public Code {
public:
    explicit LocalVariable(int id);
    value operator()(ExecutionContext& ec) const override;
    maybe_int evaluate_int(ExecutionContext& ec, value& object_result) const override;
    // The slot itself, for readers that use it before anything else runs.
    const value& slot(ExecutionContext& ec) const
    {
        OSTREL_ASSERT(this->id >= 0 && unsigned(this->id) < ec.local_vars.size());
        return ec.local_vars[id];
    }
    const int id;
};

class LocalAssignment : public Code {
public:
    LocalAssignment(int lhs, code_ptr e);
    value operator()(ExecutionContext& ec) const override;
    maybe_int evaluate_int(ExecutionContext& ec, value& object_result) const override;
    void execute(ExecutionContext& ec) const override;
    const int lhs;
    const code_ptr e;

protected:
    // The slot, asserted valid before e runs.
    value& slot(ExecutionContext& ec) const
    {
        OSTREL_ASSERT(this->lhs >= 0 && unsigned(this->lhs) < ec.local_vars.size());
        return ec.local_vars[lhs];
    }
    // Stores e's result. The slots stay where they are during a run, so the
    // slot is found again after e has run.
    void store(ExecutionContext& ec, maybe_int n, value& object_result) const
    {
        if (n.has_int())
            ec.local_vars[lhs] = value(n.get());
        else
            ec.local_vars[lhs] = std::move(object_result);
    }
};

class GlobalVariable : public Code {
public:
    explicit GlobalVariable(std::string name);
    value operator()(ExecutionContext& ec) const override;
    const std::string name;
};

class GlobalAssignment : public Code {
public:
    GlobalAssignment(std::string name, code_ptr e);
    value operator()(ExecutionContext& ec) const override;
    const std::string name;
    const code_ptr e;
};

// Assigns a host variable.
class Assignment : public Code {
public:
    Assignment(int id, code_ptr e);
    value operator()(ExecutionContext& ec) const override;
    const int id;
    const code_ptr e;
};

// Calls a host function, or reads a host variable.
class FuncCall : public Code {
public:
    FuncCall(int id, argument_list args);
    value operator()(ExecutionContext& ec) const override;
    const int id;
    const argument_list args;
};

class SelfNode : public Code {
public:
    value operator()(ExecutionContext& ec) const override;
};

// Errors of the self object's method pass unchanged, without the prefix
// that value::call_method adds.
class SelfMethodCall : public Code {
public:
    SelfMethodCall(identifier id, argument_list args);
    value operator()(ExecutionContext& ec) const override;
    const identifier id;
    const argument_list args;
};

class SelfAttributeAssignment : public Code {
public:
    SelfAttributeAssignment(identifier id, const code_ptr& e);
    value operator()(ExecutionContext& ec) const override;
    const identifier id;
    const code_ptr e;
};

class MethodCall : public Code {
public:
    MethodCall(code_ptr o, identifier id, argument_list args);
    value operator()(ExecutionContext& ec) const override;
    const code_ptr o;
    const identifier id;
    const argument_list args;
};

// Evaluates the value before the object.
class AttributeAssignment : public Code {
public:
    AttributeAssignment(code_ptr o, identifier id, code_ptr e);
    value operator()(ExecutionContext& ec) const override;
    const code_ptr o;
    const identifier id;
    const code_ptr e;
};

// Any one-operand function over values. The parser builds the nodes of the
// language's operators with make_unary_expression (operator_nodes.hpp),
// which derive from this class.
class UnaryExpression : public Code {
public:
    UnaryExpression(value (*fn)(value), code_ptr e);
    value operator()(ExecutionContext& ec) const override;
    value (*const fn)(value);
    const code_ptr e;
};

// Any two-operand function over values; see make_binary_expression.
class BinaryExpression : public Code {
public:
    BinaryExpression(value (*fn)(value, value), code_ptr l, code_ptr r);
    value operator()(ExecutionContext& ec) const override;
    value (*const fn)(value, value);
    const code_ptr l;
    const code_ptr r;
};

// 0 when l is false, else r; r runs only when needed.
class AndExpression : public Code {
public:
    AndExpression(code_ptr l, code_ptr r);
    value operator()(ExecutionContext& ec) const override;
    maybe_int evaluate_int(ExecutionContext& ec, value& object_result) const override;
    const code_ptr l;
    const code_ptr r;
};

// l when it is true, else r.
class OrExpression : public Code {
public:
    OrExpression(code_ptr l, code_ptr r);
    value operator()(ExecutionContext& ec) const override;
    maybe_int evaluate_int(ExecutionContext& ec, value& object_result) const override;
    const code_ptr l;
    const code_ptr r;
};

// Also the conditional expression c ? a : b. else_code may be null.
class IfStatement : public Code {
public:
    IfStatement(code_ptr cond, code_ptr then_code, code_ptr else_code);
    value operator()(ExecutionContext& ec) const override;
    maybe_int evaluate_int(ExecutionContext& ec, value& object_result) const override;
    void execute(ExecutionContext& ec) const override;
    const code_ptr cond;
    const code_ptr then_code;
    const code_ptr else_code;
};

class MultiStatement : public Code {
public:
    explicit MultiStatement(std::vector<code_ptr> statements);
    value operator()(ExecutionContext& ec) const override;
    void execute(ExecutionContext& ec) const override;
    const std::vector<code_ptr> statements;
};

// The sequence's length is asked once, before the first pass.
class ForStatement : public Code {
public:
    ForStatement(int var, code_ptr seq, code_ptr body);
    value operator()(ExecutionContext& ec) const override;
    void execute(ExecutionContext& ec) const override;
    const int var;
    const code_ptr seq;
    const code_ptr body;
};

// Ends the whole run with the value of e (0 when e is null).
class ReturnStatement : public Code {
public:
    explicit ReturnStatement(code_ptr e);
    value operator()(ExecutionContext& ec) const override;
    const code_ptr e;
};

}

#endif
