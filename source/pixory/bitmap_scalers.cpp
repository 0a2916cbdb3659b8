// The pixel-art enlargements (Scale2x, Scale3x) and the plain scalers of
// bitmap_data. Each replaces the pixel vector and the size in place.
#include <algorithm>

#include "ostrel/util/assert.hpp"
#include "pixory/bitmap_data.hpp"

namespace pixory {

void bitmap_data::scale_up(int scale)
{
    OSTREL_ASSERT(scale >= 1 && scale <= 4);
    if (scale == 4) {
        // Two Scale2x passes; there is no rule of its own for 4.
        scale_up_rule(2);
        scale_up_rule(2);
    } else if (scale > 1) {
        scale_up_rule(scale);
    }
}

void bitmap_data::scale_up_rule(int s)
{
    const unsigned int w = width;
    const unsigned int h = height;
    // Allocated before anything changes, so that a failure leaves the data
    // as it was.
    std::vector<unsigned int> old(std::size_t(w) * s * h * s, 0u);
    old.swap(pixels);
    width = w * s;
    height = h * s;

    unsigned int n[3][3];
    for (unsigned int y = 0; y < h; ++y) {
        // Outside the image the edge pixel repeats.
        const unsigned int* rows[3] = {
            old.data() + std::size_t(y > 0 ? y - 1 : 0) * w,
            old.data() + std::size_t(y) * w,
            old.data() + std::size_t(y + 1 < h ? y + 1 : y) * w,
        };
        for (unsigned int x = 0; x < w; ++x) {
            const unsigned int columns[3] = {x > 0 ? x - 1 : 0, x, x + 1 < w ? x + 1 : x};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    n[j][i] = rows[j][columns[i]];
            if (s == 2)
                double_pixel(n, int(x), int(y));
            else
                triple_pixel(n, int(x), int(y));
        }
    }
}

void bitmap_data::double_pixel(const unsigned int (*n)[3], int x, int y)
{
    const unsigned int B = n[0][1], D = n[1][0], E = n[1][1], F = n[1][2], H = n[2][1];
    unsigned int e0 = E, e1 = E, e2 = E, e3 = E;
    if (B != H && D != F) {
        e0 = D == B ? D : E;
        e1 = B == F ? F : E;
        e2 = D == H ? D : E;
        e3 = H == F ? F : E;
    }
    unsigned int* top = pixels.data() + std::size_t(2 * y) * width + 2 * x;
    unsigned int* bottom = top + width;
    top[0] = e0;
    top[1] = e1;
    bottom[0] = e2;
    bottom[1] = e3;
}

void bitmap_data::triple_pixel(const unsigned int (*n)[3], int x, int y)
{
    const unsigned int A = n[0][0], B = n[0][1], C = n[0][2];
    const unsigned int D = n[1][0], E = n[1][1], F = n[1][2];
    const unsigned int G = n[2][0], H = n[2][1], I = n[2][2];
    unsigned int e[9] = {E, E, E, E, E, E, E, E, E};
    if (B != H && D != F) {
        e[0] = D == B ? D : E;
        e[1] = ((D == B && E != C) || (B == F && E != A)) ? B : E;
        // The top-right corner alone asks for C != E as well.
        e[2] = (B == F && C != E) ? F : E;
        e[3] = ((D == B && E != G) || (D == H && E != A)) ? D : E;
        e[5] = ((B == F && E != I) || (H == F && E != C)) ? F : E;
        e[6] = D == H ? D : E;
        e[7] = ((D == H && E != I) || (H == F && E != G)) ? H : E;
        e[8] = H == F ? F : E;
    }
    unsigned int* row = pixels.data() + std::size_t(3 * y) * width + 3 * x;
    for (int j = 0; j < 3; ++j, row += width)
        std::copy(e + 3 * j, e + 3 * j + 3, row);
}

void bitmap_data::scale_up_fast(int scale)
{
    OSTREL_ASSERT(scale >= 1);
    if (scale == 1)
        return;
    const std::size_t s = std::size_t(scale);
    const std::size_t w = width * s;
    const std::size_t h = height * s;
    std::vector<unsigned int> fresh(w * h);
    for (std::size_t y = 0; y < h; ++y) {
        const unsigned int* source = pixels.data() + (y / s) * width;
        unsigned int* target = fresh.data() + y * w;
        for (std::size_t x = 0; x < w; ++x)
            target[x] = source[x / s];
    }
    pixels.swap(fresh);
    width = unsigned(w);
    height = unsigned(h);
}

void bitmap_data::scale_down(int scale)
{
    OSTREL_ASSERT(scale >= 1);
    if (scale == 1)
        return;
    const std::size_t s = std::size_t(scale);
    // Partial blocks at the right and bottom are dropped.
    const std::size_t w = width / s;
    const std::size_t h = height / s;
    std::vector<unsigned int> fresh(w * h);
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            // Colour is premultiplied, so all four bytes average alike.
            unsigned long sum[4] = {0, 0, 0, 0};
            for (std::size_t j = 0; j < s; ++j) {
                const unsigned int* row = pixels.data() + (y * s + j) * width + x * s;
                for (std::size_t i = 0; i < s; ++i)
                    for (int b = 0; b < 4; ++b)
                        sum[b] += (row[i] >> (8 * b)) & 0xFF;
            }
            unsigned int p = 0;
            for (int b = 0; b < 4; ++b)
                p |= unsigned(sum[b] / (s * s)) << (8 * b);
            fresh[y * w + x] = p;
        }
    }
    pixels.swap(fresh);
    width = unsigned(w);
    height = unsigned(h);
    // Averaging may turn opaque and transparent pixels into translucent ones.
    flags_valid = false;
}

}
