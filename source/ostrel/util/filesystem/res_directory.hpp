#ifndef OSTREL_UTIL_FILESYSTEM_RES_DIRECTORY_HPP
#define OSTREL_UTIL_FILESYSTEM_RES_DIRECTORY_HPP

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace ostrel {
namespace filesystem {

// The directory of a packed resource archive, shared by its file and memory
// readers: a count (int32), then per entry the name (uint32 length and bytes)
// and offset, stored_size and size (uint32 each). Every size read from the
// archive is checked against the bytes the archive really has before it is
// used, so a damaged or hostile archive cannot make the reader loop or
// allocate beyond its own length.
class res_directory {
public:
    struct index_entry {
        std::uint32_t offset = 0;
        std::uint32_t stored_size = 0;
        std::uint32_t size = 0;
    };

    // Reads the directory that starts at `position` in `in` and cannot reach
    // beyond `end`. A later entry of the same name replaces an earlier one; a
    // count of 0 or less is an empty directory. When the directory does not
    // fit, the result is false and the directory is left empty.
    bool load(std::istream& in, std::uint64_t position, std::uint64_t end);
    void clear() { entries.clear(); }

    bool contains(std::string const& name) const { return entries.count(name) != 0; }
    // The names that begin with the bytes of `prefix`, in ascending order.
    std::vector<std::string> list(std::string const& prefix) const;

    // Decodes the named entry into `out`. Its stream starts at `base` +
    // offset (an unsigned 32-bit sum) in `in`, whose length is `length`.
    // Throws file_not_found for an unknown name and data_error for an entry
    // that the archive cannot hold or that does not decode.
    void read(std::istream& in, std::uint32_t base, std::uint64_t length,
              std::string const& name, std::string& out) const;

private:
    std::map<std::string, index_entry> entries;
};

}
}

#endif
