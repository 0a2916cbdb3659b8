/*
 * Reads a regular file whole through a raw descriptor. Failures are sorted into missing or
 * unreadable by errno and by the file's type.
 */
#include "ostrel/tessary/base/read_file_contents.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ostrel/util/filesystem/file_descriptor.hpp"

namespace ostrel::tessary {

file_reading read_file_contents(const std::string& path, std::string& contents)
{
    // Not blocking, so that a named pipe cannot stall the opening.
    const ostrel::filesystem::file_descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.is_open())
        return errno == ENOENT ? file_reading::missing : file_reading::unreadable;
    struct stat status {};
    // The type is checked on the opened descriptor, so a folder or a pipe is refused even if the
    // path changes after the opening.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return file_reading::unreadable;
    contents.clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0)
            return file_reading::done;
        // An interrupted read is tried again, and a read of zero bytes marks the end.
        if (n < 0 && errno != EINTR)
            return file_reading::unreadable;
        if (n > 0)
            contents.append(buffer, static_cast<std::size_t>(n));
    }
}

}
