#include "ostrel/tessary/base/replace_file_contents.hpp"

#include <fstream>

#include <unistd.h>

#include <boost/filesystem/operations.hpp>

namespace ostrel::tessary {

namespace fs = boost::filesystem;

namespace {

bool write_new_file(const fs::path& path, const std::string& contents)
{
    std::ofstream out(path.string(), std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    return !out.fail();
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
    if (!replaced)
        fs::remove(temporary, error);
    return replaced;
}

}
