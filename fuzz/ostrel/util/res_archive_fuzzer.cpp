// Opens arbitrary bytes as a packed resource archive, in memory and as a file,
// and reads every entry its directory names.

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <string>

#include "ostrel/util/exception.hpp"
#include "ostrel/util/filesystem/memory_res_archive.hpp"
#include "ostrel/util/filesystem/res_archive.hpp"

namespace {

std::string archive_path;

void read_all(ostrel::filesystem::archive& archive)
{
    for (const std::string& name : archive.list_files("")) {
        try {
            archive.read(name);
        } catch (const ostrel::data_error&) {
        }
    }
    // The archive may hold that very name, and its entry may be damaged.
    try {
        archive.read("no such name");
    } catch (const ostrel::error&) {
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    archive_path = "/tmp/res_archive_fuzzer_" + std::to_string(getpid());
    std::atexit([] { std::remove(archive_path.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    ostrel::filesystem::memory_res_archive memory(bytes.data(), static_cast<int>(bytes.size()));
    if (memory.is_open())
        read_all(memory);

    std::ofstream(archive_path, std::ios::binary | std::ios::trunc) << bytes;
    ostrel::filesystem::res_archive file(archive_path);
    if (file.is_open())
        read_all(file);
    return 0;
}
