/*
 * Holds the per-user folder in a function-local string, built at its first use, even during static
 * initialisation.
 */
#include "ostrel/tessary/base/user_dir.hpp"

#include <boost/filesystem/path.hpp>

namespace ostrel::tessary {

namespace {

std::string& user_dir()
{
    static std::string dir;
    return dir;
}

}

const std::string& get_user_dir()
{
    return user_dir();
}

void set_user_dir(const std::string& dir)
{
    user_dir() = dir;
}

std::string get_user_file(const std::string& name)
{
    return (boost::filesystem::path(get_user_dir()) / name).string();
}

}
