#ifndef LANTRIX_TESTS_SUPPORT_USER_DIR_IN_TEMP_FOLDER_HPP
#define LANTRIX_TESTS_SUPPORT_USER_DIR_IN_TEMP_FOLDER_HPP

// Included by every test file of a program whose code logs through
// log_error: the program's per-user folder becomes a fresh temporary folder,
// so that "log.txt" never lands in the build tree or the user's home.

#include <boost/filesystem/operations.hpp>

#include "ostrel/tessary/base/user_dir.hpp"

namespace lantrix_test {

class user_dir_in_temp_folder {
public:
    user_dir_in_temp_folder()
        : folder(boost::filesystem::temp_directory_path()
                 / boost::filesystem::unique_path("lantrix-test-%%%%-%%%%-%%%%"))
    {
        boost::filesystem::create_directories(folder);
        ostrel::tessary::set_user_dir(folder.string());
    }
    // Removed at exit, which death-test children reach through std::exit too.
    ~user_dir_in_temp_folder()
    {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(folder, ignored);
    }
    user_dir_in_temp_folder(const user_dir_in_temp_folder&) = delete;
    user_dir_in_temp_folder& operator=(const user_dir_in_temp_folder&) = delete;

private:
    boost::filesystem::path folder;
};

inline const user_dir_in_temp_folder the_user_dir_in_temp_folder;

}

#endif
