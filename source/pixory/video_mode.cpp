/*
 * Sets a video mode through a replaceable video system, SDL's own unless a test swaps it in. When
 * the window's size is refused, it lists modes at that depth and takes the largest one that holds
 * the window. It then sets that mode and adds the extra width and height to the borders of the
 * settings.
 */
#include "pixory/video_mode.hpp"

namespace pixory {

namespace {

class sdl_video_system : public video_system {
public:
    SDL_Surface* set_mode(int width, int height, int bpp, Uint32 flags) override
    {
        return SDL_SetVideoMode(width, height, bpp, flags);
    }

    SDL_Rect** list_modes(int bpp, Uint32 flags) override
    {
        // Only the depth matters for the list; the rest of the format is left empty.
        SDL_PixelFormat format = {};
        format.BitsPerPixel = Uint8(bpp);
        // The byte count rounds up, so 15 bits gives 2 bytes.
        format.BytesPerPixel = Uint8((bpp + 7) / 8);
        return SDL_ListModes(&format, flags);
    }
};

sdl_video_system sdl_system;
video_system* current = &sdl_system;

}

video_system& get_video_system()
{
    return *current;
}

video_system* set_video_system(video_system* s)
{
    video_system* previous = current;
    // Null brings back SDL's own, so current is never null.
    current = s ? s : &sdl_system;
    return previous;
}

SDL_Surface* set_video_mode(display_settings& s, int bpp, Uint32 flags)
{
    const int w = int(s.get_window_width());
    const int h = int(s.get_window_height());
    if (SDL_Surface* surface = current->set_mode(w, h, bpp, flags))
        return surface;

    SDL_Rect** modes = current->list_modes(bpp, flags);
    // When any size is allowed, the exact size was already refused, so there is no mode to choose.
    if (!modes || modes == reinterpret_cast<SDL_Rect**>(-1))
        return nullptr;
    // The largest mode that holds the window; the first listed wins a tie.
    const SDL_Rect* best = nullptr;
    for (SDL_Rect** m = modes; *m; ++m) {
        const SDL_Rect& mode = **m;
        if (mode.w >= w && mode.h >= h
            && (!best || long(mode.w) * mode.h > long(best->w) * best->h))
            best = &mode;
    }
    if (!best)
        return nullptr;
    SDL_Surface* surface = current->set_mode(best->w, best->h, bpp, flags);
    if (!surface)
        return nullptr;
    // These differences are never negative because best holds the window. For a 300-wide window in
    // a 321-wide mode, dx is 21: the left border grows by 10 and the right by 11.
    const unsigned int dx = unsigned(best->w - w);
    const unsigned int dy = unsigned(best->h - h);
    s.border_left += dx / 2;
    s.border_right += (dx + 1) / 2;
    s.border_top += dy / 2;
    s.border_bottom += (dy + 1) / 2;
    return surface;
}

}
