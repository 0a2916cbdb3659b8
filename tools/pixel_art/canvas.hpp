#ifndef TOOLS_PIXEL_ART_CANVAS_HPP
#define TOOLS_PIXEL_ART_CANVAS_HPP

#include <utility>
#include <vector>

namespace ostrel::tools {

// Pixel words as tile sets hold them: 0xTTRRGGBB with TT the transparency
// (0 opaque, 255 invisible) and the colour premultiplied by the opacity.
const unsigned int transparent_pixel = 0xFF000000;

// An opaque colour 0xRRGGBB made `opacity` (0 to 255) opaque.
unsigned int pixel_with_opacity(unsigned int rgb, int opacity);

// One image being drawn. Shapes cover the pixels whose centres lie inside
// them; anything outside the canvas is clipped. Drawing lays the colour over
// what is there (a translucent colour lets it show through), except that the
// transparent pixel erases.
class canvas {
public:
    // All transparent.
    canvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    // Row by row from the top.
    const std::vector<unsigned int>& pixels() const { return data; }
    // Transparent outside the canvas.
    unsigned int at(int x, int y) const;
    bool is_opaque_at(int x, int y) const { return (at(x, y) >> 24) != 0xFF; }

    void plot(int x, int y, unsigned int colour);
    void fill_rect(int x, int y, int width, int height, unsigned int colour);
    // A top-to-bottom blend from `top` to `bottom` (both opaque 0xRRGGBB).
    void vertical_gradient(int x, int y, int width, int height, unsigned int top, unsigned int bottom);
    // One pixel wide, both ends included.
    void line(int x1, int y1, int x2, int y2, unsigned int colour);
    void ellipse(double cx, double cy, double rx, double ry, unsigned int colour);
    // A line of thickness 2r with round ends.
    void capsule(double x1, double y1, double x2, double y2, double r, unsigned int colour);
    // Filled by the even-odd rule.
    void polygon(const std::vector<std::pair<double, double>>& corners, unsigned int colour);
    // Sets every transparent pixel beside (not diagonally) an opaque one.
    void outline(unsigned int colour);
    // `count` pixels of the rectangle picked by a fixed generator from `seed`,
    // each set when the pixel there is opaque already.
    void speckle(int x, int y, int width, int height, unsigned int seed, int count, unsigned int colour);
    // Lays another canvas over this one with its top left at (dx, dy).
    void draw(const canvas& other, int dx, int dy);
    void mirror();
    void flip();

private:
    int w;
    int h;
    std::vector<unsigned int> data;
};

}

#endif
