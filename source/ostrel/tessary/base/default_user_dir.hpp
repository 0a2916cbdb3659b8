#ifndef OSTREL_TESSARY_BASE_DEFAULT_USER_DIR_HPP
#define OSTREL_TESSARY_BASE_DEFAULT_USER_DIR_HPP

namespace ostrel::tessary {

// Makes the per-user folder "Ostrel/Lantrix Saga" under $XDG_DATA_HOME, or
// under $HOME/.local/share when XDG_DATA_HOME is unset, empty or relative,
// created with its missing parents. When neither variable gives a folder or
// it cannot be made, the per-user folder is the working folder. Nothing is
// logged: the log lives in the folder chosen here.
void set_default_user_dir();

}

#endif
