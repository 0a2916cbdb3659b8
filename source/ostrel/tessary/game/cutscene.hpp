#ifndef OSTREL_TESSARY_GAME_CUTSCENE_HPP
#define OSTREL_TESSARY_GAME_CUTSCENE_HPP

#include <string>

namespace ostrel::tessary {

// Plays the cutscene script "cutscenes/" + name + ".txt" as a screen and
// returns when it is left; test mode is the "play" NAME command line.
// Auto-saving is off while it plays. An error passes on; when a game runs,
// it goes on with auto-saving back if the scene never took the heroine out
// of her room, and ends otherwise.
void play_cutscene(const std::string& name, bool test_mode);

}

#endif
