#include "ostrel/util/filesystem/res_archive.hpp"

#include <algorithm>
#include <cerrno>

#include <boost/iostreams/stream.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ostrel/util/assert.hpp"
#include "ostrel/util/exception.hpp"
#include "ostrel/util/log.hpp"

namespace ostrel {
namespace filesystem {

namespace {

// Reads `length` bytes at `position` of the file into `bytes`; false when the
// file ends before them or cannot be read.
bool read_at(int file, std::uint64_t position, char* bytes, std::uint64_t length)
{
    std::uint64_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(file, bytes + done, length - done, static_cast<off_t>(position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::uint64_t(n);
    }
    return true;
}

// The `length` bytes of a file from `position` on, read piece by piece as a
// stream asks for them, so that a directory is read only as far as it goes.
class file_region_source {
public:
    typedef char char_type;
    typedef boost::iostreams::source_tag category;

    file_region_source(int file, std::uint64_t position, std::uint64_t length)
        : file(file), position(position), remaining(length)
    {
    }

    std::streamsize read(char* s, std::streamsize n)
    {
        const std::uint64_t length = std::min<std::uint64_t>(remaining, std::uint64_t(n));
        if (length == 0 || !read_at(file, position, s, length))
            return -1;
        position += length;
        remaining -= length;
        return std::streamsize(length);
    }

private:
    int file;
    std::uint64_t position;
    std::uint64_t remaining;
};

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
    // Without O_NONBLOCK a FIFO would wait for a writer for ever.
    file.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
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
    char trailer[8];
    if (file_size < trailer_size || !read_at(file.get(), file_size - trailer_size, trailer, trailer_size))
        return false;
    const std::optional<std::uint64_t> position = entries.read_trailer(trailer, file_size, form);
    if (!position)
        return false;
    const std::uint64_t length = file_size - trailer_size - *position;
    boost::iostreams::stream<file_region_source> directory(file_region_source(file.get(), *position, length));
    return entries.load_entries(directory, length);
}

void res_archive::close()
{
    file.close();
    file_size = 0;
    entries.clear();
    held.reset();
}

void res_archive::read(std::string const& name, std::string& out, std::uint64_t max_size)
{
    OSTREL_ASSERT(this->is_open());
    try {
        const res_directory::located_entry e = entries.locate(name, file_size);
        // Refused before its stored bytes are read.
        check_file_size(name, e.entry.size, max_size);
        std::unique_ptr<char[]> large;
        const char* stored = held_file();
        if (stored) {
            stored += e.position;
        } else {
            char* buffer = stored_buffer(e.entry.stored_size, large);
            // The file may have shrunk since it was opened.
            if (!read_at(file.get(), e.position, buffer, e.entry.stored_size))
                throw_entry_beyond_end();
            stored = buffer;
        }
        decode_entry(decoder, name, e.entry, stored, out, max_size);
    } catch (error& failure) {
        name_file(failure, name);
        throw;
    }
}

const char* res_archive::held_file()
{
    if (!held && file_size <= max_held_size) {
        std::unique_ptr<char[]> bytes(new char[file_size]);
        // A file that has shrunk is not held; its entries are read one by
        // one, and those beyond its end fail.
        if (read_at(file.get(), 0, bytes.get(), file_size))
            held = std::move(bytes);
    }
    return held.get();
}

char* res_archive::stored_buffer(std::uint64_t size, std::unique_ptr<char[]>& large)
{
    if (size > kept_stored_size) {
        large.reset(new char[size]);
        return large.get();
    }
    if (!stored)
        stored.reset(new char[kept_stored_size]);
    return stored.get();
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
