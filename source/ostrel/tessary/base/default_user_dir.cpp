/*
 * Chooses the per-user folder in two steps: first the working folder, then the XDG data folder
 * once that folder exists.
 */
#include "ostrel/tessary/base/default_user_dir.hpp"

#include <cstdlib>

#include <boost/filesystem/operations.hpp>

#include "ostrel/tessary/base/project_constants.hpp"
#include "ostrel/tessary/base/user_dir.hpp"

namespace ostrel::tessary {

namespace fs = boost::filesystem;

namespace {

// Relative values are ignored, as the XDG base-directory rules ask.
bool is_usable(const char* variable)
{
    return variable && fs::path(variable).is_absolute();
}

}

void set_default_user_dir()
{
    boost::system::error_code error;
    // This is set first, so every early return below leaves the working folder in place. A failed
    // current_path gives an empty string, which get_user_file also treats as the working folder.
    set_user_dir(fs::current_path(error).string());

    const char* data_home = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (is_usable(data_home))
        base = data_home;
    else if (is_usable(home))
        base = fs::path(home) / ".local/share";
    else
        return;

    const fs::path folder = base / "Ostrel" / project_title;
    fs::create_directories(folder, error);
    if (!error)
        set_user_dir(folder.string());
}

}
