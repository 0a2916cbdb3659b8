#ifndef OSTREL_UTIL_FILESYSTEM_ARCHIVE_HPP
#define OSTREL_UTIL_FILESYSTEM_ARCHIVE_HPP

#include <string>
#include <vector>

namespace ostrel {
namespace filesystem {

// A store of files named by relative paths with "/" separators.
// read replaces `out` by the whole file or throws ostrel::file_not_found when
// the store has no such name; any other exception means the file is there but
// cannot be read. list_files gives the names that begin with the byte prefix,
// in ascending byte order, each once.
class archive {
public:
    archive() = default;
    archive(const archive&) = delete;
    archive& operator=(const archive&) = delete;
    virtual ~archive();

    virtual void read(std::string const& name, std::string& out) = 0;
    // Stores are read-only unless they say otherwise: the refusal is logged.
    virtual void write(std::string const& name, std::string const& data);
    virtual bool exists(std::string const& name) const = 0;
    virtual std::vector<std::string> list_files(std::string const& prefix) const = 0;

    std::string read(std::string const& name);
    // The file as UTF-8 text with LF line ends (see as_utf8).
    void read_text(std::string const& name, std::string& out);
    std::string read_text(std::string const& name);
};

}
}

#endif
