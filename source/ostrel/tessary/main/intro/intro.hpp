#ifndef OSTREL_TESSARY_MAIN_INTRO_INTRO_HPP
#define OSTREL_TESSARY_MAIN_INTRO_INTRO_HPP

#include <string>

namespace ostrel::tessary {

// The first screens of a run; returning from either means the program ends.
// A quit_exception ("Visit Website", the window closed) and every error pass
// out of both without shut_down.

// The "intro" cutscene, then the title screen until "Quit", then shut_down.
void run_intro();

// Plays the saved game of that file name (in the per-user folder), then the
// title screen without the intro, then shut_down. A name that is no saved
// game's, or a game that does not start, is logged and gives run_intro's
// run.
void skip_intro(const std::string& name);

// The closing step of both: the music stops, and its end is given 100 ms.
void shut_down();

}

#endif
