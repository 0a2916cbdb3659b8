#ifndef OSTREL_UTIL_FILESYSTEM_PATH_CONVERSION_HPP
#define OSTREL_UTIL_FILESYSTEM_PATH_CONVERSION_HPP

#include <string>

#include <boost/filesystem/path.hpp>

namespace ostrel {
namespace filesystem {

boost::filesystem::path as_path(std::string const& s);
// as_path(s), after creating every missing folder of its parent, so that a
// file can be created there.
boost::filesystem::path as_valid_path(std::string const& s);
std::string path_as_string(boost::filesystem::path const& p);

}
}

#endif
