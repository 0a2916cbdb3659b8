#include "ostrel/tessary/base/replace_file_contents.hpp"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>

#include "ostrel/util/filesystem/file_descriptor.hpp"

namespace ostrel::tessary {

namespace fs = boost::filesystem;
using ostrel::filesystem::file_descriptor;

namespace {

// The contents are on the disk when this returns true, so that a power loss
// after the rename finds the new file whole rather than empty.
bool write_new_file(const fs::path& path, const std::string& contents)
{
    file_descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.is_open())
        return false;
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t n = ::write(file.get(), contents.data() + done, contents.size() - done);
        if (n > 0)
            done += std::size_t(n);
        else if (n == 0 || errno != EINTR)
            return false;
    }
    return ::fsync(file.get()) == 0 && file.close();
}

// Makes the rename itself survive a power loss. Some file systems cannot
// sync a folder; the file is in place all the same.
void sync_folder(const fs::path& folder)
{
    const char* const name = folder.empty() ? "." : folder.c_str();
    const file_descriptor handle(::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.is_open())
        ::fsync(handle.get());
}

}

bool replace_file_contents(const std::string& path, const std::string& contents)
{
    boost::system::error_code error;
    fs::path target(path);
    // Through a symbolic link the file it names is replaced, not the link.
    if (fs::is_symlink(target, error)) {
        target = fs::canonical(target, error);
        if (error)
            return false;
    }
    const fs::file_status old_status = fs::status(target, error);
    const bool exists = fs::exists(old_status);
    // Renaming would get past a write-protected file; opening it would not.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return false;

    const fs::path temporary =
        target.parent_path() / fs::unique_path("." + target.filename().string() + ".%%%%%%%%.tmp");
    bool replaced = write_new_file(temporary, contents);
    if (replaced && exists)
        fs::permissions(temporary, old_status.permissions(), error);
    if (replaced) {
        fs::rename(temporary, target, error);
        replaced = !error;
    }
    if (replaced)
        sync_folder(target.parent_path());
    if (!replaced)
        fs::remove(temporary, error);
    return replaced;
}

}
