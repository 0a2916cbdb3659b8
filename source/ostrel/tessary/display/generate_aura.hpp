#ifndef OSTREL_TESSARY_DISPLAY_GENERATE_AURA_HPP
#define OSTREL_TESSARY_DISPLAY_GENERATE_AURA_HPP

#include <vector>

#include "ostrel/tessary/display/bitmap.hpp"

namespace ostrel::tessary {

// A glow around the shape of source (its pixels that are not fully
// transparent): an image larger by N = colours.size() pixels on every side,
// fully transparent but for N rings around the shape, ring i in colours[i]
// (a pixel word 0xTTRRGGBB, stored as it is). When consecutive colours
// differ, ring i holds the pixels at city-block distance i + 1 from the shape.
bitmap generate_aura(const bitmap& source, const std::vector<unsigned int>& colours);

}

#endif
