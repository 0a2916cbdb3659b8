#ifndef OSTREL_TESSARY_BASE_USER_DIR_HPP
#define OSTREL_TESSARY_BASE_USER_DIR_HPP

#include <string>

namespace ostrel::tessary {

// The per-user folder that holds the configuration, the log and the saved
// games, without a trailing "/". Empty until start-up chooses it; empty means
// the working folder.
const std::string& get_user_dir();

// Start-up sets it once, before the first message is logged: to the default
// folder, or to the folder of a saved game named on the command line.
void set_user_dir(const std::string& dir);

// The path of a file in the per-user folder. An empty folder gives the bare
// name, relative to the working folder, never a path from the root.
std::string get_user_file(const std::string& name);

}

#endif
