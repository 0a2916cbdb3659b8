#ifndef OSTREL_TESSARY_GAME_GAME_START_UP_HPP
#define OSTREL_TESSARY_GAME_GAME_START_UP_HPP

namespace ostrel::tessary {

// Makes the game's parts known to the libraries beneath it: its names of the
// game scripts, the monsters' methods and the classes that saved games hold
// with their version. The program calls it before anything else, and so
// does every test, benchmark and fuzz program that runs the game; a second
// call changes nothing.
void install_game();

}

#endif
