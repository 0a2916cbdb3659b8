#ifndef OSTREL_UTIL_FILESYSTEM_RES_ARCHIVE_HPP
#define OSTREL_UTIL_FILESYSTEM_RES_ARCHIVE_HPP

#include <cstdint>
#include <memory>

#include "ostrel/util/filesystem/archive.hpp"
#include "ostrel/util/filesystem/file_descriptor.hpp"
#include "ostrel/util/filesystem/res_directory.hpp"
#include "ostrel/util/lzma.hpp"

namespace ostrel {
namespace filesystem {

// A packed resource archive file: the entries one after the other, each an
// LZMA-Alone stream, then the directory, then an 8-byte trailer holding the
// directory's offset (int32, relative to base_offset) and base_offset (uint32,
// where the archive begins in the file, so that it can be appended to another
// file). Opening reads the trailer and the directory, never the rest of the
// file; the file stays open. A small file is read whole at the first read
// and kept, so that reads then cost no system call and a later change of the
// file goes unseen; in a larger one each read fetches the entry's stored
// bytes with one positioned read, so that a file that shrinks or changes
// meanwhile gives data_error, never a signal.
class res_archive : public archive {
public:
    typedef res_directory::index_entry index_entry;

    // A file that cannot be opened or is not a regular file (a FIFO is opened
    // without waiting for a writer), or whose trailer or directory is
    // damaged, is logged and leaves the archive closed: test is_open().
    explicit res_archive(std::string const& path);
    ~res_archive() override;

    void open(std::string const& path);
    bool is_open() const { return file.is_open(); }
    void close();

    using archive::read;
    void read(std::string const& name, std::string& out, std::uint64_t max_size) override;
    bool exists(std::string const& name) const override;
    std::vector<std::string> list_files(std::string const& prefix) const override;

private:
    bool load_directory();
    // The whole file, read now unless it was before; null for a file too
    // large to be held or one that has shrunk since it was opened.
    const char* held_file();
    // Room for `size` stored bytes: the kept buffer, or a new one in
    // `large` for an entry larger than it.
    char* stored_buffer(std::uint64_t size, std::unique_ptr<char[]>& large);

    static constexpr std::uint64_t max_held_size = 16 << 20;
    // Most entries are stored in fewer bytes than this.
    static constexpr std::uint64_t kept_stored_size = 64 << 10;

    res_directory entries;
    file_descriptor file;
    // Its size when it was opened, which the directory was checked against.
    std::uint64_t file_size = 0;
    std::unique_ptr<char[]> held;
    // Kept from read to read: room for the stored bytes of an entry of a file
    // that is not held (never zero-filled: the read overwrites them) and the
    // decoder.
    std::unique_ptr<char[]> stored;
    lzma_decoder decoder;
};

}
}

#endif
