#include "pixory/sw_render_bitmap.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "pixory/bitmap.hpp"
#include "pixory/bitmap_data.hpp"
#include "pixory/render_style.hpp"

namespace {

using pixory::bitmap;
using pixory::color_transform;
using pixory::render_style;

// Blends one source pixel into one destination pixel.
unsigned int blend(unsigned int source, unsigned int destination, const render_style& style)
{
    bitmap src(1, 1);
    src[0][0] = source;
    unsigned int d = destination;
    const SDL_Rect r = {0, 0, 1, 1};
    pixory::sw_render_bitmap(&d, 1, src.get_data(), 0, 0, r, style);
    return d;
}

render_style style_with(unsigned char alpha, const color_transform& t = color_transform())
{
    render_style s;
    s.alpha = alpha;
    s.set_color_transform(0, t);
    return s;
}

TEST(sw_render_bitmap, blend_vectors)
{
    struct test_case {
        unsigned int source, destination;
        render_style style;
        unsigned int expected;
    };
    const color_transform offsets_128(0xFFFFFF, 0, 0x808080);
    const test_case cases[] = {
        // Fully transparent: nothing changes, whatever the style.
        {0xFF000000, 0x12345678, style_with(255), 0x12345678},
        {0xFF000000, 0x12345678, style_with(100, offsets_128), 0x12345678},
        // Opaque replaces.
        {0x00FF0000, 0x00000000, style_with(255), 0x00FF0000},
        {0x00FF0000, 0x80FFFFFF, style_with(255), 0x00FF0000},
        // A = 128, k = 127: red 255 * 128 / 255, blue 127 * 255 / 255.
        {0x00FF0000, 0x000000FF, style_with(128), 0x0080007F},
        // a = 127, k = 128: red 128 + 127, green and blue 128.
        {0x807F0000, 0x00FFFFFF, style_with(255), 0x00FF8080},
        // The destination transparency is weakened by k: 200 * 128 / 255.
        {0x807F0000, 0xC8000000, style_with(255), 0x647F0000},
        // Sums above 255 clamp.
        {0x00FFFFFF, 0x00000000, style_with(255, offsets_128), 0x00FFFFFF},
        {0x807F7F7F, 0x00FFFFFF, style_with(255), 0x00FFFFFF},
        // Offsets count in proportion to the source alpha: 127 * 128 / 255.
        {0x80000000, 0x00000000, style_with(255, offsets_128), 0x003F3F3F},
        // Grey transform on opaque red: 255 * 76 / 255 in every channel.
        {0x00FF0000, 0x00000000, style_with(255, color_transform(0, 0xFFFFFF, 0)), 0x004C4C4C},
        // Style alpha so low that the coverage is 0.
        {0xFE000000, 0x00123456, style_with(127), 0x00123456},
    };
    for (const test_case& c : cases)
        EXPECT_EQ(blend(c.source, c.destination, c.style), c.expected)
            << std::hex << c.source << " over " << c.destination;
}

// The blend at full alpha with the identity, straight from its formula.
unsigned int plain_formula(unsigned int p, unsigned int d)
{
    const unsigned int k = p >> 24;
    if (k == 255)
        return d;
    unsigned int out = (k * (d >> 24) / 255) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned int c = k * ((d >> shift) & 0xFF) / 255 + ((p >> shift) & 0xFF);
        out |= (c > 255 ? 255 : c) << shift;
    }
    return out;
}

// Each build of the plain row loop, the widest one being the default.
class plain_blend_instructions : public testing::TestWithParam<pixory::blend_instructions> {
protected:
    plain_blend_instructions() { pixory::use_blend_instructions(GetParam()); }
    ~plain_blend_instructions() override { pixory::use_blend_instructions(pixory::blend_instructions::widest); }
};

INSTANTIATE_TEST_SUITE_P(sw_render_bitmap, plain_blend_instructions,
                         testing::Values(pixory::blend_instructions::widest,
                                         pixory::blend_instructions::baseline));

TEST_P(plain_blend_instructions, plain_blend_is_exact_for_every_transparency_and_destination_byte)
{
    // Row k holds transparency k; column c is drawn over destination bytes c.
    // Colours: premultiplied at the most, and beyond it (which must clamp).
    const unsigned int colour_sets[] = {0, 1, 2};
    for (unsigned int set : colour_sets) {
        bitmap src(256, 256);
        std::vector<unsigned int> dst(256 * 256);
        for (unsigned int k = 0; k < 256; ++k) {
            for (unsigned int c = 0; c < 256; ++c) {
                const unsigned int a = 255 - k;
                const unsigned int colour = set == 0 ? a * 0x010101
                                            : set == 1 ? (c * 7 % 256) << 16 | (c * 13 % 256) << 8 | c
                                                       : 0xFFFFFF;
                src[k][c] = k << 24 | colour;
                dst[k * 256 + c] = c * 0x01010101;
            }
        }
        for (int flip_h = 0; flip_h < 2; ++flip_h) {
            for (int transpose = 0; transpose < 2; ++transpose) {
                render_style s;
                s.flip_h = flip_h;
                s.transpose = transpose;
                std::vector<unsigned int> out = dst;
                const SDL_Rect r = {0, 0, 256, 256};
                pixory::sw_render_bitmap(out.data(), 256, src.get_data(), 0, 0, r, s);
                int wrong = 0;
                for (unsigned int y = 0; y < 256; ++y) {
                    for (unsigned int x = 0; x < 256; ++x) {
                        // The source pixel drawn at (x, y) in this orientation.
                        unsigned int sx = transpose ? y : x, sy = transpose ? 255 - x : y;
                        if (flip_h)
                            sx = 255 - sx;
                        const unsigned int expected = plain_formula(src.get_data()[sy][sx], dst[y * 256 + x]);
                        wrong += out[y * 256 + x] != expected;
                    }
                }
                EXPECT_EQ(wrong, 0) << "colours " << set << " flip_h " << flip_h << " transpose "
                                    << transpose;
            }
        }
    }
}

TEST(sw_render_bitmap, modes_and_transform_1_draw_as_normal)
{
    render_style s;
    s.render_mode = pixory::mode_add;
    s.set_color_transform(1, color_transform(0, 0, 0xFFFFFF));
    EXPECT_EQ(blend(0x00102030, 0x00FFFFFF, s), 0x00102030u);
}

// Draws a 2 by 3 source (values 1 to 6, row by row) with the given
// orientation into a destination of its drawn size and returns the rows.
std::vector<std::vector<unsigned int>> drawn(int transpose, int flip_h, int flip_v)
{
    bitmap src(2, 3);
    for (unsigned int y = 0; y < 3; ++y)
        for (unsigned int x = 0; x < 2; ++x)
            src[y][x] = y * 2 + x + 1;
    render_style s;
    s.transpose = transpose;
    s.flip_h = flip_h;
    s.flip_v = flip_v;
    const int w = transpose ? 3 : 2;
    const int h = transpose ? 2 : 3;
    std::vector<unsigned int> dst(std::size_t(w * h), 0xEEEEEEEE);
    const SDL_Rect r = {0, 0, Uint16(w), Uint16(h)};
    pixory::sw_render_bitmap(dst.data(), w, src.get_data(), 0, 0, r, s);
    std::vector<std::vector<unsigned int>> rows;
    for (int y = 0; y < h; ++y)
        rows.emplace_back(dst.begin() + y * w, dst.begin() + (y + 1) * w);
    return rows;
}

TEST(sw_render_bitmap, orientation_table)
{
    typedef std::vector<std::vector<unsigned int>> image;
    // Source:  1 2
    //          3 4
    //          5 6
    struct test_case {
        int transpose, flip_h, flip_v;
        image expected;
    };
    const test_case cases[] = {
        {0, 0, 0, {{1, 2}, {3, 4}, {5, 6}}},
        {0, 1, 0, {{2, 1}, {4, 3}, {6, 5}}},
        {0, 0, 1, {{5, 6}, {3, 4}, {1, 2}}},
        {0, 1, 1, {{6, 5}, {4, 3}, {2, 1}}},
        // A quarter turn clockwise: row 0 is column 0 read from the bottom.
        {1, 0, 0, {{5, 3, 1}, {6, 4, 2}}},
        {1, 1, 0, {{6, 4, 2}, {5, 3, 1}}},
        {1, 0, 1, {{1, 3, 5}, {2, 4, 6}}},
        {1, 1, 1, {{2, 4, 6}, {1, 3, 5}}},
    };
    for (const test_case& c : cases)
        EXPECT_EQ(drawn(c.transpose, c.flip_h, c.flip_v), c.expected)
            << c.transpose << c.flip_h << c.flip_v;
}

TEST(sw_render_bitmap, source_area_and_destination_position)
{
    bitmap src(3, 2);
    for (unsigned int y = 0; y < 2; ++y)
        for (unsigned int x = 0; x < 3; ++x)
            src[y][x] = 0x10 * (y + 1) + x;
    // Drawn turned (2 wide, 3 high); take the lower two rows of the drawn image.
    render_style s;
    s.transpose = 1;
    std::vector<unsigned int> dst(4 * 4, 0xFF000000);
    const SDL_Rect r = {0, 1, 2, 2};
    pixory::sw_render_bitmap(dst.data(), 4, src.get_data(), 1, 2, r, s);
    const std::vector<unsigned int> expected = {
        0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000,
        0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000,
        0xFF000000, 0x21,       0x11,       0xFF000000,
        0xFF000000, 0x22,       0x12,       0xFF000000,
    };
    EXPECT_EQ(dst, expected);
}

TEST(sw_render_bitmap, foreign_byte_order_is_decoded_and_encoded)
{
    // Red in the low byte, blue in bits 16 to 23, spare byte on top.
    pixory::pixel_layout layout;
    layout.red_shift = 0;
    layout.blue_shift = 16;
    bitmap src(2, 1);
    src[0][0] = 0x00FF0000;      // opaque red
    src[0][1] = 0x807F0000;      // half red
    std::vector<unsigned int> dst = {0x00000000, 0x00FFFFFF};
    const SDL_Rect r = {0, 0, 2, 1};
    pixory::sw_render_bitmap(dst.data(), 2, src.get_data(), 0, 0, r, render_style(), layout);
    EXPECT_EQ(dst[0], 0x000000FFu);
    EXPECT_EQ(dst[1], 0x008080FFu);
}

TEST(pixel_layout, read_from_whole_byte_formats_only)
{
    SDL_PixelFormat format = {};
    format.BytesPerPixel = 4;
    format.Rmask = 0x000000FF;
    format.Gmask = 0x0000FF00;
    format.Bmask = 0x00FF0000;
    pixory::pixel_layout layout;
    ASSERT_TRUE(pixory::pixel_layout::from_format(format, layout));
    EXPECT_EQ(layout.red_shift, 0);
    EXPECT_EQ(layout.blue_shift, 16);
    EXPECT_EQ(layout.spare_shift, 24);
    EXPECT_FALSE(layout.is_native());

    format.Rmask = 0xFF000000;
    format.Bmask = 0x000000FF;
    ASSERT_TRUE(pixory::pixel_layout::from_format(format, layout));
    EXPECT_EQ(layout.spare_shift, 16);

    format.Rmask = 0x00FF0000;
    format.Bmask = 0x0000001F;
    EXPECT_FALSE(pixory::pixel_layout::from_format(format, layout));
    format.Bmask = 0x000000FF;
    format.BytesPerPixel = 3;
    EXPECT_FALSE(pixory::pixel_layout::from_format(format, layout));
    format.BytesPerPixel = 4;
    EXPECT_TRUE(pixory::pixel_layout::from_format(format, layout));
    EXPECT_TRUE(layout.is_native());
}

TEST(sw_render_bitmap_death, source_area_outside_the_drawn_image_fails)
{
    bitmap src(2, 3);
    std::vector<unsigned int> dst(16);
    render_style s;
    s.transpose = 1;
    const SDL_Rect r = {0, 0, 2, 3};  // the upright size, not the drawn one
    EXPECT_DEATH(pixory::sw_render_bitmap(dst.data(), 4, src.get_data(), 0, 0, r, s),
                 "failed assertion");
}

}
