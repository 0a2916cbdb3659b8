#ifndef PIXORY_TEST_IMAGES_HPP
#define PIXORY_TEST_IMAGES_HPP

// Small images built and read row by row, and a native form that counts its
// instances, for the graphics library's tests.
#include <algorithm>
#include <vector>

#include "pixory/bitmap.hpp"
#include "pixory/native_bitmap.hpp"

namespace lantrix_test {

typedef std::vector<std::vector<unsigned int>> image;

inline pixory::bitmap from_rows(const image& rows)
{
    pixory::bitmap b(unsigned(rows.empty() ? 0 : rows[0].size()), unsigned(rows.size()));
    for (unsigned int y = 0; y < b.get_height(); ++y)
        std::copy(rows[y].begin(), rows[y].end(), b[y]);
    return b;
}

// The area from (x0, y0) of at most w by h pixels.
inline image rows_of(const pixory::bitmap& b, unsigned int x0 = 0, unsigned int y0 = 0,
                     unsigned int w = ~0u, unsigned int h = ~0u)
{
    w = std::min(w, b.get_width() - x0);
    h = std::min(h, b.get_height() - y0);
    image rows;
    for (unsigned int y = y0; y < y0 + h; ++y)
        rows.emplace_back(b[y] + x0, b[y] + x0 + w);
    return rows;
}

// A uniform image of w by h pixels.
inline image filled(unsigned int w, unsigned int h, unsigned int pixel)
{
    return image(h, std::vector<unsigned int>(w, pixel));
}

class counted_native : public pixory::native_bitmap {
public:
    explicit counted_native(const pixory::bitmap& b) : native_bitmap(&b.get_data()) { ++alive; }
    ~counted_native() override { --alive; }
    void render(int, int, const SDL_Rect&, const pixory::render_style&) override {}

    static void give_to(const pixory::bitmap& b)
    {
        b.set_native(std::unique_ptr<pixory::native_bitmap>(new counted_native(b)));
    }

    static inline int alive = 0;
};

}

#endif
