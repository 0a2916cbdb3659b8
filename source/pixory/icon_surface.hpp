#ifndef PIXORY_ICON_SURFACE_HPP
#define PIXORY_ICON_SURFACE_HPP

#include <SDL.h>

namespace pixory {

class bitmap;

// A 32-bit surface with straight (not premultiplied) colour and alpha
// 255 - TT, as SDL wants a window icon. The caller frees it. Throws
// std::bad_alloc when SDL cannot make it.
SDL_Surface* make_icon_surface(const bitmap& b);

}

#endif
