#ifndef PIXORY_SOFTWARE_SW_DRIVER_HPP
#define PIXORY_SOFTWARE_SW_DRIVER_HPP

#include <memory>

#include "pixory/display_impl.hpp"
#include "pixory/display_settings.hpp"

namespace pixory {

// The "software" driver: draws without OpenGL, straight into the pixels of
// the SDL video surface, with the software blend. It supports the overall
// alpha, colour transform 0, the mirrors and the quarter turn, and draws
// every render mode as mode_normal. Opens a 32-bit video mode for s or throws
// pixory::exception.
std::unique_ptr<display_impl> open_sw(const display_settings& s);

}

#endif
