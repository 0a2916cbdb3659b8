#ifndef OSTREL_TESSARY_MAIN_INTRO_INTRO_HPP
#define OSTREL_TESSARY_MAIN_INTRO_INTRO_HPP

#include <string>

namespace ostrel::tessary {

// The first screens of a run; returning from either means the program ends.

// The "intro" cutscene, then the title screen until it is left.
void run_intro();

// Plays the saved game of that file name (in the per-user folder), then the
// title screen; a game that cannot be started gives run_intro's run.
void skip_intro(const std::string& name);

}

#endif
