/*
 * Converts between the program's name strings and Boost.Filesystem paths. as_valid_path also
 * creates the missing parent folders, and create_directories throws Boost's filesystem_error when
 * it cannot create them.
 */
#include "ostrel/util/filesystem/path_conversion.hpp"

#include <boost/filesystem/operations.hpp>

namespace ostrel {
namespace filesystem {

boost::filesystem::path as_path(std::string const& s)
{
    return boost::filesystem::path(s);
}

boost::filesystem::path as_valid_path(std::string const& s)
{
    boost::filesystem::path p = as_path(s);
    if (p.has_parent_path())
        boost::filesystem::create_directories(p.parent_path());
    return p;
}

std::string path_as_string(boost::filesystem::path const& p)
{
    return p.string();
}

}
}
