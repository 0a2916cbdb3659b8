#ifndef OSTREL_UTIL_FILESYSTEM_RES_DIRECTORY_HPP
#define OSTREL_UTIL_FILESYSTEM_RES_DIRECTORY_HPP

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {
class lzma_decoder;
namespace filesystem {

// The directory of a packed resource archive (in a file or a caller's
// block), shared by the two archive readers: a count (int32),
// then per entry the name (uint32 length and bytes) and offset, stored_size
// and size (uint32 each). Every size read from the archive is checked against
// the bytes the archive really has before it is used, so a damaged or hostile
// archive can make the reader neither loop nor allocate beyond its length.
// The directory reaches from its position up to the trailer: bytes there
// that it does not account for mean that the file is no archive (a file of
// zeros, say, whose trailer would otherwise read as an empty directory).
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

    static std::uint64_t trailer_size(trailer_form form) { return form == file_trailer ? 8 : 4; }

    // Reads the trailer of the `size` bytes at `block` and the directory it
    // points at. A later entry of the same name replaces an earlier one; a
    // count of 0 or less is an empty directory. When the trailer or the
    // directory does not fit in the block, the result is false and the
    // directory is left empty.
    bool load(char const* block, std::uint64_t size, trailer_form form);
    // The same in two steps, for an archive that is not in memory: the
    // trailer (the last trailer_size(form) bytes of an archive of `size`
    // bytes) gives the directory's position, or nothing when it points
    // beyond the trailer; then the `length` bytes from there up to the
    // trailer are read from `in` as the directory, no further than its
    // entries go.
    std::optional<std::uint64_t> read_trailer(char const* trailer, std::uint64_t size, trailer_form form);
    bool load_entries(std::istream& in, std::uint64_t length);
    void clear();

    bool contains(std::string const& name) const { return find(name) != nullptr; }
    // The names that begin with the bytes of `prefix`, in ascending order.
    std::vector<std::string> list(std::string const& prefix) const;

    // An entry with the position of its stream in the archive.
    struct located_entry {
        std::uint64_t position;
        index_entry entry;
    };
    // The stream of the named entry of an archive of `size` bytes; it starts
    // at base_offset + offset (an unsigned 32-bit sum). Throws file_not_found
    // for an unknown name and data_error for a stream that the archive cannot
    // hold.
    located_entry locate(std::string const& name, std::uint64_t size) const;

private:
    // The entries by the hash of their names, in open addressing: a lookup
    // reads a slot or two and the name's bytes, all in two blocks, where a
    // map of nodes would chase a pointer per step.
    struct slot {
        std::size_t hash = 0;
        std::size_t name_at = 0;
        std::size_t name_length = 0;
        index_entry entry;
        bool used = false;
    };

    void forget_entries();
    // Room for `count` names with at least half the slots free.
    void reserve(std::size_t count);
    // A later entry of the same name replaces the earlier one.
    void insert(std::string_view name, index_entry entry);
    const index_entry* find(std::string_view name) const;
    // The slot that holds the name, or the free one where it belongs.
    std::size_t slot_of(std::string_view name, std::size_t hash) const;
    std::string_view name_of(const slot& s) const { return std::string_view(names).substr(s.name_at, s.name_length); }

    std::vector<slot> slots;
    // The bytes of every name, one after the other.
    std::string names;
    std::uint32_t base_offset = 0;
};

// The data_error of an entry whose stream the archive does not hold.
[[noreturn]] void throw_entry_beyond_end();

// Decodes the `stored` bytes of the named entry into `out`, refusing an
// entry of more than `max_size` bytes before it is decoded.
void decode_entry(lzma_decoder& decoder, std::string const& name, res_directory::index_entry const& entry,
                  char const* stored, std::string& out, std::uint64_t max_size);

}
}

#endif
