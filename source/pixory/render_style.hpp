#ifndef PIXORY_RENDER_STYLE_HPP
#define PIXORY_RENDER_STYLE_HPP

#include <boost/rational.hpp>

#include "pixory/color_transform.hpp"
#include "pixory/render_mode.hpp"

namespace pixory {

// The parameters of one draw. Source rectangles and sizes handed to a target
// together with a style are given in the image's drawn orientation and scale.
class render_style {
public:
    render_style();

    // Overall opacity: 255 draws the pixels as they are, 0 draws nothing.
    unsigned char alpha;
    pixory::render_mode render_mode;
    // Non-zero turns the image a quarter turn clockwise (y pointing down):
    // its left column, read from bottom to top, becomes the top row.
    int transpose;
    int flip_h;
    int flip_v;

    // Transform 0 applies where the destination alpha is 0, transform 1
    // where it is 255; n must be 0 or 1.
    const color_transform& get_color_transform(int n) const;
    color_transform& get_color_transform(int n);
    // Sets both transforms.
    void set_color_transform(const color_transform& t);
    void set_color_transform(int n, const color_transform& t);

    // The exact scale of the image; always greater than 0.
    boost::rational<int> get_scale() const { return scale; }
    void set_scale(boost::rational<int> s);

private:
    color_transform transforms[2];
    boost::rational<int> scale;
};

}

#endif
