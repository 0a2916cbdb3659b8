/*
 * Reads a packed archive held in a caller's block of memory. Opening loads the directory through
 * the block's trailer with res_directory. Each read locates the entry and decodes its bytes
 * straight from the block with the kept LZMA decoder. A failed open leaves block null, which is
 * what is_open tests.
 */
#include "ostrel/util/filesystem/memory_res_archive.hpp"

#include "ostrel/util/assert.hpp"
#include "ostrel/util/exception.hpp"
#include "ostrel/util/log.hpp"

namespace ostrel {
namespace filesystem {

memory_res_archive::memory_res_archive(char const* data, int size)
{
    open(data, size);
}

memory_res_archive::~memory_res_archive()
{
    close();
}

void memory_res_archive::open(char const* data, int size)
{
    close();
    // The int size is checked to be non-negative before it widens to uint64, since a negative
    // value would wrap to a huge size.
    if (data == nullptr || size < 0 || !entries.load(data, std::uint64_t(size), res_directory::memory_trailer)) {
        log(error_level, "memory_res_archive: Damaged archive");
        return;
    }
    block = data;
    block_size = std::uint64_t(size);
}

void memory_res_archive::close()
{
    block = nullptr;
    block_size = 0;
    entries.clear();
}

void memory_res_archive::read(std::string const& name, std::string& out, std::uint64_t max_size)
{
    OSTREL_ASSERT(this->is_open());
    try {
        const res_directory::located_entry e = entries.locate(name, block_size);
        decode_entry(decoder, name, e.entry, block + e.position, out, max_size);
    } catch (error& failure) {
        name_file(failure, name);
        throw;
    }
}

bool memory_res_archive::exists(std::string const& name) const
{
    OSTREL_ASSERT(this->is_open());
    return entries.contains(name);
}

std::vector<std::string> memory_res_archive::list_files(std::string const& prefix) const
{
    return entries.list(prefix);
}

}
}
