#ifndef PIXORY_SW_RENDER_BITMAP_HPP
#define PIXORY_SW_RENDER_BITMAP_HPP

#include <SDL.h>

#include "pixory/pixel_layout.hpp"

namespace pixory {

class bitmap_data;
class render_style;

// The software blit: blends area r of src (in drawn orientation: transpose,
// flip_h and flip_v of the style) into dst with its top-left at (x, y); pitch
// is the destination row length in pixels. Uses the style's alpha and colour
// transform 0; every render mode blends as mode_normal. r must lie inside the
// drawn source; the caller keeps the destination area inside dst.
void sw_render_bitmap(unsigned int* dst, int pitch, const bitmap_data& src, int x, int y,
                      const SDL_Rect& r, const render_style& style,
                      const pixel_layout& layout = pixel_layout());

// The plain blit's row loop exists for the widest vector instructions the
// processor runs (the default) and for the baseline every processor of the
// architecture has. Both give the same pixels; choosing lets tests prove it
// and benchmarks set the two side by side.
enum class blend_instructions { widest, baseline };
void use_blend_instructions(blend_instructions which);

}

#endif
