// Lexing and compiling a MB of script text with the test host's
// compiler, side by side with Lua 5.4's own parser ("luac5.4 -p", which
// also lexes, parses and generates code) on Lua text of the same size.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "luac_peer.hpp"
#include "ostrel/tessary/scripting/lexer.hpp"
#include "support/script_test_host.hpp"

namespace {

using namespace lantrix_test;

const std::size_t text_size = 1 << 20;

// Loops, conditions, arithmetic, lists, strings, calls, globals and self
// attributes, with numbers that change from block to block.
std::string script_text()
{
    std::string text;
    for (int i = 0; text.size() < text_size; ++i) {
        const std::string n = std::to_string(i);
        text += "s = " + n + "\n"
                "for i in r:\n"
                "    if i % 3 == 0 and not a:\n"
                "        s = s + i * " + n + "\n"
                "    elif i > 10:\n"
                "        l = [i, s, \"x" + n + "\"]\n"
                "        l.append(add(i, " + n + "))\n"
                "    else:\n"
                "        log(\"step \" + \"" + n + "\")\n"
                "$g = $g + s - l[1]\n"
                "@hp = @hp - (s / 7)\n";
    }
    return text + "return s\n";
}

// The same constructs in Lua. A function records every loop variable it
// ever had, up to 32767, so the blocks come in functions of 1000.
std::string lua_text()
{
    std::string text = "local a, r = ...\nlocal l, s = {}, 0\n";
    for (int i = 0; text.size() < text_size; ++i) {
        const std::string n = std::to_string(i);
        if (i % 1000 == 0)
            text += (i ? "end\nblocks()\n" : "") + std::string("local function blocks()\n");
        text += "s = " + n + "\n"
                "for i = 0, r - 1 do\n"
                "    if i % 3 == 0 and not a then\n"
                "        s = s + i * " + n + "\n"
                "    elseif i > 10 then\n"
                "        l = {i, s, \"x" + n + "\"}\n"
                "        table.insert(l, add(i, " + n + "))\n"
                "    else\n"
                "        log(\"step \" .. \"" + n + "\")\n"
                "    end\n"
                "end\n"
                "g = g + s - l[2]\n"
                "self.hp = self.hp - (s // 7)\n";
    }
    return text + "end\nblocks()\nreturn s\n";
}

// Text to tokens to tree, each pass from scratch. Passes after the first
// reuse the memory that the previous tree gave back, as a game reading one
// data file after another does; luac starts a new process every time.
void compile_script(benchmark::State& state)
{
    const std::string text = script_text();
    const test_compiler compiler(true);
    for (auto _ : state) {
        std::vector<token> tokens;
        lex(text, tokens, "bench.txt");
        const Script script = compiler(tokens.begin(), tokens.end() - 1, {identifier("a"), identifier("r")});
        benchmark::DoNotOptimize(script.get_num_locals());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(compile_script)->MinTime(2.0)->Unit(benchmark::kMillisecond);

void lua_compile_same_size(benchmark::State& state)
{
    lantrix_bench::run_luac_benchmark(state, lua_text());
}
BENCHMARK(lua_compile_same_size)->UseManualTime()->Unit(benchmark::kMillisecond);

}
