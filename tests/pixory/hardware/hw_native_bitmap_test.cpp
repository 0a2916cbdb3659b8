// The legacy hardware renderer through a back end that records the drawing
// operations its bitmaps issue: the passes of every render mode and colour
// transform, tiling by the display's capabilities, and the window check.
#include "pixory/hardware/hw_native_bitmap.hpp"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pixory/bitmap.hpp"
#include "pixory/hardware/pass_table.hpp"
#include "pixory/hardware/recorded_drawing.hpp"
#include "pixory/render_style.hpp"
#include "pixory/test_images.hpp"

namespace {

using pixory::bitmap;
using pixory::display_settings;
using pixory::render_style;
using namespace lantrix_test;

// Stands in for the hardware layer under hw_native_bitmap. Every texture selection, colour, blend
// and quad that the renderer issues is written to calls in issue order, so a test can compare the
// whole sequence.
class recording_bitmap : public pixory::hw_native_bitmap {
public:
    using hw_native_bitmap::hw_native_bitmap;

    bool select_texture(int plane, int ix, int iy) override
    {
        calls.push_back("select plane " + std::to_string(plane) + " tile " + std::to_string(ix)
                        + ',' + std::to_string(iy));
        // Reports the texture as unavailable only for planes listed in missing_planes. After such
        // a refusal, the tile test expects no further call for that tile.
        return missing_planes.count(plane) == 0;
    }
    void set_color(unsigned char r, unsigned char g, unsigned char b, unsigned char a) override
    {
        calls.push_back(color_line(r, g, b, a));
    }
    void set_blend_funcs(unsigned int a, unsigned int b, unsigned int c, unsigned int d) override
    {
        calls.push_back(blend_line(a, b, c, d));
    }
    void render_quad(float tx0, float ty0, float tx1, float ty1, float x0, float y0, float x1,
                     float y1, bool transpose) override
    {
        calls.push_back(quad_line(tx0, ty0, tx1, ty1, x0, y0, x1, y1, transpose));
    }

    // One entry per call, in the formats of recorded_drawing.hpp, so expectations can be built
    // from pass() and select().
    lines calls;
    std::set<int> missing_planes;
};

// A display whose native bitmaps are recording_bitmap objects and whose rectangle and frame calls
// do nothing, so only bitmap drawing reaches the records.
class recording_display : public pixory::hw_display_impl {
public:
    explicit recording_display(const display_settings& s) : hw_display_impl(s) {}

    std::unique_ptr<pixory::native_bitmap> create_native_bitmap(const bitmap* b) override
    {
        return std::make_unique<recording_bitmap>(this, &b->get_data());
    }
    void render_rect(const SDL_Rect&, unsigned int, const render_style&) override {}
    void update_display() override {}

    // The native form of b, drawn with area r at (x, y).
    lines draw(const bitmap& b, int x, int y, const SDL_Rect& r, const render_style& s)
    {
        const std::unique_ptr<pixory::native_bitmap> native = create_native_bitmap(&b);
        native->render(x, y, r, s);
        // Every native bitmap made by this display is a recording_bitmap, which makes the downcast
        // valid; the record is copied out before native is destroyed at the end of draw.
        return static_cast<recording_bitmap&>(*native).calls;
    }
};

// A 2 by 2 bitmap fits in one tile, so every selection in the pass table names tile 0,0.
lines select(int plane) { return {"select plane " + std::to_string(plane) + " tile 0,0"}; }

// Each case gives the render mode, the style alpha, colour transforms 0 and 1, the display's
// separate-blend flag and the exact call sequence. At alpha 128 the grey colours are the alpha-255
// ones (76,153,25, as in the missing-plane test) scaled by 128/255 and rounded down: 153 becomes
// 76. Planes 1 and 2 get the same weights rotated by one channel. Style alpha 0 expects no call at
// all, even with transforms that would otherwise add passes.
const pass_case pass_cases[] = {
    {"identity_draws_plane_0_once", pixory::mode_normal, 255, identity, identity, 1,
     select(0) + pass("0,3,1,0", "255,255,255,255")},
    {"grey_level_draws_planes_0_1_2", pixory::mode_normal, 128, grey, grey, 1,
     select(0) + pass("0,3,1,0", "38,76,12,128") + select(1) + pass("0,0,1,0", "76,12,38,0")
         + select(2) + pass("0,0,1,0", "12,38,76,0")},
    {"add_colour_draws_plane_3", pixory::mode_normal, 255, add_colour, add_colour, 1,
     select(0) + pass("0,3,1,0", "255,255,255,255") + select(3) + pass("0,0,1,0", "16,32,48,0")},
    {"two_transforms_draw_transform_1_by_destination_alpha_first", pixory::mode_normal, 255,
     identity, half, 1,
     select(0) + pass("4,3,1,0", "128,128,128,255") + select(0) + pass("5,0,1,0", "255,255,255,255")},
    {"add_mode_leaves_the_destination_whole", pixory::mode_add, 255, identity, identity, 1,
     select(0) + pass("0,0,1,0", "255,255,255,0")},
    {"add_alpha_mode_adds_coverage_to_destination_alpha", pixory::mode_add_alpha, 200, grey, grey,
     1, select(5) + pass("0,0,0,0", "0,0,0,200")},
    {"stencil_mode_draws_plane_5_without_stencil_switching", pixory::mode_stencil, 255, identity,
     identity, 1, select(5) + pass("1,0,1,0", "0,0,0,255")},
    {"without_separate_blend_the_destination_is_weakened_first", pixory::mode_normal, 255,
     identity, identity, 0,
     select(4) + pass("1,7,1,7", "255,255,255,0") + select(0) + pass("0,0,1,0", "255,255,255,0")},
    {"style_alpha_0_draws_nothing", pixory::mode_normal, 0, grey, add_colour, 1, lines{}},
};

class legacy_pass_list : public testing::TestWithParam<pass_case> {};

// The 2 by 2 bitmap, drawn whole at (5, 6), gives the quad 5,6-7,8 that pass() writes into every
// expected pass.
TEST_P(legacy_pass_list, issues_the_passes_of_the_style)
{
    const pass_case& c = GetParam();
    recording_display d(display_settings(64, 48));
    d.separate_blend_ok = c.separate_blend;
    render_style s;
    s.alpha = c.alpha;
    s.render_mode = c.mode;
    s.set_color_transform(0, c.t0);
    s.set_color_transform(1, c.t1);
    EXPECT_EQ(d.draw(from_rows(filled(2, 2, 0x00102030)), 5, 6, SDL_Rect{0, 0, 2, 2}, s),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(render_styles, legacy_pass_list, testing::ValuesIn(pass_cases),
                         [](const testing::TestParamInfo<pass_case>& i) { return i.param.name; });

// A freshly built display claims only 256 by 256 power-of-two square textures and no separate
// blend, until a test raises these values.
TEST(hw_display_impl, capabilities_start_at_the_most_limited_hardware)
{
    const recording_display d(display_settings(64, 48));
    EXPECT_EQ(d.min_texture_width, 1u);
    EXPECT_EQ(d.max_texture_width, 256u);
    EXPECT_EQ(d.min_texture_height, 1u);
    EXPECT_EQ(d.max_texture_height, 256u);
    EXPECT_EQ(d.npot_ok, 0);
    EXPECT_EQ(d.non_square_ok, 0);
    EXPECT_EQ(d.separate_blend_ok, 0);
}

// The 300 by 100 bitmap splits at 256 texels into tiles 256 and 44 wide. Source x 248 to 260
// crosses that seam: tile 0 gives u 248/256 = 0.96875 to 1 at screen x 10 to 18, and tile 1 gives
// texels 0 to 4 at 18 to 22. With exact sizes, tile 1 has u 4/44 ≈ 0.0909091 and both tiles have v
// 2/100 = 0.02. With power-of-two square textures, tile 0 sits in a 256 by 256 texture, so its v
// is 2/256.
TEST(hw_native_bitmap, tiles_and_texture_sizes_follow_the_display_capabilities)
{
    const struct {
        int npot, non_square;
        lines quads;
    } cases[] = {
        {1, 1, {"quad 0.96875,0-1,0.02 at 10,20-18,22", "quad 0,0-0.0909091,0.02 at 18,20-22,22"}},
        // Tile 1 is 44 by 100 texels in a 128 by 128 texture.
        {0, 0,
         {"quad 0.96875,0-1,0.0078125 at 10,20-18,22", "quad 0,0-0.03125,0.015625 at 18,20-22,22"}},
    };
    const bitmap b(300, 100);
    for (const auto& c : cases) {
        recording_display d(display_settings(64, 48));
        d.npot_ok = c.npot;
        d.non_square_ok = c.non_square;
        d.separate_blend_ok = 1;
        // Built directly over d rather than through create_native_bitmap, so get_target can be
        // checked against d.
        recording_bitmap native(&d, &b.get_data());
        EXPECT_EQ(native.tiles_across(), 2u);
        EXPECT_EQ(native.tiles_down(), 1u);
        EXPECT_EQ(native.get_target(), &d);
        native.render(10, 20, SDL_Rect{248, 0, 12, 2}, render_style());
        const lines expected = {"select plane 0 tile 0,0", "blend 0,3,1,0", "color 255,255,255,255",
                                c.quads[0],  "select plane 0 tile 1,0", "blend 0,3,1,0",
                                "color 255,255,255,255", c.quads[1]};
        EXPECT_EQ(native.calls, expected) << c.npot << c.non_square;
    }
}

// Grey would draw planes 0, 1 and 2. With plane 1 refused, the record ends at its selection: there
// is no pass for plane 1 and plane 2 is never selected.
TEST(hw_native_bitmap, a_texture_that_cannot_be_had_leaves_the_tile_out)
{
    recording_display d(display_settings(64, 48));
    d.separate_blend_ok = 1;
    const bitmap b = from_rows(filled(2, 2, 0x00102030));
    recording_bitmap native(&d, &b.get_data());
    native.missing_planes = {1};
    render_style s;
    s.set_color_transform(grey);
    native.render(5, 6, SDL_Rect{0, 0, 2, 2}, s);
    EXPECT_EQ(native.calls, select(0) + pass("0,3,1,0", "76,153,25,255") + select(1));
}

// With borders 8 and 4, the drawable area is 80 by 56 from the origin. The 2 by 2 bitmap at (78,
// 54) ends exactly on the edge. Drawing at (79, 0) passes the right edge, (0, 55) the bottom edge
// and (-1, 0) the left edge, and each of these is expected to die in an assertion.
TEST(hw_native_bitmap, draws_anywhere_in_the_window_borders_included)
{
    display_settings s(64, 48);
    s.border_left = s.border_right = 8;
    s.border_top = s.border_bottom = 4;
    recording_display d(s);
    const bitmap b = from_rows(filled(2, 2, 0x00102030));
    // The right and bottom borders end at 80 and 56.
    EXPECT_EQ(d.draw(b, 78, 54, SDL_Rect{0, 0, 2, 2}, render_style()).back(),
              "quad 0,0-1,1 at 78,54-80,56");
    EXPECT_DEATH(d.draw(b, 79, 0, SDL_Rect{0, 0, 2, 2}, render_style()), "failed assertion");
    EXPECT_DEATH(d.draw(b, 0, 55, SDL_Rect{0, 0, 2, 2}, render_style()), "failed assertion");
    EXPECT_DEATH(d.draw(b, -1, 0, SDL_Rect{0, 0, 2, 2}, render_style()), "failed assertion");
}

}
