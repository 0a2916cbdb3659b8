#ifndef PIXORY_RENDER_MODE_HPP
#define PIXORY_RENDER_MODE_HPP

namespace pixory {

// How a draw is combined with what the target already holds. The software
// driver draws every mode as mode_normal.
enum render_mode {
    // Premultiplied blend over the destination.
    mode_normal = 0,
    // The image is added to the destination colour.
    mode_add = 1,
    // The image's coverage is added into the destination alpha; colour unchanged.
    mode_add_alpha = 2,
    // Colour unchanged; the draw only marks the stencil buffer.
    mode_stencil = 3
};

}

#endif
