#ifndef OSTREL_TESSARY_GAME_LEVEL_LEVEL_COMPILER_HPP
#define OSTREL_TESSARY_GAME_LEVEL_LEVEL_COMPILER_HPP

#include "ostrel/tessary/scripting/script.hpp"
#include "ostrel/tessary/scripting/token_scanner.hpp"

namespace ostrel::tessary {

// The scripts of area files, compiled with the game's built-in names and
// without an own object. Compile errors raise parse_error.

// A map-code script, with the parameters x, y and flag_id.
Script compile_map_code_script(const token_scanner::range& block);
// An entry or step script, which reads its argument as `arg`.
Script compile_room_script(const token_scanner::range& block);

}

#endif
