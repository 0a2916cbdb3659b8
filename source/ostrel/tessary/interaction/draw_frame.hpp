#ifndef OSTREL_TESSARY_INTERACTION_DRAW_FRAME_HPP
#define OSTREL_TESSARY_INTERACTION_DRAW_FRAME_HPP

namespace ostrel::tessary {

// A black ground over the content rectangle (x, y, w, h) and a frame of 8x8
// pieces around it, from tile 1 of the tile set "border" when style is set,
// else tile 0: frame 0 top and bottom edges, 1 left and right edges, then the
// corners 2 top left, 3 bottom left, 4 bottom right, 5 top right. The set is
// loaded even when the rectangle is empty and nothing is drawn. Without the
// tile (a damaged or missing set) only the ground is drawn.
void draw_frame(int x, int y, int w, int h, bool style);

}

#endif
