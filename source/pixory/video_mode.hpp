#ifndef PIXORY_VIDEO_MODE_HPP
#define PIXORY_VIDEO_MODE_HPP

#include <SDL.h>

#include "pixory/display_settings.hpp"

namespace pixory {

// The platform's video modes: SDL_SetVideoMode and SDL_ListModes behind a
// seam, so that the choice of mode can be tested without a screen.
class video_system {
public:
    virtual ~video_system() = default;
    virtual SDL_Surface* set_mode(int width, int height, int bpp, Uint32 flags) = 0;
    // SDL_ListModes' answer for that depth: null for none, (SDL_Rect**)-1
    // for any size, else a null-terminated list.
    virtual SDL_Rect** list_modes(int bpp, Uint32 flags) = 0;
};

// The video system in use: SDL's own unless a test replaced it.
video_system& get_video_system();
// Makes s the video system in use (null: SDL's own again) and returns the
// previous one.
video_system* set_video_system(video_system* s);

// Sets a video mode for the window of s (the zoomed image and the borders).
// When that size is refused, takes the largest listed mode that holds it and
// grows the borders by the difference, the left and top by the smaller half.
// Returns the video surface, or null.
SDL_Surface* set_video_mode(display_settings& s, int bpp, Uint32 flags);

}

#endif
