#include "ostrel/util/filesystem/res_archive.hpp"

#include <boost/filesystem/operations.hpp>

#include "ostrel/util/assert.hpp"
#include "ostrel/util/log.hpp"

namespace ostrel {
namespace filesystem {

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
    boost::system::error_code error;
    std::uintmax_t size = boost::filesystem::file_size(path, error);
    // An empty file cannot be mapped, and holds no archive either.
    if (!error && size > 0) {
        try {
            file.open(path);
        } catch (const std::exception&) {
        }
    }
    if (error || (size > 0 && !file.is_open())) {
        log(error_level, "res_archive: Unable to open file '%s'", path);
        return;
    }
    if (size == 0 || !entries.load(file.data(), file.size(), res_directory::file_trailer)) {
        log(error_level, "res_archive: Damaged archive file '%s'", path);
        close();
    }
}

void res_archive::close()
{
    if (file.is_open())
        file.close();
    entries.clear();
}

void res_archive::read(std::string const& name, std::string& out)
{
    OSTREL_ASSERT(this->is_open());
    entries.read(file.data(), file.size(), name, out);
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
