// Lexing a few MB of definition text, side by side with Lua 5.4's own parser
// ("luac5.4 -p") on a Lua file of the same size, timed in the same run.

#include <spawn.h>
#include <stdlib.h>
#include <unistd.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ostrel/tessary/scripting/lexer.hpp"

extern char** environ;

namespace {

const std::size_t text_size = 4 << 20;

// A monster type as the data files write one: properties, nested states and
// event handlers in the script language, strings and comments.
std::string definition_text()
{
    std::string text;
    for (int i = 0; text.size() < text_size; ++i) {
        const std::string n = std::to_string(i);
        text += "# monster " + n + "\n"
                "monster goblin_" + n + ":\n"
                "    name \"Goblin " + n + "\"\n"
                "    hp 0x" + std::to_string(10 + i % 80) + "\n"
                "    sprite \"monsters/goblin\" 32 48\n"
                "    state walk:\n"
                "        on_update:\n"
                "            if @dx == 0 and at_ledge():\n"
                "                reverse_direction()\n"
                "            elif player_distance() < 120:\n"
                "                @state = 2; @speed = (@speed + 3) % 7\n"
                "            for m in nearby(\"missile\", 64):\n"
                "                m.hit(self, [1, 2, " + n + "])\n"
                "    on_death: drop_item(\"GOLD_COIN\", 3 * (" + n + " / 4))\n";
    }
    return text;
}

// The same constructs in Lua.
std::string lua_text()
{
    std::string text;
    for (int i = 0; text.size() < text_size; ++i) {
        const std::string n = std::to_string(i);
        text += "-- monster " + n + "\n"
                "monster.goblin_" + n + " = {\n"
                "    name = \"Goblin " + n + "\",\n"
                "    hp = 0x" + std::to_string(10 + i % 80) + ",\n"
                "    sprite = {\"monsters/goblin\", 32, 48},\n"
                "    walk = {\n"
                "        on_update = function(self)\n"
                "            if self.dx == 0 and at_ledge() then\n"
                "                reverse_direction()\n"
                "            elseif player_distance() < 120 then\n"
                "                self.state = 2; self.speed = (self.speed + 3) % 7\n"
                "            end\n"
                "            for _, m in ipairs(nearby(\"missile\", 64)) do\n"
                "                m:hit(self, {1, 2, " + n + "})\n"
                "            end\n"
                "        end,\n"
                "    },\n"
                "    on_death = function() drop_item(\"GOLD_COIN\", 3 * (" + n + " // 4)) end,\n"
                "}\n";
    }
    return text;
}

// With `reuse_vector` the token vector keeps its memory from one pass to the
// next, as when one vector serves many files; otherwise every pass starts
// with a new vector and pays the first touch of its pages.
void lex_definitions(benchmark::State& state, bool reuse_vector)
{
    const std::string text = definition_text();
    std::vector<ostrel::tessary::token> tokens;
    std::size_t tokens_per_pass = 0;
    for (auto _ : state) {
        if (reuse_vector)
            tokens.clear();
        else
            std::vector<ostrel::tessary::token>().swap(tokens);
        ostrel::tessary::lex(text, tokens, "monsters/goblin.txt");
        tokens_per_pass = tokens.size();
        benchmark::DoNotOptimize(tokens.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(state.iterations() * tokens_per_pass),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(lex_definitions, reused_vector, true)->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lex_definitions, new_vector, false)->Unit(benchmark::kMillisecond);

// One run of "luac5.4 -p" over the file, started without a shell; false when
// it cannot be run or rejects the file.
bool run_luac(const std::string& path)
{
    std::string program = "luac5.4", flag = "-p", file = path;
    char* argv[] = {program.data(), flag.data(), file.data(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "luac5.4", nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void lua_parse_same_size(benchmark::State& state)
{
    const std::string text = lua_text();
    char path[] = "/tmp/lexer_bench_XXXXXX.lua";
    const int fd = mkstemps(path, 4);
    if (fd < 0) {
        state.SkipWithError("cannot create a temporary file");
        return;
    }
    close(fd);
    std::ofstream(path, std::ios::binary) << text;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = run_luac(path);
        const auto stop = std::chrono::steady_clock::now();
        if (!ok) {
            state.SkipWithError("luac5.4 -p failed (is Debian's lua5.4 installed?)");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    std::remove(path);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(lua_parse_same_size)->UseManualTime()->Unit(benchmark::kMillisecond);

}
