/*
 * Turns one FreeType coverage bitmap into a glyph image with a shadow and shaded edges. The cov
 * lambda reads coverage as 0 to 255 and gives 0 outside the bitmap, so edge pixels need no special
 * cases. Each output pixel mixes its own coverage, the shadow cast by the pixel above and to the
 * left, and an edge term taken from its four neighbours.
 */
#include "ostrel/tessary/font/freetype_glyph_image.hpp"

#include <algorithm>
#include <cstdlib>

namespace ostrel::tessary {

bitmap make_freetype_glyph_image(const FT_Bitmap& coverage)
{
    const int width = static_cast<int>(coverage.width);
    const int rows = static_cast<int>(coverage.rows);
    // Grey levels as rendered, or the one-bit pixels of a font's embedded
    // bitmaps; other pixel formats (colour bitmaps) draw nothing, rather than
    // being read past their rows.
    const bool mono = coverage.pixel_mode == FT_PIXEL_MODE_MONO;
    if (width <= 0 || rows <= 0 || (!mono && coverage.pixel_mode != FT_PIXEL_MODE_GRAY))
        return bitmap();
    // Only the row length is taken from the pitch.
    const int row_bytes = std::abs(coverage.pitch);
    const auto cov = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= width || y >= rows)
            return 0;
        const unsigned char* row = coverage.buffer + y * row_bytes;
        if (mono)
            return (row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
        return row[x];
    };

    // The extra column and row hold the shadow of the last column and row.
    pixory::bitmap image(width + 1, rows + 1);
    for (int y = 0; y <= rows; ++y) {
        unsigned int* row = image[y];
        for (int x = 0; x <= width; ++x) {
            // A covered pixel at (0, 0) casts its shadow onto (1, 1).
            const int shadow = x > 0 && y > 0 ? cov(x - 1, y - 1) : 0;
            const int c = cov(x, y);
            int grey = 0;
            int alpha = shadow;
            if (c > 0) {
                // n is positive where the right and lower neighbours are more covered than the
                // left and upper ones.
                const int n = cov(x + 1, y) + cov(x, y + 1) - cov(x - 1, y) - cov(x, y - 1);
                // Full coverage with n = 0 gives grey 192; with only the right neighbour full, n =
                // 255 and grey = 223.
                grey = c * (192 + n / 8) / 255;
                // Taking the maximum keeps the shadow from thinning a stroke.
                alpha = std::max(c, shadow);
            }
            const unsigned int g = static_cast<unsigned int>(grey);
            // The top byte holds 255 minus the alpha, so a fully covered pixel has a top byte of
            // 0.
            row[x] = (static_cast<unsigned int>(255 - alpha) << 24) | (g << 16) | (g << 8) | g;
        }
    }
    return bitmap(image);
}

}
