#ifndef LANTRIX_BENCH_OSTREL_TESSARY_SCRIPTING_LUAC_PEER_HPP
#define LANTRIX_BENCH_OSTREL_TESSARY_SCRIPTING_LUAC_PEER_HPP

// Lua 5.4's own parser ("luac5.4 -p") as the peer of the lexer and the
// compiler benchmarks, and the peak memory of a piece of work.

#include <spawn.h>
#include <stdlib.h>
#include <unistd.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

extern char** environ;

namespace lantrix_bench {

// One run of "luac5.4 -p" over the file, started without a shell; false when
// it cannot be run or rejects the file.
inline bool run_luac(const std::string& path)
{
    std::string program = "luac5.4", flag = "-p", file = path;
    char* argv[] = {program.data(), flag.data(), file.data(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "luac5.4", nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Times "luac5.4 -p" on the Lua text, written to a temporary file. (Its
// peak memory would need a process of its own: a child's peak starts from
// the size of the benchmark that starts it.)
inline void run_luac_benchmark(benchmark::State& state, const std::string& lua_text)
{
    char path[] = "/tmp/luac_peer_XXXXXX.lua";
    const int fd = mkstemps(path, 4);
    if (fd < 0) {
        state.SkipWithError("cannot create a temporary file");
        return;
    }
    close(fd);
    std::ofstream(path, std::ios::binary) << lua_text;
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
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lua_text.size()));
}

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"), or -1.
inline long status_kb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

// How far the resident memory's peak rises while `work` runs, in MB. The
// work runs once in a child process, whose peak starts at its resident size
// (reset through /proc/self/clear_refs), so that memory the benchmark holds
// or has freed does not blur it. -1 when it cannot be measured.
inline double peak_growth_mb(const std::function<void()>& work)
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = status_kb("VmHWM");
        work();
        const long growth_kb = before < 0 ? -1 : status_kb("VmHWM") - before;
        const bool written = write(pipe_fds[1], &growth_kb, sizeof growth_kb) == sizeof growth_kb;
        _exit(written ? 0 : 1);
    }
    close(pipe_fds[1]);
    long growth_kb = -1;
    if (pid < 0 || read(pipe_fds[0], &growth_kb, sizeof growth_kb) != sizeof growth_kb)
        growth_kb = -1;
    close(pipe_fds[0]);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    return growth_kb < 0 ? -1 : double(growth_kb) / 1024;
}

}

#endif
