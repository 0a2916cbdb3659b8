// Linked into every test and benchmark program that runs the game: the game
// is installed as the program installs it, before the first test.

#include "ostrel/tessary/game/game_start_up.hpp"

namespace {

const bool installed = (ostrel::tessary::install_game(), true);

}
