#ifndef OSTREL_TESSARY_MAIN_INTRO_PROJECT_PAGE_HPP
#define OSTREL_TESSARY_MAIN_INTRO_PROJECT_PAGE_HPP

namespace ostrel::tessary {

// The game's web page, which the title menu's "Visit Website" opens.
extern const char* const project_url;
// The two lines under the version line of the title screen, each ended by a
// line break.
extern const char* const project_notice;

}

#endif
