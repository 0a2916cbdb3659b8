#ifndef LANTRIX_TESTS_SUPPORT_USER_DIR_IN_TEMP_FOLDER_HPP
#define LANTRIX_TESTS_SUPPORT_USER_DIR_IN_TEMP_FOLDER_HPP

// Included by every test file of a program whose code logs through
// log_error: the program's per-user folder becomes a fresh temporary folder,
// so that "log.txt" never lands in the build tree or the user's home.

#include "ostrel/tessary/base/user_dir.hpp"
#include "support/temp_folder.hpp"

namespace lantrix_test {

class user_dir_in_temp_folder {
public:
    user_dir_in_temp_folder() { ostrel::tessary::set_user_dir(folder.path().string()); }

private:
    // Removed at exit, which death-test children reach through std::exit too.
    temp_folder folder;
};

inline const user_dir_in_temp_folder the_user_dir_in_temp_folder;

}

#endif
