#ifndef PIXORY_OPENGL_OPEN_OPENGL_HPP
#define PIXORY_OPENGL_OPEN_OPENGL_HPP

#include <memory>

#include "pixory/display_impl.hpp"
#include "pixory/display_settings.hpp"

namespace pixory {

// The "opengl" driver: bitmaps drawn as tiled textures with the full render
// style (every render mode, both colour transforms). Opens an OpenGL video
// mode for s or throws pixory::exception.
std::unique_ptr<display_impl> open_opengl(const display_settings& s);

}

#endif
