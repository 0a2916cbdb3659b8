#ifndef OSTREL_UTIL_FILESYSTEM_RES_ARCHIVE_HPP
#define OSTREL_UTIL_FILESYSTEM_RES_ARCHIVE_HPP

#include <boost/iostreams/device/mapped_file.hpp>

#include "ostrel/util/filesystem/archive.hpp"
#include "ostrel/util/filesystem/res_directory.hpp"

namespace ostrel {
namespace filesystem {

// A packed resource archive file: the entries one after the other, each an
// LZMA-Alone stream, then the directory, then an 8-byte trailer holding the
// directory's offset (int32, relative to base_offset) and base_offset (uint32,
// where the archive begins in the file, so that it can be appended to another
// file). The directory is read once at open. The file stays mapped into
// memory while the archive is open, so a read costs no system call, only the
// decoding; the file must not change meanwhile.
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
    res_directory entries;
    boost::iostreams::mapped_file_source file;
};

}
}

#endif
