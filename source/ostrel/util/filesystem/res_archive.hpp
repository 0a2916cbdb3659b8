#ifndef OSTREL_UTIL_FILESYSTEM_RES_ARCHIVE_HPP
#define OSTREL_UTIL_FILESYSTEM_RES_ARCHIVE_HPP

#include <cstdint>

#include "ostrel/util/filesystem/archive.hpp"
#include "ostrel/util/filesystem/file_descriptor.hpp"
#include "ostrel/util/filesystem/res_directory.hpp"

namespace ostrel {
namespace filesystem {

// A packed resource archive file: the entries one after the other, each an
// LZMA-Alone stream, then the directory, then an 8-byte trailer holding the
// directory's offset (int32, relative to base_offset) and base_offset (uint32,
// where the archive begins in the file, so that it can be appended to another
// file). The directory is read once at open; the file stays open, and each
// read fetches the entry's stored bytes with one positioned read, so a file
// that shrinks or changes meanwhile gives data_error, never a signal.
class res_archive : public archive {
public:
    typedef res_directory::index_entry index_entry;

    // A file that cannot be opened, or whose trailer or directory is damaged,
    // is logged and leaves the archive closed: test is_open().
    explicit res_archive(std::string const& path);
    ~res_archive() override;

    void open(std::string const& path);
    bool is_open() const { return file.is_open(); }
    void close();

    using archive::read;
    void read(std::string const& name, std::string& out) override;
    bool exists(std::string const& name) const override;
    std::vector<std::string> list_files(std::string const& prefix) const override;

private:
    bool load_directory();

    res_directory entries;
    file_descriptor file;
    // Its size when it was opened, which the directory was checked against.
    std::uint64_t file_size = 0;
};

}
}

#endif
