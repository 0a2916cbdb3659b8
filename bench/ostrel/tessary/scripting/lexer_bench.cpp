// Lexing a few MB of definition text, side by side with Lua 5.4's own parser
// ("luac5.4 -p") on a Lua file of the same size, timed in the same run. The
// lexer's peak memory ("peak_MB") is reported beside what the tokens
// themselves take ("tokens_MB").

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "luac_peer.hpp"
#include "ostrel/tessary/scripting/lexer.hpp"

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

// The memory of the tokens: their vector's items and the texts too long to
// live inside a token.
double tokens_mb(const std::vector<ostrel::tessary::token>& tokens)
{
    const std::size_t inline_text = std::string().capacity();
    std::size_t bytes = tokens.size() * sizeof(ostrel::tessary::token);
    for (const ostrel::tessary::token& t : tokens)
        if (t.text.capacity() > inline_text)
            bytes += t.text.capacity() + 1;
    return double(bytes) / (1 << 20);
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
    if (!reuse_vector) {
        state.counters["tokens_MB"] = tokens_mb(tokens);
        std::vector<ostrel::tessary::token>().swap(tokens);
        state.counters["peak_MB"] = lantrix_bench::peak_growth_mb([&] {
            std::vector<ostrel::tessary::token> fresh;
            ostrel::tessary::lex(text, fresh, "monsters/goblin.txt");
            benchmark::DoNotOptimize(fresh.data());
        });
    }
}
BENCHMARK_CAPTURE(lex_definitions, reused_vector, true)->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lex_definitions, new_vector, false)->Unit(benchmark::kMillisecond);

void lua_parse_same_size(benchmark::State& state)
{
    lantrix_bench::run_luac_benchmark(state, lua_text());
}
BENCHMARK(lua_parse_same_size)->UseManualTime()->Unit(benchmark::kMillisecond);

}
