#include "ostrel/tessary/display/generate_aura.hpp"

namespace ostrel::tessary {

namespace {

constexpr unsigned int transparent = 0xFF000000;
// Stands for the shape while the rings grow; no ring colour should be it.
constexpr unsigned int shape_marker = 0x01FFFFFF;

}

bitmap generate_aura(const bitmap& source, const std::vector<unsigned int>& colours)
{
    const pixory::bitmap& src = source.image;
    const unsigned int n = static_cast<unsigned int>(colours.size());
    const unsigned int w = src.get_width() + 2 * n;
    const unsigned int h = src.get_height() + 2 * n;

    pixory::bitmap result(w, h);
    // Rows read through the const access, which leaves the pixels as they are.
    const pixory::bitmap& pixels = result;
    for (unsigned int y = 0; y < h; ++y) {
        unsigned int* row = result[y];
        for (unsigned int x = 0; x < w; ++x)
            row[x] = transparent;
    }
    // The pixels of the shape, N pixels in from the edges of the result.
    const auto set_shape = [&](unsigned int value) {
        for (unsigned int y = 0; y < src.get_height(); ++y) {
            const unsigned int* in = src[y];
            unsigned int* out = result[y + n];
            for (unsigned int x = 0; x < src.get_width(); ++x)
                if ((in[x] >> 24) != 0xFF)
                    out[x + n] = value;
        }
    };
    set_shape(shape_marker);

    // Each ring grows from the one before. The scan reads and writes the one
    // image, so a pixel coloured earlier in a pass is seen by the pixels after
    // it (which matters only when a colour repeats the one before).
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned int prev = i == 0 ? shape_marker : colours[i - 1];
        for (unsigned int y = 0; y < h; ++y) {
            unsigned int* row = result[y];
            const unsigned int* above = y > 0 ? pixels[y - 1] : nullptr;
            const unsigned int* below = y + 1 < h ? pixels[y + 1] : nullptr;
            for (unsigned int x = 0; x < w; ++x) {
                if (row[x] != transparent)
                    continue;
                if ((x > 0 && row[x - 1] == prev) || (x + 1 < w && row[x + 1] == prev)
                    || (above && above[x] == prev) || (below && below[x] == prev))
                    row[x] = colours[i];
            }
        }
    }

    // The shape itself stays clear.
    set_shape(transparent);
    return bitmap(result);
}

}
