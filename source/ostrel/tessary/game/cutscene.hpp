#ifndef OSTREL_TESSARY_GAME_CUTSCENE_HPP
#define OSTREL_TESSARY_GAME_CUTSCENE_HPP

#include <string>

namespace ostrel::tessary {

// Plays the cutscene script "cutscenes/" + name + ".txt" as a screen and
// returns when it is left; test mode is the "play" NAME command line.
void play_cutscene(const std::string& name, bool test_mode);

}

#endif
