#ifndef OSTREL_TESSARY_MAIN_MAX_CHAPTER_HPP
#define OSTREL_TESSARY_MAIN_MAX_CHAPTER_HPP

#include <string>

namespace ostrel::tessary {

// The highest chapter reached, from "max_chapter" of the [general] section
// of the configuration, within 0..8.
int get_max_chapter();

// A whole decimal number clamped to 0..8; any other text gives 0.
int max_chapter_from_text(const std::string& text);

}

#endif
