/*
 * Default settings for a logical size: zoom 1, no borders, the opengl driver, fullscreen 0.
 */
#include "pixory/display_settings.hpp"

namespace pixory {

display_settings::display_settings(unsigned int width, unsigned int height)
    : width(width), height(height), scale(1), border_left(0), border_top(0), border_right(0),
      border_bottom(0), driver_name("opengl"), fullscreen(0)
{
}

}
