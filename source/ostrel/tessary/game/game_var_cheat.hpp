#ifndef OSTREL_TESSARY_GAME_GAME_VAR_CHEAT_HPP
#define OSTREL_TESSARY_GAME_GAME_VAR_CHEAT_HPP

#include <string>

namespace ostrel::tessary {

// The developer's list of the game variables, one line each in byte order of
// their names, in a window sliding down from the top. It changes nothing and
// returns when the window is cancelled.
void game_var_cheat();

// A line of that list: "name = value", read when the line is drawn.
std::string game_var_cheat1(const std::string& name);
// The action of that line: none, so that accepting a line keeps the window
// open.
void game_var_cheat0(const std::string& name);

}

#endif
