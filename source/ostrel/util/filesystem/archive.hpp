#ifndef OSTREL_UTIL_FILESYSTEM_ARCHIVE_HPP
#define OSTREL_UTIL_FILESYSTEM_ARCHIVE_HPP

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace ostrel {
namespace filesystem {

// A store of files named by relative paths with "/" separators.
// read replaces `out` by the whole file or throws ostrel::file_not_found when
// the store has no such name; any other exception means the file is there but
// cannot be read (a data_error names the file). list_files gives the names
// that begin with the byte prefix, in ascending byte order, each once.
class archive {
public:
    static constexpr std::uint64_t any_size = std::numeric_limits<std::uint64_t>::max();
    // Far more than any text file of a world holds, and little enough to be
    // read and tokenized in memory: a small entry that decodes to gigabytes
    // is refused before it is decoded.
    static constexpr std::uint64_t max_text_size = 16 << 20;

    archive() = default;
    archive(const archive&) = delete;
    archive& operator=(const archive&) = delete;
    virtual ~archive();

    // A file of more than `max_size` bytes raises data_error ("file too
    // large") once that many bytes are known, before the rest is read or
    // decoded.
    virtual void read(std::string const& name, std::string& out, std::uint64_t max_size) = 0;
    void read(std::string const& name, std::string& out) { read(name, out, any_size); }
    // Stores are read-only unless they say otherwise: the refusal is logged.
    virtual void write(std::string const& name, std::string const& data);
    virtual bool exists(std::string const& name) const = 0;
    virtual std::vector<std::string> list_files(std::string const& prefix) const = 0;

    std::string read(std::string const& name);
    // The file as UTF-8 text with LF line ends (see as_utf8), of at most
    // max_text_size bytes. Text that cannot be converted raises data_error
    // naming the file.
    void read_text(std::string const& name, std::string& out);
    std::string read_text(std::string const& name);
};

// Raises the data_error of a file of more than `max_size` bytes.
void check_file_size(std::string const& name, std::uint64_t size, std::uint64_t max_size);

}
}

#endif
