/*
 * Lays out window text in the one font and size that all windows share, wrapped at a chosen width.
 */
#include "ostrel/tessary/interaction/window_text.hpp"

namespace ostrel::tessary {

boost::shared_ptr<font> get_window_font()
{
    return get_font("VeraSeBd.ttf", 16);
}

formatted_text window_text(const std::string& text, int wrap_width)
{
    return formatted_text(text, wrap_width, get_window_font());
}

}
