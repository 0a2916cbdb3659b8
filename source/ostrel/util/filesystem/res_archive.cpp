#include "ostrel/util/filesystem/res_archive.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ostrel/util/assert.hpp"
#include "ostrel/util/log.hpp"
#include "ostrel/util/lzma.hpp"

namespace ostrel {
namespace filesystem {

namespace {

// Reads `length` bytes at `position` of the file; false when the file ends
// before them or cannot be read.
bool read_at(int file, std::uint64_t position, std::string& bytes, std::uint64_t length)
{
    bytes.resize(length);
    std::uint64_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(file, &bytes[done], length - done, static_cast<off_t>(position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::uint64_t(n);
    }
    return true;
}

}

res_archive::res_archive(std::string const& path)
{
    open(path);
}

res_archive::~res_archive()
{
    close();
}

void res_archive::open(std::string const& path)
{
    close();
    file.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (file.is_open() && (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)))
        close();
    if (!file.is_open()) {
        log(error_level, "res_archive: Unable to open file '%s'", path);
        return;
    }
    file_size = std::uint64_t(status.st_size);
    if (!load_directory()) {
        log(error_level, "res_archive: Damaged archive file '%s'", path);
        close();
    }
}

bool res_archive::load_directory()
{
    const res_directory::trailer_form form = res_directory::file_trailer;
    const std::uint64_t trailer_size = res_directory::trailer_size(form);
    std::string trailer;
    if (file_size < trailer_size || !read_at(file.get(), file_size - trailer_size, trailer, trailer_size))
        return false;
    const std::optional<std::uint64_t> position = entries.read_trailer(trailer.data(), file_size, form);
    std::string directory;
    return position && read_at(file.get(), *position, directory, file_size - trailer_size - *position) &&
           entries.load_entries(directory.data(), directory.size());
}

void res_archive::close()
{
    file.close();
    file_size = 0;
    entries.clear();
}

void res_archive::read(std::string const& name, std::string& out)
{
    OSTREL_ASSERT(this->is_open());
    const res_directory::located_entry e = entries.locate(name, file_size);
    std::string stored;
    // The file may have shrunk since it was opened.
    if (!read_at(file.get(), e.position, stored, e.entry.stored_size))
        throw_entry_beyond_end();
    lzma_decompress(stored.data(), stored.size(), out, e.entry.size);
}

bool res_archive::exists(std::string const& name) const
{
    return is_open() && entries.contains(name);
}

std::vector<std::string> res_archive::list_files(std::string const& prefix) const
{
    return entries.list(prefix);
}

}
}
