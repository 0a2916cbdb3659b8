#include "ostrel/util/freetype_font.hpp"

#include <cmath>
#include <cstdint>
#include <memory>

#include <ft2build.h>
#include FT_DRIVER_H
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <gtest/gtest.h>

#include "ostrel/util/font_test_support.hpp"

namespace {

using namespace ostrel;

const std::string& dejavu_sans()
{
    static const std::string data = lantrix_test::read_dejavu_font("DejaVuSans.ttf");
    return data;
}

// Big-endian 16-bit fields of the font's own tables, read without FreeType.
struct truetype_tables {
    explicit truetype_tables(const std::string& data) : data(data) {}

    int field(const char* tag, int offset) const
    {
        const int count = u16(4);
        for (int i = 0; i < count; ++i) {
            const std::size_t record = 12 + 16 * std::size_t(i);
            if (data.compare(record, 4, tag) == 0)
                return s16(u32(record + 8) + offset);
        }
        throw std::runtime_error(std::string("no table ") + tag);
    }

    int u16(std::size_t at) const { return byte(at) << 8 | byte(at + 1); }
    int s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::size_t u32(std::size_t at) const { return std::size_t(u16(at)) << 16 | u16(at + 2); }
    int byte(std::size_t at) const { return static_cast<unsigned char>(data.at(at)); }

    const std::string& data;
};

TEST(freetype_font, metrics_follow_the_bounding_box_and_line_height)
{
    const truetype_tables tables(dejavu_sans());
    const int units_per_em = tables.field("head", 18);
    const int y_min = tables.field("head", 38);
    const int y_max = tables.field("head", 42);
    const int line_height = tables.field("hhea", 4) - tables.field("hhea", 6) + tables.field("hhea", 8);

    const freetype_font font(dejavu_sans());
    // At one pixel per font unit the metrics are the font's own numbers; at
    // half that size the halves round up (and the descent's half down).
    struct size_case {
        int size;
        double scale;
    };
    for (const size_case c : {size_case{units_per_em, 1.0}, size_case{units_per_em / 2, 0.5}}) {
        EXPECT_EQ(font.get_ascent(c.size), int(std::ceil(y_max * c.scale))) << c.size;
        EXPECT_EQ(font.get_descent(c.size), -int(std::ceil(y_min * c.scale))) << c.size;
        EXPECT_EQ(font.get_line_skip(c.size), int(std::ceil(line_height * c.scale))) << c.size;
    }
}

TEST(freetype_font, size_zero_on_a_fresh_font_leaves_metrics_zero)
{
    const freetype_font font(dejavu_sans());
    EXPECT_EQ(font.get_ascent(0), 0);
    EXPECT_EQ(font.get_descent(0), 0);
    EXPECT_EQ(font.get_line_skip(0), 0);
    EXPECT_GT(font.get_ascent(12), 0);
}

TEST(freetype_font, space_has_an_empty_mask_and_a_positive_advance)
{
    const freetype_font font(dejavu_sans());
    const multi_array<unsigned char, 2> mask = font.get_glyph(16, ' ');
    EXPECT_EQ(mask.get_bounds(), (box<int, 2>()));
    EXPECT_TRUE(mask.data.empty());
    EXPECT_GT(font.get_advance(16, ' ', 'a'), 0);
}

// FreeType itself, driven directly, as the reference for what the font
// class copies and where it places it.
struct reference_glyph {
    reference_glyph(const std::string& data, int size, unsigned int c)
    {
        EXPECT_EQ(FT_Init_FreeType(&library), 0);
        EXPECT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data.data()),
                                     FT_Long(data.size()), 0, &face), 0);
        EXPECT_EQ(FT_Set_Pixel_Sizes(face, size, size), 0);
        EXPECT_EQ(FT_Load_Char(face, c, FT_LOAD_RENDER), 0);
    }
    ~reference_glyph()
    {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
    static int ceil_pixels(FT_Pos v) { return int(std::ceil(v / 64.0)); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

TEST(freetype_font, glyph_mask_sits_at_its_bearings_from_the_pen)
{
    const freetype_font font(dejavu_sans());
    for (unsigned int c : {unsigned('l'), unsigned('g'), unsigned('W'), 0xE9u /* e with acute */}) {
        const reference_glyph reference(dejavu_sans(), 24, c);
        const FT_GlyphSlot slot = reference.face->glyph;
        const multi_array<unsigned char, 2> mask = font.get_glyph(24, c);
        const vector<int, 2> corner = vec(reference_glyph::ceil_pixels(slot->metrics.horiBearingX),
                                          -reference_glyph::ceil_pixels(slot->metrics.horiBearingY));
        const box<int, 2> expected_bounds(corner, corner + vec(int(slot->bitmap.width), int(slot->bitmap.rows)));
        ASSERT_EQ(mask.get_bounds(), expected_bounds) << c;
        for (int y = 0; y < int(slot->bitmap.rows); ++y)
            for (int x = 0; x < int(slot->bitmap.width); ++x)
                ASSERT_EQ(mask[corner + vec(x, y)], slot->bitmap.buffer[x + slot->bitmap.pitch * y]) << c;
        EXPECT_EQ(font.get_glyph_bounds(24, c), mask.get_bounds()) << c;
    }
    // 'l' stands right of the pen and rises above the baseline.
    const box<int, 2> l = font.get_glyph_bounds(24, 'l');
    EXPECT_GT(l.min_corner[0], 0);
    EXPECT_LT(l.min_corner[1], 0);
    EXPECT_EQ(l.max_corner[1], 0);
}

TEST(freetype_font, rendered_glyph_is_the_rasterisers_coverage_at_its_corner)
{
    const freetype_font font(dejavu_sans());
    // Sizes alternate so that every call resizes the shared face first.
    for (int size : {12, 24})
        for (unsigned int c : {unsigned('l'), unsigned('g'), unsigned(' '), 0xE9u /* e with acute */}) {
            const reference_glyph reference(dejavu_sans(), size, c);
            const FT_GlyphSlot slot = reference.face->glyph;
            const freetype_rendered_glyph rendered = font.render_char(size, c);
            EXPECT_EQ(rendered.corner, vec(slot->bitmap_left, -slot->bitmap_top)) << c << " at " << size;
            EXPECT_EQ(rendered.advance, slot->advance.x >> 6) << c << " at " << size;
            ASSERT_EQ(rendered.coverage.width, slot->bitmap.width) << c;
            ASSERT_EQ(rendered.coverage.rows, slot->bitmap.rows) << c;
            for (unsigned int y = 0; y < slot->bitmap.rows; ++y)
                for (unsigned int x = 0; x < slot->bitmap.width; ++x)
                    ASSERT_EQ(rendered.coverage.buffer[x + rendered.coverage.pitch * y],
                              slot->bitmap.buffer[x + slot->bitmap.pitch * y]) << c;
        }
}

TEST(freetype_font, advance_ignores_the_next_character)
{
    const freetype_font font(dejavu_sans());
    const reference_glyph reference(dejavu_sans(), 20, 'A');
    const int advance = reference_glyph::ceil_pixels(reference.face->glyph->metrics.horiAdvance);
    EXPECT_GT(advance, 0);
    // "AV" is a kerning pair in most fonts; no kerning is applied.
    for (unsigned int next : {0u, unsigned('V'), unsigned('A'), 0x10FFFFu})
        EXPECT_EQ(font.get_advance(20, 'A', next), advance) << next;
}

// A setting of the FreeType instance, which a fresh instance starts without.
FT_Bool no_stem_darkening(const freetype_font& font)
{
    FT_Bool value = 0;
    FT_Property_Get(const_cast<FT_Library>(font.get_library_handle()), "cff", "no-stem-darkening", &value);
    return value;
}

// A module that FreeType's instance destroys as it is shut down, and only
// then: it tells a shut-down instance from one that was merely let go.
bool watcher_destroyed = false;

const FT_Module_Class shut_down_watcher = {
    0,                              // module_flags: neither a driver nor a renderer
    FT_Long(16 * sizeof(void*)),    // module_size: room for FreeType's module record
    "lantrix_shut_down_watcher",    // module_name
    0x10000,                        // module_version
    0x20000,                        // module_requires
    nullptr,                        // module_interface
    nullptr,                        // module_init
    [](FT_Module) { watcher_destroyed = true; },
    nullptr,                        // get_interface
};

TEST(freetype_font, live_fonts_share_one_freetype_instance_and_the_last_one_shuts_it_down)
{
    auto first = std::make_unique<freetype_font>(dejavu_sans());
    auto second = std::make_unique<freetype_font>(lantrix_test::read_dejavu_font("DejaVuSansMono.ttf"));
    EXPECT_EQ(first->get_library_handle(), second->get_library_handle());
    watcher_destroyed = false;
    ASSERT_EQ(FT_Add_Module(const_cast<FT_Library>(first->get_library_handle()), &shut_down_watcher), 0);
    // Marks the shared instance: a library that was shut down and started
    // again has the default back, whatever address it gets.
    const FT_Bool initial = no_stem_darkening(*first);
    FT_Bool marked = !initial;
    ASSERT_EQ(FT_Property_Set(const_cast<FT_Library>(first->get_library_handle()), "cff", "no-stem-darkening",
                              &marked),
              0);
    ASSERT_EQ(no_stem_darkening(*second), marked);
    first.reset();
    EXPECT_EQ(no_stem_darkening(*second), marked) << "the instance outlives the first font";
    EXPECT_FALSE(watcher_destroyed) << "the instance outlives the first font";
    second.reset();
    EXPECT_TRUE(watcher_destroyed) << "the instance of the last font was not shut down";
    const freetype_font third(dejavu_sans());
    EXPECT_NE(third.get_library_handle(), nullptr);
    EXPECT_EQ(no_stem_darkening(third), initial) << "the instance of the last font was not shut down";
    EXPECT_FALSE(third.get_glyph(16, 'x').data.empty());
}

TEST(freetype_font, bytes_that_are_no_font_are_a_runtime_error)
{
    try {
        freetype_font font("not a font at all");
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unable to load font");
    }
}

}
