#ifndef OSTREL_TESSARY_MAIN_INTRO_CUTSCENE_VIEWER_HPP
#define OSTREL_TESSARY_MAIN_INTRO_CUTSCENE_VIEWER_HPP

#include <string>
#include <vector>

namespace ostrel::tessary {

// The entries of the cutscene viewer: "Intro", "Chapter I" to "Chapter
// VII", "Conclusion".
extern const char* const cutscene_names[9];

// The cutscenes that entry n of the viewer plays, in order.
const std::vector<std::string>& cutscenes_of_entry(int n);

// The menu of the story's cutscenes, entry n enabled once max_chapter is n
// or more; plays the chosen entry's cutscenes, then the title song again.
void show_cutscene();

}

#endif
