#ifndef LANTRIX_TESTS_SUPPORT_SCRIPT_TEST_HOST_HPP
#define LANTRIX_TESTS_SUPPORT_SCRIPT_TEST_HOST_HPP

// A small script host for tests, fuzzing and benchmarks: a compiler with a
// few functions, an assignable variable and an implicit attribute, its
// execution context, and an object with attributes and methods.

#include <map>
#include <string>
#include <vector>

#include "ostrel/tessary/scripting/compiler.hpp"
#include "ostrel/tessary/scripting/execution_context.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/operators.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"

namespace lantrix_test {

using namespace ostrel::tessary;

// Attributes are read as methods without arguments. "bump(n)" adds n to a
// total and returns it; "fail" raises "boom". Attribute writes are traced.
class test_object : public object {
public:
    explicit test_object(std::vector<std::string>* trace = nullptr) : trace(trace) {}

    value call_method(identifier id, const std::vector<value>& args) override
    {
        static const identifier bump("bump"), fail("fail");
        if (id == bump) {
            total = add_v(total, args.at(0));
            return total;
        }
        if (id == fail)
            throw scripting_error("boom");
        const auto found = attributes.find(id);
        if (found != attributes.end())
            return found->second;
        return object::call_method(id, args);
    }

    void set_attribute(identifier id, value v) override
    {
        if (trace)
            trace->push_back("set " + id.name() + " " + v.to_string());
        attributes[id] = v;
    }

    std::string to_string() const override { return "obj"; }

    std::map<identifier, value> attributes;
    value total;
    std::vector<std::string>* trace;
};

class test_compiler : public Compiler {
public:
    // The host's ids, in the order of declaration.
    enum symbol { args_fn, v_var, k_var, one_fn, log_fn, add_fn, obj_fn };

    explicit test_compiler(bool object_context = true) : Compiler(object_context)
    {
        add_id("args", false, 0, 1000);  // a list of its arguments
        add_id("v", true, 0, 0);         // an assignable variable
        add_id("k", false, 0, 0);        // a read-only variable, 42
        add_id("one", false, 1, 1);      // its argument
        add_id("log", false, 1, 1);      // traces its argument's text and returns it
        add_id("add", false, 2, 2);      // the sum of its two arguments
        add_id("obj", false, 0, 0);      // a new test_object
        add_implicit_attribute(identifier("hp"));
    }
};

class test_context : public ExecutionContext {
public:
    explicit test_context(const ptr<object>& self = ptr<object>()) : ExecutionContext(self) {}

    value set(int id, value v) override
    {
        trace.push_back("set " + std::to_string(id) + " " + v.to_string());
        variable = v;
        return v;
    }

    value call(int id, const std::vector<value>& args) override
    {
        switch (id) {
        case test_compiler::args_fn:
            return value(ptr<object>(new list_object(args)));
        case test_compiler::v_var:
            return variable;
        case test_compiler::k_var:
            return value(42);
        case test_compiler::one_fn:
            return args.at(0);
        case test_compiler::log_fn:
            trace.push_back(args.at(0).to_string());
            return args.at(0);
        case test_compiler::add_fn:
            return add_v(args.at(0), args.at(1));
        case test_compiler::obj_fn:
            return value(ptr<object>(new test_object(&trace)));
        }
        throw scripting_error("no such host function");
    }

    value get_global(const std::string& name) override
    {
        trace.push_back("get $" + name);
        return globals[name];
    }

    value set_global(const std::string& name, value v) override
    {
        trace.push_back("set $" + name + " " + v.to_string());
        globals[name] = v;
        return v;
    }

    value variable;
    std::map<std::string, value> globals;
    std::vector<std::string> trace;
};

}

#endif
