#ifndef PIXORY_COLOR_TRANSFORM_HPP
#define PIXORY_COLOR_TRANSFORM_HPP

#include <array>

#include <boost/rational.hpp>

namespace pixory {

// An affine colour matrix of bytes. Row c computes output channel c (0 red,
// 1 green, 2 blue): columns 0 to 2 weigh the input red, green and blue in
// units of 1/255, column 3 is an offset added in proportion to the pixel's
// alpha, so that premultiplied colour stays premultiplied.
class color_transform {
public:
    // The identity.
    color_transform();
    // From three colours 0x00RRGGBB: mul multiplies each channel by itself,
    // grey adds a grey level (30% red, 60% green, 10% blue) tinted by grey's
    // channel, add adds a colour in proportion to coverage. Each entry keeps
    // only the low 8 bits of its sum.
    color_transform(unsigned int mul, unsigned int grey, unsigned int add);

    unsigned char operator()(int row, int column) const;
    unsigned char& operator()(int row, int column);

    // This transform first, then b.
    color_transform& operator*=(const color_transform& b);

    friend bool operator==(const color_transform& a, const color_transform& b)
    {
        return a.entries == b.entries;
    }
    friend bool operator!=(const color_transform& a, const color_transform& b)
    {
        return !(a == b);
    }

private:
    std::array<std::array<unsigned char, 4>, 3> entries;
};

// The transform that applies a first and then b.
color_transform operator*(const color_transform& a, const color_transform& b);

// Entry by entry f * a + (1 - f) * b, truncated.
color_transform mix_colors(const color_transform& a, const color_transform& b,
                           boost::rational<int> f);

}

#endif
