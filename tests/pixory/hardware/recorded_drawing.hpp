/*
 * Turns each call that a recording layer receives into one text line, so tests can compare whole
 * call sequences with == and print them on failure.
 */
#ifndef PIXORY_HARDWARE_RECORDED_DRAWING_HPP
#define PIXORY_HARDWARE_RECORDED_DRAWING_HPP

// The lines in which recording drawing layers write down the colours, blend
// factors and quads they are given.
#include <sstream>
#include <string>

namespace lantrix_test {

inline std::string color_line(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    std::ostringstream line;
    // The int casts print the bytes as numbers rather than as characters.
    line << "color " << int(r) << ',' << int(g) << ',' << int(b) << ',' << int(a);
    return line.str();
}

inline std::string blend_line(unsigned int a, unsigned int b, unsigned int c, unsigned int d)
{
    std::ostringstream line;
    line << "blend " << a << ',' << b << ',' << c << ',' << d;
    return line.str();
}

inline std::string quad_line(float tx0, float ty0, float tx1, float ty1, float x0, float y0,
                             float x1, float y1, bool transpose)
{
    std::ostringstream line;
    // Floats use the stream's default six significant digits, so 4/44 is written 0.0909091.
    line << "quad " << tx0 << ',' << ty0 << '-' << tx1 << ',' << ty1 << " at " << x0 << ',' << y0
         << '-' << x1 << ',' << y1 << (transpose ? " transposed" : "");
    return line.str();
}

}

#endif
