#include <cstring>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "ostrel/util/utf8.hpp"

namespace {

// A few MB of definition-file-like text: ASCII lines with some accented
// letters and CR LF line ends.
const std::string& mixed_text()
{
    static const std::string text = [] {
        std::mt19937 random(1);
        std::string t;
        const char* pieces[] = {"monster ", "\xC3\xA9t\xC3\xA9 ", "x = 12 + y\r\n", "  on hit\r\n",
                                "\"Caf\xC3\xA9\" ", "\xE2\x82\xAC ", "state idle\r\n"};
        while (t.size() < 4 * 1024 * 1024)
            t += pieces[random() % std::size(pieces)];
        return t;
    }();
    return text;
}

// The same size of ASCII lines of 20 to 80 bytes with CR LF line ends, as an
// editor on Windows saves plain definition files.
const std::string& ascii_text()
{
    static const std::string text = [] {
        std::mt19937 random(2);
        std::string t;
        while (t.size() < 4 * 1024 * 1024) {
            t += std::string(random() % 8 * 4, ' ');
            for (unsigned n = 20 + random() % 60; n > 0; --n)
                t += char('a' + random() % 26);
            t += "\r\n";
        }
        return t;
    }();
    return text;
}

void run_as_utf8(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ostrel::as_utf8(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void as_utf8_mixed_crlf(benchmark::State& state)
{
    run_as_utf8(state, mixed_text());
}
BENCHMARK(as_utf8_mixed_crlf);

void as_utf8_ascii_crlf(benchmark::State& state)
{
    run_as_utf8(state, ascii_text());
}
BENCHMARK(as_utf8_ascii_crlf);

// The ceiling: copying the same bytes.
void memcpy_same_bytes(benchmark::State& state)
{
    const std::string& text = mixed_text();
    std::string copy(text.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), text.data(), text.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(memcpy_same_bytes);

}
