/*
 * The out-of-line destructor, fill_rect as a render_rect with the default style, and the single
 * null target.
 */
#include "pixory/render_target.hpp"

namespace pixory {

render_target::~render_target() = default;

void render_target::fill_rect(unsigned int colour, const SDL_Rect* r)
{
    render_rect(colour, r, nullptr);
}

null_render_target& null_render_target::instance()
{
    static null_render_target the_instance;
    return the_instance;
}

}
