/*
 * Sets the window caption and the icon caption from the project title and the version text.
 */
#include "ostrel/tessary/main/window_caption.hpp"

#include <string>

#include <SDL.h>

#include "ostrel/tessary/base/project_constants.hpp"
#include "ostrel/tessary/main/version_string.hpp"

namespace ostrel::tessary {

void set_window_caption()
{
    // Built at the first call and reused after that.
    static const std::string caption = std::string(project_title) + " v" + get_version_string();
    SDL_WM_SetCaption(caption.c_str(), project_title);
}

}
