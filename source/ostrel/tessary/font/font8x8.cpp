#include "ostrel/tessary/font/font8x8.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "ostrel/tessary/base/data_files.hpp"

namespace ostrel::tessary {

namespace {

constexpr unsigned int opaque_white = 0x00FFFFFF;
constexpr unsigned int opaque_black = 0x00000000;
constexpr unsigned int transparent = 0xFF000000;

using font_data_t = std::array<unsigned char, 2048>;

// The 8x8 font files read so far, by name.
std::map<std::string, font_data_t> font_data;

const font_data_t& get_font_data(const std::string& name)
{
    const auto found = font_data.find(name);
    if (found != font_data.end())
        return found->second;
    std::string contents;
    data_files.read("fonts/" + name + ".fnt", contents);
    // A short file leaves the missing rows blank; bytes past the cells are
    // ignored.
    font_data_t& cells = font_data[name];
    cells.fill(0);
    std::copy_n(contents.begin(), std::min(contents.size(), cells.size()), cells.begin());
    return cells;
}

// Bit x of row y of a cell: pixel (x, y) of the character, both 0 to 7.
bool cell_bit(const unsigned char* cell, int x, int y)
{
    return (cell[y] >> x) & 1;
}

// A font of square glyphs, size pixels on a side, one line high, drawn from
// the character cells.
class font8x8_base : public font {
public:
    font8x8_base(const font_data_t& data, int size) : data(data), size(size) {}

    int get_ascent() const override { return 0; }
    int get_descent() const override { return size; }
    int get_line_skip() const override { return size; }

protected:
    void generate_glyph(int c, glyph& g) const override
    {
        const unsigned char* cell = data.data() + c * 8;
        pixory::bitmap image(size, size);
        for (int y = 0; y < size; ++y) {
            unsigned int* row = image[y];
            for (int x = 0; x < size; ++x)
                row[x] = glyph_pixel(cell, x, y);
        }
        g.x_offset = 0;
        g.y_offset = 0;
        g.advance = size;
        g.image = bitmap(image);
    }

    // Pixel (x, y) of the glyph of the cell.
    virtual unsigned int glyph_pixel(const unsigned char* cell, int x, int y) const = 0;

private:
    font_data_t data;
    int size;
};

class small_font final : public font8x8_base {
public:
    explicit small_font(const font_data_t& data) : font8x8_base(data, 8) {}

protected:
    unsigned int glyph_pixel(const unsigned char* cell, int x, int y) const override
    {
        if (cell_bit(cell, x, y))
            return opaque_white;
        // The shadow, below and right; a lit pixel of the last row or column
        // casts none.
        if (x > 0 && y > 0 && cell_bit(cell, x - 1, y - 1))
            return opaque_black;
        return transparent;
    }
};

class large_font final : public font8x8_base {
public:
    explicit large_font(const font_data_t& data) : font8x8_base(data, 16) {}

protected:
    unsigned int glyph_pixel(const unsigned char* cell, int x, int y) const override
    {
        const auto lit = [cell](int px, int py) { return get_font16_bit(cell, px, py, false) ? 1 : 0; };
        if (lit(x, y)) {
            // Bright on the upper left of a stroke, dark on its lower right.
            const int n = lit(x + 1, y) - lit(x - 1, y) + lit(x, y + 1) - lit(x, y - 1);
            return n < 0 ? 0x00808080 : n > 0 ? 0x00FFFFFF : 0x00C0C0C0;
        }
        if (lit(x - 2, y - 2))
            return opaque_black;  // the shadow, two pixels below and right
        return transparent;
    }

private:
    // Pixel (x, y) of the doubled character. Unless plain, an unlit pixel with
    // at least two lit neighbours of the plain doubling is lit too: it fills
    // the inner corners of diagonal strokes.
    static bool get_font16_bit(const unsigned char* cell, int x, int y, bool plain)
    {
        if (x < 0 || x > 15 || y < 0 || y > 15)
            return false;
        if (cell_bit(cell, x / 2, y / 2))
            return true;
        if (plain)
            return false;
        const int neighbours = get_font16_bit(cell, x + 1, y, true) + get_font16_bit(cell, x, y + 1, true)
                               + get_font16_bit(cell, x - 1, y, true) + get_font16_bit(cell, x, y - 1, true);
        return neighbours >= 2;
    }
};

}

std::unique_ptr<font> load_font8x8(const std::string& name, int size)
{
    const font_data_t& data = get_font_data(name);
    if (size == 16)
        return std::make_unique<large_font>(data);
    if (size == 8)
        return std::make_unique<small_font>(data);
    throw std::runtime_error("Illegal size for 8x8 font: " + std::to_string(size));
}

}
