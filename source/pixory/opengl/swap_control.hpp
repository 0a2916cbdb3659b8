#ifndef PIXORY_OPENGL_SWAP_CONTROL_HPP
#define PIXORY_OPENGL_SWAP_CONTROL_HPP

namespace pixory {
namespace detail {

// Asks the current OpenGL context to swap buffers at the vertical retrace
// (a swap interval of 1), through a GLX swap-control extension. SDL's own
// setting is not used: it asks before its context is current, which the X
// server refuses with an error that ends the program. False
// when none takes it; the display works either way, only without the frame
// rate tied to the screen.
bool enable_vertical_sync();

}
}

#endif
