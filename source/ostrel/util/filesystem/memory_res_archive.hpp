#ifndef OSTREL_UTIL_FILESYSTEM_MEMORY_RES_ARCHIVE_HPP
#define OSTREL_UTIL_FILESYSTEM_MEMORY_RES_ARCHIVE_HPP

#include "ostrel/util/filesystem/archive.hpp"
#include "ostrel/util/filesystem/res_directory.hpp"
#include "ostrel/util/lzma.hpp"

namespace ostrel {
namespace filesystem {

// A packed resource archive in a block of memory: the entries and directory
// of a res archive file, positions absolute from the start of the block, and
// a 4-byte trailer holding the directory's position (int32). A res archive
// file whose base_offset is 0 becomes such a block when its last 4 bytes are
// dropped. The block is not copied: it must outlive the archive, unchanged.
class memory_res_archive : public archive {
public:
    typedef res_directory::index_entry index_entry;

    // A block shorter than its trailer, or whose directory is damaged, is
    // logged and leaves the archive closed: test is_open().
    memory_res_archive(char const* data, int size);
    ~memory_res_archive() override;

    void open(char const* data, int size);
    bool is_open() const { return block != nullptr; }
    void close();

    using archive::read;
    void read(std::string const& name, std::string& out, std::uint64_t max_size) override;
    bool exists(std::string const& name) const override;
    std::vector<std::string> list_files(std::string const& prefix) const override;

private:
    res_directory entries;
    lzma_decoder decoder;
    char const* block = nullptr;
    std::uint64_t block_size = 0;
};

}
}

#endif
