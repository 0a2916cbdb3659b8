#ifndef OSTREL_TESSARY_INTERACTION_SPLIT_TEXT_HPP
#define OSTREL_TESSARY_INTERACTION_SPLIT_TEXT_HPP

#include <string>
#include <vector>

namespace ostrel::tessary {

// The text cut into lines of at most width bytes: at each "\n" within reach,
// else at the last space within reach (the spaces after it skipped), else
// hard. No line holds a "\n"; an empty text is one empty line, and a final
// "\n" adds no line. A width below 1 counts as 1, so every line takes at
// least one byte.
std::vector<std::string> split_text(const std::string& text, int width);

}

#endif
