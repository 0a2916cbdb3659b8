#ifndef OSTREL_TESSARY_INTERACTION_TEXT_BOX_HPP
#define OSTREL_TESSARY_INTERACTION_TEXT_BOX_HPP

#include <string>

namespace ostrel::tessary {

// A message box of the text (colour markup allowed) in gold, wrapped at 512
// pixels; it closes at the first step in which any input is struck. Inputs
// held from before it opened do not close it.
void text_box(const std::string& text);
// The same box sliding in from the top and back.
void pulldown_text_box(const std::string& text);

}

#endif
