#include "ostrel/tessary/game/savegame_file.hpp"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>

#include "ostrel/tessary/base/log_error.hpp"

namespace ostrel::tessary {

namespace fs = boost::filesystem;

namespace {

const int length_bytes = 4;

std::string length_prefix(std::uint32_t n)
{
    std::string bytes;
    for (int i = 0; i < length_bytes; ++i)
        bytes += static_cast<char>((n >> (8 * i)) & 0xFF);
    return bytes;
}

bool write_all(int fd, const std::string& bytes)
{
    for (std::string::size_type done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::string::size_type>(n);
    }
    return true;
}

// Writes the file and makes sure it is on the disk, closing it in every
// case; what close reports counts too.
bool write_synced(int fd, const std::string& stream)
{
    const bool written = write_all(fd, length_prefix(static_cast<std::uint32_t>(stream.size())))
        && write_all(fd, stream) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

// The renames only last once the folder's own entry is on the disk.
void sync_folder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}

void write_savegame_file(const std::string& path, const std::string& stream)
{
    const fs::path file(path);
    const fs::path backup(path + ".bak");
    const fs::path temporary(path + ".tmp");
    boost::system::error_code error;

    // What the reader would refuse is not written.
    if (stream.size() > max_savegame_stream_bytes) {
        log_error("Error writing savegame file");
        return;
    }
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        log_error("Unable to open savegame file for writing");
        return;
    }
    if (!write_synced(fd, stream)) {
        log_error("Error writing savegame file");
        fs::remove(temporary, error);
        return;
    }

    // The old file becomes the backup by a second name, never by leaving
    // its own, and one rename puts the new file in its place: whenever the
    // program stops, a whole saved game stands under the name.
    if (fs::exists(file, error)) {
        fs::remove(backup, error);
        if (!error) {
            fs::create_hard_link(file, backup, error);
            // A file system without links gets a copy.
            if (error)
                fs::copy_file(file, backup, fs::copy_options::overwrite_existing, error);
        }
        if (error)
            log_error("Error backing up savegame file: %s", error.message());
    }
    fs::rename(temporary, file, error);
    if (error) {
        log_error("Error writing savegame file");
        fs::remove(temporary, error);
    }
    sync_folder(file.parent_path());
}

std::string read_savegame_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("Unable to open savegame file for reading");
    const std::runtime_error read_error("Error reading savegame file");
    char prefix[length_bytes];
    if (!in.read(prefix, length_bytes))
        throw read_error;
    std::uint32_t n = 0;
    for (int i = length_bytes - 1; i >= 0; --i)
        n = (n << 8) | static_cast<unsigned char>(prefix[i]);
    // A length beyond what the writer writes, or beyond the file, is damage,
    // found before anything is allocated for it.
    if (n > max_savegame_stream_bytes)
        throw read_error;
    const std::streamoff here = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (here < 0 || size < 0 || size - here < static_cast<std::streamoff>(n))
        throw read_error;
    in.seekg(here);
    std::string stream(n, '\0');
    if (!in.read(&stream[0], static_cast<std::streamsize>(n)))
        throw read_error;
    return stream;
}

}
