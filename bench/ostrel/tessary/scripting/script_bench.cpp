// Running compiled scripts, side by side with Lua 5.4 embedded, on the same
// small programs. Each benchmark reports "time/op", the time per operation
// (one pass of the program's loop, or one whole run), in seconds with an SI
// prefix.

#include <climits>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <lua.hpp>

#include "ostrel/tessary/scripting/lexer.hpp"
#include "support/script_test_host.hpp"

namespace {

using namespace lantrix_test;

const int loop_length = 1000;

// The test host's context, with its globals kept by name as the game keeps
// them but without the test's trace, which would grow with every pass.
class bench_context : public test_context {
public:
    value get_global(const std::string& name) override { return globals[name]; }
    value set_global(const std::string& name, value v) override { return globals[name] = v; }
};

// The test host's compiler, the script compiled with the arguments a and r,
// and a context whose own object is a test object.
struct compiled_script {
    explicit compiled_script(const std::string& source)
    {
        lex(source, tokens, "bench.txt");
        script = compiler(tokens.begin(), tokens.end() - 1, {identifier("a"), identifier("r")});
        context.self = ptr<object>(new test_object());
        std::vector<value> items;
        for (int i = 0; i < loop_length; ++i)
            items.push_back(value(i));
        range = value(ptr<object>(new list_object(items)));
    }

    value run(int a) { return script(context, {value(a), range}); }

    std::vector<token> tokens;
    test_compiler compiler;
    Script script;
    bench_context context;
    value range;
};

// A Lua state with the same host function and object as the test host.
struct lua_script {
    explicit lua_script(const std::string& source)
    {
        L = luaL_newstate();
        luaL_openlibs(L);
        lua_register(L, "add", [](lua_State* L) {
            lua_pushinteger(L, lua_tointeger(L, 1) + lua_tointeger(L, 2));
            return 1;
        });
        // An object with a method "bump", as a full userdata.
        *static_cast<lua_Integer*>(lua_newuserdatauv(L, sizeof(lua_Integer), 0)) = 0;
        luaL_newmetatable(L, "test_object");
        lua_newtable(L);
        lua_pushcfunction(L, [](lua_State* L) {
            lua_Integer* total = static_cast<lua_Integer*>(lua_touserdata(L, 1));
            *total += lua_tointeger(L, 2);
            lua_pushinteger(L, *total);
            return 1;
        });
        lua_setfield(L, -2, "bump");
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
        lua_setglobal(L, "o");
        // A table in the place of the script's own object.
        lua_newtable(L);
        lua_setglobal(L, "self");
        if (luaL_loadstring(L, source.c_str()) != LUA_OK)
            throw std::runtime_error(lua_tostring(L, -1));
        function = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    ~lua_script() { lua_close(L); }

    lua_Integer run(int a)
    {
        lua_rawgeti(L, LUA_REGISTRYINDEX, function);
        lua_pushinteger(L, a);
        lua_pushinteger(L, loop_length);
        if (lua_pcall(L, 2, 1, 0) != LUA_OK)
            throw std::runtime_error(lua_tostring(L, -1));
        const lua_Integer result = lua_tointeger(L, -1);
        lua_pop(L, 1);
        return result;
    }

    lua_State* L;
    int function;
};

struct program {
    const char* script;
    const char* lua;
    int operations_per_run;
};

const program arithmetic_loop = {
    "s = 0\nfor i in r:\n    s = s + (i * 3) % 7 - a\nreturn s\n",
    "local a, n = ...\nlocal s = 0\nfor i = 0, n - 1 do\n  s = s + (i * 3) % 7 - a\nend\nreturn s\n",
    loop_length};
const program list_append_and_index = {
    "l = []\nfor i in r: l.append(i)\ns = 0\nfor i in r: s = s + l[i]\nreturn s\n",
    "local a, n = ...\nlocal l = {}\nfor i = 0, n - 1 do l[#l + 1] = i end\nlocal s = 0\n"
    "for i = 1, n do s = s + l[i] end\nreturn s\n",
    loop_length};
const program host_function_calls = {
    "s = 0\nfor i in r: s = add(s, i)\nreturn s\n",
    "local a, n = ...\nlocal s = 0\nfor i = 0, n - 1 do s = add(s, i) end\nreturn s\n",
    loop_length};
const program method_calls = {
    "o = obj()\nfor i in r: o.bump(i)\nreturn o.bump(0)\n",
    "local a, n = ...\nfor i = 0, n - 1 do o:bump(i) end\nreturn o:bump(0)\n",
    loop_length};
const program string_handling = {
    "n = 0\nfor i in r:\n    t = \"ab\" + \"cd\"\n    if t == \"abcd\": n = n + 1\nreturn n\n",
    "local a, n = ...\nlocal p, q = \"ab\", \"cd\"\nlocal c = 0\nfor i = 0, n - 1 do\n  local t = p .. q\n"
    "  if t == \"abcd\" then c = c + 1 end\nend\nreturn c\n",
    loop_length};
const program global_variables = {
    "$g = 0\nfor i in r: $g = $g + i\nreturn $g\n",
    "local a, n = ...\ng = 0\nfor i = 0, n - 1 do g = g + i end\nreturn g\n",
    loop_length};
const program self_attributes = {
    "@hp = 0\nfor i in r: @hp = @hp + i\nreturn @hp\n",
    "local a, n = ...\nself.hp = 0\nfor i = 0, n - 1 do self.hp = self.hp + i end\nreturn self.hp\n",
    loop_length};
const program ending_in_return = {
    "if a > 5:\n    return a - 1\nreturn a + 1\n",
    "local a = ...\nif a > 5 then\n  return a - 1\nend\nreturn a + 1\n",
    1};

// Runs the program's script or its Lua form (Runner is compiled_script or
// lua_script) with a first argument that changes from run to run.
template <typename Runner>
void run(benchmark::State& state, const char* source, int operations_per_run)
{
    Runner runner(source);
    int a = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(runner.run(a++ & 7));
    state.counters["time/op"] = benchmark::Counter(static_cast<double>(state.iterations() * operations_per_run),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void script_run(benchmark::State& state, const program& p)
{
    run<compiled_script>(state, p.script, p.operations_per_run);
}

void lua_run(benchmark::State& state, const program& p)
{
    run<lua_script>(state, p.lua, p.operations_per_run);
}

BENCHMARK_CAPTURE(script_run, arithmetic_loop, arithmetic_loop);
BENCHMARK_CAPTURE(lua_run, arithmetic_loop, arithmetic_loop);
BENCHMARK_CAPTURE(script_run, list_append_and_index, list_append_and_index);
BENCHMARK_CAPTURE(lua_run, list_append_and_index, list_append_and_index);
BENCHMARK_CAPTURE(script_run, host_function_calls, host_function_calls);
BENCHMARK_CAPTURE(lua_run, host_function_calls, host_function_calls);
BENCHMARK_CAPTURE(script_run, method_calls, method_calls);
BENCHMARK_CAPTURE(lua_run, method_calls, method_calls);
BENCHMARK_CAPTURE(script_run, string_handling, string_handling);
BENCHMARK_CAPTURE(lua_run, string_handling, string_handling);
BENCHMARK_CAPTURE(script_run, global_variables, global_variables);
BENCHMARK_CAPTURE(lua_run, global_variables, global_variables);
BENCHMARK_CAPTURE(script_run, self_attributes, self_attributes);
BENCHMARK_CAPTURE(lua_run, self_attributes, self_attributes);
BENCHMARK_CAPTURE(script_run, ending_in_return, ending_in_return);
BENCHMARK_CAPTURE(lua_run, ending_in_return, ending_in_return);

// The same short script with "return" ending the run by a thrown value, the
// other way of leaving a tree from deep inside, for comparison.
class throwing_return : public Code {
public:
    explicit throwing_return(code_ptr e) : e(std::move(e)) {}
    value operator()(ExecutionContext& ec) const override { throw (*e)(ec); }

private:
    code_ptr e;
};

void return_by_throw(benchmark::State& state)
{
    // if a > 5: return a - 1 / return a + 1
    const code_ptr a = boost::make_shared<LocalVariable>(0);
    const code_ptr one = boost::make_shared<Literal>(value(1));
    const code_ptr root = boost::make_shared<MultiStatement>(std::vector<code_ptr>{
        boost::make_shared<IfStatement>(
            boost::make_shared<BinaryExpression>(greater_v, a, boost::make_shared<Literal>(value(5))),
            boost::make_shared<throwing_return>(boost::make_shared<BinaryExpression>(sub_v, a, one)), code_ptr()),
        boost::make_shared<throwing_return>(boost::make_shared<BinaryExpression>(add_v, a, one))});
    test_context context;
    int n = 0;
    for (auto _ : state) {
        context.local_vars.assign(1, value(n++ & 7));
        value result;
        try {
            (*root)(context);
        } catch (const value& returned) {
            result = returned;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["time/op"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(return_by_throw);

}
