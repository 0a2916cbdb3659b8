#ifndef OSTREL_UTIL_FILESYSTEM_RES_DIRECTORY_HPP
#define OSTREL_UTIL_FILESYSTEM_RES_DIRECTORY_HPP

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ostrel {
namespace filesystem {

// The directory of a packed resource archive held in memory (a mapped file
// or a caller's block), shared by the two archive readers: a count (int32),
// then per entry the name (uint32 length and bytes) and offset, stored_size
// and size (uint32 each). Every size read from the archive is checked against
// the bytes the archive really has before it is used, so a damaged or hostile
// archive can make the reader neither loop nor allocate beyond its length.
class res_directory {
public:
    struct index_entry {
        std::uint32_t offset = 0;
        std::uint32_t stored_size = 0;
        std::uint32_t size = 0;
    };

    // The two forms of the trailer at the very end of an archive. A file's
    // holds directory_offset (int32, relative to base_offset) and base_offset
    // (uint32, where the archive begins in the file). A memory block's holds
    // only the directory's position from the start of the block, and every
    // position in it is absolute.
    enum trailer_form { file_trailer, memory_trailer };

    // Reads the trailer of the `size` bytes at `block` and the directory it
    // points at. A later entry of the same name replaces an earlier one; a
    // count of 0 or less is an empty directory. When the trailer or the
    // directory does not fit in the block, the result is false and the
    // directory is left empty.
    bool load(char const* block, std::uint64_t size, trailer_form form);
    void clear();

    bool contains(std::string const& name) const { return entries.count(name) != 0; }
    // The names that begin with the bytes of `prefix`, in ascending order.
    std::vector<std::string> list(std::string const& prefix) const;

    // Decodes the named entry of the archive's `size` bytes at `block` into
    // `out`. Its stream starts at base_offset + offset (an unsigned 32-bit
    // sum). Throws file_not_found for an unknown name and data_error for an
    // entry that the archive cannot hold or that does not decode.
    void read(char const* block, std::uint64_t size, std::string const& name, std::string& out) const;

private:
    bool load_entries(char const* block, std::uint64_t position, std::uint64_t end);

    std::map<std::string, index_entry> entries;
    std::uint32_t base_offset = 0;
};

}
}

#endif
