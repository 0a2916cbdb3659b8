#ifndef OSTREL_TESSARY_GAME_SAVEGAME_NAME_HPP
#define OSTREL_TESSARY_GAME_SAVEGAME_NAME_HPP

#include <string>
#include <vector>

namespace ostrel::tessary {

// The rule for the names under which games are saved: 1 to 32 characters,
// ASCII letters, digits, spaces, "-", "'" and ".", starting with a letter
// or digit. No legal name holds "_", so every file name made from one
// decodes back to it.
bool game_name_is_legal(const std::string& name);

// ".lantrix_saga_savegame".
const std::string& get_savegame_extension();

// The file name, without folder, of a legal game name: space as "_", "'" as
// "-0", "-" as "--", then the extension.
std::string game_name_to_file_name(const std::string& name);

// The game name of a file name without folder; throws std::runtime_error
// "Illegal savegame file name" for any name that no legal game name gives.
std::string file_name_to_game_name(const std::string& file_name);

// The names of the games saved in the per-user folder, in the order in which
// the folder lists them. Other files and every folder are passed over.
std::vector<std::string> saved_game_names();

}

#endif
