#ifndef OSTREL_TESSARY_INTERACTION_WINDOW_TEXT_HPP
#define OSTREL_TESSARY_INTERACTION_WINDOW_TEXT_HPP

#include <string>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/font/formatted_text.hpp"

namespace ostrel::tessary {

// Windows, menus and story boxes write in "VeraSeBd.ttf" at 16 pixels and
// wrap at 512 pixels.
const int window_wrap_width = 512;
boost::shared_ptr<font> get_window_font();
formatted_text window_text(const std::string& text, int wrap_width = window_wrap_width);

}

#endif
