#ifndef OSTREL_TESSARY_SCRIPTING_CODE_HPP
#define OSTREL_TESSARY_SCRIPTING_CODE_HPP

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/scripting/execution_context.hpp"
#include "ostrel/tessary/scripting/identifier.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

// A node of a compiled script. Trees are built once by the parser, never
// change, and may be shared and evaluated any number of times; all run-time
// state lives in the ExecutionContext.
class Code {
public:
    virtual ~Code();
    virtual value operator()(ExecutionContext& ec) const = 0;
};

typedef boost::shared_ptr<Code> code_ptr;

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
    const int id;
};

class LocalAssignment : public Code {
public:
    LocalAssignment(int lhs, code_ptr e);
    value operator()(ExecutionContext& ec) const override;
    const int lhs;
    const code_ptr e;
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

class UnaryExpression : public Code {
public:
    UnaryExpression(value (*fn)(value), code_ptr e);
    value operator()(ExecutionContext& ec) const override;
    value (*const fn)(value);
    const code_ptr e;
};

class BinaryExpression : public Code {
public:
    BinaryExpression(value (*fn)(value, value), code_ptr l, code_ptr r);
    value operator()(ExecutionContext& ec) const override;
    value (*const fn)(value, value);
    const code_ptr l;
    const code_ptr r;

private:
    // An operand that is a local variable or a literal is read where it
    // lies instead of being evaluated into a copy.
    struct in_place_operand {
        explicit in_place_operand(const Code* node);
        bool is_in_place() const { return literal || slot >= 0; }
        // Null for an operand that must be evaluated.
        const value* read(ExecutionContext& ec) const;

        const value* literal = nullptr;
        int slot = -1;
    };

    value apply(const value& left, const value& right) const;

    // fn's integer case, taken when both operands are integers: scripts do
    // most of their arithmetic on integers, and this spares the values.
    int (*const int_fn)(int, int);
    const in_place_operand left_operand;
    const in_place_operand right_operand;
};

// 0 when l is false, else r; r runs only when needed.
class AndExpression : public Code {
public:
    AndExpression(code_ptr l, code_ptr r);
    value operator()(ExecutionContext& ec) const override;
    const code_ptr l;
    const code_ptr r;
};

// l when it is true, else r.
class OrExpression : public Code {
public:
    OrExpression(code_ptr l, code_ptr r);
    value operator()(ExecutionContext& ec) const override;
    const code_ptr l;
    const code_ptr r;
};

// Also the conditional expression c ? a : b. else_code may be null.
class IfStatement : public Code {
public:
    IfStatement(code_ptr cond, code_ptr then_code, code_ptr else_code);
    value operator()(ExecutionContext& ec) const override;
    const code_ptr cond;
    const code_ptr then_code;
    const code_ptr else_code;
};

class MultiStatement : public Code {
public:
    explicit MultiStatement(std::vector<code_ptr> statements);
    value operator()(ExecutionContext& ec) const override;
    const std::vector<code_ptr> statements;
};

// The sequence's length is asked once, before the first pass.
class ForStatement : public Code {
public:
    ForStatement(int var, code_ptr seq, code_ptr body);
    value operator()(ExecutionContext& ec) const override;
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
