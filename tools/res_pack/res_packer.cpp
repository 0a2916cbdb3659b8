/*
 * Builds a res archive in one pass. Each file is LZMA-compressed and appended, while its directory
 * entry (name, offset, stored size, original size) goes into a separate stream. Once all the data
 * is in, the directory and then the trailer are appended. Offsets count from the archive's first
 * byte.
 */
#include "res_pack/res_packer.hpp"

#include <limits>
#include <sstream>
#include <stdexcept>

#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/filesystem/archive.hpp"
#include "ostrel/util/lzma.hpp"

namespace ostrel {
namespace tools {

namespace {

// Every count, size and offset passes through this, so any value above limit throws length_error.
std::uint32_t checked_u32(std::uint64_t v, std::uint64_t limit = std::numeric_limits<std::uint32_t>::max())
{
    if (v > limit)
        throw std::length_error("res archive too large");
    return static_cast<std::uint32_t>(v);
}

}

std::string pack_res_archive(const std::vector<res_file>& files, std::uint32_t base_offset)
{
    std::string archive;
    std::ostringstream directory;
    // The file count is saved as an int, so it is capped at INT_MAX.
    save(directory, static_cast<int>(checked_u32(files.size(), std::numeric_limits<int>::max())));
    for (const res_file& file : files) {
        std::string stored = lzma_compress(file.data);
        save(directory, file.name);
        save(directory, checked_u32(archive.size()));
        save(directory, checked_u32(stored.size()));
        save(directory, checked_u32(file.data.size()));
        archive += stored;
    }
    // The directory's offset is a signed 32-bit field.
    int directory_offset = static_cast<int>(checked_u32(archive.size(), std::numeric_limits<int>::max()));
    archive += directory.str();
    std::ostringstream trailer;
    save(trailer, directory_offset);
    save(trailer, base_offset);
    return archive + trailer.str();
}

std::vector<res_file> files_of(filesystem::archive& source)
{
    std::vector<res_file> files;
    for (const std::string& name : source.list_files(""))
        files.push_back({name, source.read(name)});
    return files;
}

std::string pack_memory_res_archive(const std::vector<res_file>& files)
{
    // With base_offset 0 the file form is the memory form plus 4 bytes.
    std::string block = pack_res_archive(files);
    // Drops the trailer's last field, base_offset.
    block.resize(block.size() - 4);
    return block;
}

}
}
