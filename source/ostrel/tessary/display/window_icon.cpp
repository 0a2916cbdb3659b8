/*
 * Reads icon.bmp from the data files, decodes it through an SDL memory stream, makes magenta its
 * colour key and hands it to SDL as the window icon.
 */
#include <string>

#include <SDL.h>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary::display {

void set_icon()
{
    std::string contents;
    data_files.read("icon.bmp", contents);
    // The stream reads straight from contents, which outlives it.
    SDL_RWops* const stream = SDL_RWFromMem(contents.data(), static_cast<int>(contents.size()));
    if (!stream)
        return;
    // A freesrc of 0 leaves the stream open, so it is freed on the next line.
    SDL_Surface* const icon = SDL_LoadBMP_RW(stream, 0);
    SDL_FreeRW(stream);
    if (!icon) {
        // Going on without an icon beats ending the program over one.
        log_error("Unable to decode window icon 'icon.bmp': %s", SDL_GetError());
        return;
    }
    SDL_SetColorKey(icon, SDL_SRCCOLORKEY, SDL_MapRGB(icon->format, 255, 0, 255));
    SDL_WM_SetIcon(icon, nullptr);
    OSTREL_ASSERT(SDL_WasInit(SDL_INIT_VIDEO));
    SDL_FreeSurface(icon);
}

}
