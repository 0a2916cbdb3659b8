// Decoding throughput of archive entries: the same entries decoded through
// res_archive::read (directory lookup, the stored stream from the file, header
// checks, decode) and, side by side, straight from memory with liblzma's own
// LZMA-Alone decoder. The difference is the archive's per-entry overhead.

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <lzma.h>
#include <unistd.h>

#include "ostrel/util/filesystem/res_archive.hpp"
#include "ostrel/util/lzma.hpp"
#include "res_pack/res_packer.hpp"

namespace {

using ostrel::tools::res_file;

std::string text_bytes(std::size_t n, std::mt19937& random)
{
    const char* words[] = {"monster ", "state idle\n", "  on hit:\n", "    x = x + 12\n", "life 40 ",
                           "\"Welcome, traveller.\"\n", "tile forest 17\n", "if player_phase:\n"};
    std::string s;
    // Whole words are added until there are at least n bytes, then the text is cut to exactly n,
    // which may split the last word.
    while (s.size() < n)
        s += words[random() % std::size(words)];
    s.resize(n);
    return s;
}

// Map-like data: runs of a few cell values with some noise.
std::string binary_bytes(std::size_t n, std::mt19937& random)
{
    std::string s;
    while (s.size() < n) {
        // A run is 1 to 40 copies of one of eight cell values. After about one run in four comes a
        // single random byte.
        char cell = static_cast<char>(random() % 8);
        s.append(1 + random() % 40, cell);
        if (random() % 4 == 0)
            s += static_cast<char>(random());
    }
    s.resize(n);
    return s;
}

// Sound-like data: incompressible.
std::string noise_bytes(std::size_t n, std::mt19937& random)
{
    // Every byte is random, so compression gains nothing.
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(random());
    return s;
}

struct entry_set {
    std::vector<res_file> files;
    // The entries compressed one by one in the order of files, so stored[i] belongs to files[i].
    // through_liblzma aborts unless each decodes as an LZMA-Alone stream.
    std::vector<std::string> stored;
    std::string path;
    // The uncompressed bytes of all entries: what one iteration decodes.
    std::uint64_t total_size = 0;

    explicit entry_set(std::vector<res_file> f) : files(std::move(f))
    {
        for (const res_file& file : files) {
            stored.push_back(ostrel::lzma_compress(file.data));
            total_size += file.data.size();
        }
        // mkstemp replaces the X's in place, so name then holds the path of the created file.
        char name[] = "/tmp/res_archive_bench_XXXXXX";
        int fd = mkstemp(name);
        path = name;
        std::string archive = ostrel::tools::pack_res_archive(files);
        // The archive goes out in a single write. A failed open or a short write aborts the
        // benchmark.
        if (fd < 0 || write(fd, archive.data(), archive.size()) != static_cast<ssize_t>(archive.size()))
            std::abort();
        close(fd);
    }
    // The sets are function statics, so the file is removed at program exit.
    ~entry_set() { std::remove(path.c_str()); }
};

const entry_set& large_entries()
{
    static const entry_set set = [] {
        std::mt19937 random(1);
        // Elements of a braced list are evaluated left to right, so the entries always draw the
        // same random numbers. They come to 3.7 MB: 1.5 MB of text, 1.8 MB of map-like data and
        // 0.4 MB of noise.
        return entry_set({
            {"game.txt", text_bytes(1500000, random)},
            {"maps/world.tessary_map", binary_bytes(1200000, random)},
            {"tilesets/forest.tessary_tileset", binary_bytes(600000, random)},
            {"sounds/rain.ogg", noise_bytes(400000, random)},
        });
    }();
    return set;
}

const entry_set& small_entries()
{
    static const entry_set set = [] {
        std::mt19937 random(2);
        std::vector<res_file> files;
        for (int i = 0; i < 2000; ++i) {
            // Each size is 200 to 3,199 bytes. One entry in three, those with i divisible by 3, is
            // map-like, and the rest are text.
            std::size_t n = 200 + random() % 3000;
            files.push_back({"monsters/m" + std::to_string(i) + ".txt",
                             i % 3 == 0 ? binary_bytes(n, random) : text_bytes(n, random)});
        }
        return entry_set(std::move(files));
    }();
    return set;
}

void through_res_archive(benchmark::State& state, const entry_set& (*entries)())
{
    const entry_set& set = entries();
    // The archive is opened once, outside the timed loop. Each iteration looks up every entry by
    // name and decodes it into the same string.
    ostrel::filesystem::res_archive archive(set.path);
    std::string out;
    for (auto _ : state) {
        for (const res_file& file : set.files) {
            archive.read(file.name, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(set.total_size));
}

void through_liblzma(benchmark::State& state, const entry_set& (*entries)())
{
    const entry_set& set = entries();
    for (auto _ : state) {
        for (std::size_t i = 0; i < set.files.size(); ++i) {
            const std::string& in = set.stored[i];
            std::size_t size = set.files[i].data.size();
            // A new output buffer and a new decoder are set up for every entry, inside the timed
            // loop.
            std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[size + 1]);
            lzma_stream stream = LZMA_STREAM_INIT;
            // UINT64_MAX sets no memory limit on the decoder.
            if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK)
                std::abort();
            stream.next_in = reinterpret_cast<const std::uint8_t*>(in.data());
            stream.avail_in = in.size();
            stream.next_out = out.get();
            // The output space is exactly the entry's size, and the single LZMA_FINISH call must
            // reach the end of the stream, or the benchmark aborts.
            stream.avail_out = size;
            if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END)
                std::abort();
            lzma_end(&stream);
            benchmark::DoNotOptimize(out.get());
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(set.total_size));
}

// Each pair decodes the same entries, so results are compared between rows of the same name.
BENCHMARK_CAPTURE(through_res_archive, large_entries, &large_entries)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(through_liblzma, large_entries, &large_entries)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(through_res_archive, small_entries, &small_entries)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(through_liblzma, small_entries, &small_entries)->Unit(benchmark::kMillisecond);

}
