// The tiled texture renderer over a rasterizer that records its calls: the
// passes of every render mode and colour transform, the texel planes, and
// the tiling of bitmaps larger than a texture.
#include "pixory/opengl/new_hw_native_bitmap.hpp"

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "pixory/bitmap.hpp"
#include "pixory/hardware/pass_table.hpp"
#include "pixory/opengl/new_hw_display_impl.hpp"
#include "pixory/opengl/recording_rasterizer.hpp"
#include "pixory/render_style.hpp"
#include "pixory/test_images.hpp"

namespace {

using pixory::bitmap;
using pixory::render_style;
using pixory::detail::new_hw_native_bitmap;
using namespace lantrix_test;

// Making texture tN in a format for a 2 by 2 tile, then drawing with it.
lines make(int n, int format)
{
    // The first use of a plane's texture creates it, loads the whole 2 by 2 tile and binds it.
    // Textures are numbered in order of creation, not by plane.
    const std::string t = "t" + std::to_string(n);
    return {"create " + t + " format " + std::to_string(format) + " 2x2", "load " + t + " 0,0 2x2",
            "texture " + t};
}

// A texture already made is only bound again, as when both transforms draw from plane 0.
lines use(int n) { return {"texture t" + std::to_string(n)}; }

// The passes match the legacy renderer's table, but textures are named by creation order and carry
// a format. For this opaque bitmap, planes 0, 1 and 2 use format 1, planes 3 and 4 use format 3,
// and plane 5 uses format 2. Stencil mode here switches stencil writing on around the quad.
// Without separate blend, add mode needs no extra first pass.
const pass_case pass_cases[] = {
    {"identity_opaque_draws_plane_0_once", pixory::mode_normal, 255, identity, identity, 1,
     make(1, 1) + pass("0,3,1,0", "255,255,255,255")},
    {"style_alpha_weighs_the_colour", pixory::mode_normal, 128, identity, identity, 1,
     make(1, 1) + pass("0,3,1,0", "128,128,128,128")},
    {"grey_level_draws_planes_0_1_2", pixory::mode_normal, 255, grey, grey, 1,
     make(1, 1) + pass("0,3,1,0", "76,153,25,255") + make(2, 1) + pass("0,0,1,0", "153,25,76,0")
         + make(3, 1) + pass("0,0,1,0", "25,76,153,0")},
    {"add_colour_draws_plane_3", pixory::mode_normal, 255, add_colour, add_colour, 1,
     make(1, 1) + pass("0,3,1,0", "255,255,255,255") + make(2, 3) + pass("0,0,1,0", "16,32,48,0")},
    {"two_transforms_draw_transform_1_by_destination_alpha_first", pixory::mode_normal, 255,
     identity, half, 1,
     make(1, 1) + pass("4,3,1,0", "128,128,128,255") + use(1) + pass("5,0,1,0", "255,255,255,255")},
    {"add_mode_leaves_the_destination_whole", pixory::mode_add, 255, identity, identity, 1,
     make(1, 1) + pass("0,0,1,0", "255,255,255,0")},
    {"add_alpha_mode_adds_coverage_to_destination_alpha", pixory::mode_add_alpha, 200, grey, grey,
     1, make(1, 2) + pass("0,0,0,0", "0,0,0,200")},
    {"stencil_mode_writes_the_stencil_only", pixory::mode_stencil, 255, identity, identity, 1,
     make(1, 2) + lines{"blend 1,0,1,0", "color 0,0,0,255", "stencil on",
                        "quad 0,0-1,1 at 5,6-7,8", "stencil off"}},
    {"without_separate_blend_the_destination_is_weakened_first", pixory::mode_normal, 255,
     identity, identity, 0,
     make(1, 3) + pass("1,7,1,7", "255,255,255,0") + make(2, 1) + pass("0,0,1,0", "255,255,255,0")},
    {"without_separate_blend_add_mode_has_no_weakening", pixory::mode_add, 255, identity, identity,
     0, make(1, 1) + pass("0,0,1,0", "255,255,255,0")},
    {"style_alpha_0_calls_nothing", pixory::mode_normal, 0, grey, add_colour, 1, lines{}},
};

class pass_list : public testing::TestWithParam<pass_case> {};

TEST_P(pass_list, draws_the_passes_of_the_style)
{
    const pass_case& c = GetParam();
    recording_rasterizer r;
    r.separate_blend_ok = c.separate_blend;
    const bitmap b = from_rows(filled(2, 2, 0x00102030));
    // The native bitmap draws straight on the rasterizer, which records every call in r.calls,
    // texture creation included.
    new_hw_native_bitmap native(&r, &b.get_data());
    render_style s;
    s.alpha = c.alpha;
    s.render_mode = c.mode;
    s.set_color_transform(0, c.t0);
    s.set_color_transform(1, c.t1);
    native.render(5, 6, SDL_Rect{0, 0, 2, 2}, s);
    EXPECT_EQ(r.calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P(render_styles, pass_list, testing::ValuesIn(pass_cases),
                         [](const testing::TestParamInfo<pass_case>& i) { return i.param.name; });

TEST(new_hw_native_bitmap, translucent_bitmaps_keep_alpha_in_plane_0)
{
    recording_rasterizer r;
    r.separate_blend_ok = 1;
    // One pixel with transparency 0x80 makes plane 0 use format 0, where the opaque bitmaps of the
    // pass table get format 1.
    const bitmap b = from_rows({{0x00102030, 0x80102030}});
    new_hw_native_bitmap native(&r, &b.get_data());
    native.render(0, 0, SDL_Rect{0, 0, 2, 1}, render_style());
    ASSERT_FALSE(r.calls.empty());
    EXPECT_EQ(r.calls[0], "create t1 format 0 2x2");
}

TEST(new_hw_native_bitmap, textures_are_made_once)
{
    recording_rasterizer r;
    const bitmap b = from_rows(filled(2, 2, 0x00102030));
    new_hw_native_bitmap native(&r, &b.get_data());
    native.render(0, 0, SDL_Rect{0, 0, 2, 2}, render_style());
    r.calls.clear();
    // A second render over the same bitmap binds t1 again without creating any texture.
    native.render(0, 0, SDL_Rect{0, 0, 2, 2}, render_style());
    EXPECT_EQ(std::count_if(r.calls.begin(), r.calls.end(),
                            [](const std::string& l) { return l.compare(0, 6, "create") == 0; }),
              0);
    EXPECT_NE(std::find(r.calls.begin(), r.calls.end(), "texture t1"), r.calls.end());
}

TEST(new_hw_native_bitmap, releases_its_textures)
{
    recording_rasterizer r;
    const bitmap b = from_rows(filled(2, 2, 0x00102030));
    {
        new_hw_native_bitmap native(&r, &b.get_data());
        native.render(0, 0, SDL_Rect{0, 0, 2, 2}, render_style());
        // Clearing here leaves only what the destructor records when native goes out of scope.
        r.calls.clear();
    }
    // Only the set of deletions is checked, not their order.
    std::sort(r.calls.begin(), r.calls.end());
    EXPECT_EQ(r.calls, (lines{"delete t1", "delete t2"}));
}

TEST(new_hw_native_bitmap, a_texture_that_cannot_be_made_draws_nothing)
{
    recording_rasterizer r;
    // Each render tries plane 0 once, is refused and stops, so neither a quad nor the grey
    // transform's planes 1 and 2 appear.
    r.refuse_textures = true;
    const bitmap b = from_rows(filled(2, 2, 0x00102030));
    new_hw_native_bitmap native(&r, &b.get_data());
    render_style s;
    s.set_color_transform(grey);
    native.render(0, 0, SDL_Rect{0, 0, 2, 2}, s);
    native.render(0, 0, SDL_Rect{0, 0, 2, 2}, s);
    // Tried again at the next draw, and no quad drawn from nothing.
    EXPECT_EQ(r.calls, (lines{"refused", "refused"}));
}

// Coverage sits in the low byte of each texel and colour in the upper three. Planes 1 and 2 rotate
// the colour by one channel each (0x102030, 0x203010, 0x301020). Plane 3 repeats coverage in all
// four bytes, plane 4 holds it in the colour bytes, and plane 5 holds it in the low byte alone.
// Without separate blend, planes 0 to 3 carry 0 in the low byte.
TEST(new_hw_native_bitmap, planes_hold_the_channels_in_rotated_order)
{
    // 0x40 transparency: coverage a = 0xBF.
    const unsigned int expected[2][6] = {
        {0x102030BF, 0x203010BF, 0x301020BF, 0xBFBFBFBF, 0xBFBFBF00, 0x000000BF},
        {0x10203000, 0x20301000, 0x30102000, 0xBFBFBF00, 0xBFBFBF00, 0x000000BF},
    };
    const unsigned int formats[6] = {0, 1, 1, 3, 3, 2};
    for (int separate = 1; separate >= 0; --separate) {
        recording_rasterizer r;
        r.separate_blend_ok = separate;
        const bitmap b = from_rows({{0x40102030}});
        new_hw_native_bitmap native(&r, &b.get_data());
        // Each plane is generated on demand, and its recorded texture is read back through
        // get_texture.
        for (int p = 0; p < new_hw_native_bitmap::num_texture_planes; ++p) {
            native.generate_texture(p, 0, 0);
            const auto& t =
                static_cast<recording_rasterizer::recorded_texture&>(*native.get_texture(p, 0, 0));
            EXPECT_EQ(t.texels, std::vector<unsigned int>{expected[1 - separate][p]})
                << "plane " << p << " separate " << separate;
            EXPECT_EQ(t.format, formats[p]) << "plane " << p;
        }
    }
}

struct tiling_case {
    int npot, non_square;
    unsigned int sizes[2][2];
};

// The tiles stay 256 and 44 texels wide and 100 high whatever the capabilities; only the texture
// around each tile changes. Powers of two round 44 to 64 and 100 to 128. Square textures take the
// larger side, so the 44 by 100 tile needs 100 by 100, or 128 by 128 when also rounded.
TEST(new_hw_native_bitmap, wide_bitmaps_are_tiled_into_rounded_textures)
{
    const tiling_case cases[] = {
        {1, 1, {{256, 100}, {44, 100}}},
        {0, 1, {{256, 128}, {64, 128}}},
        {0, 0, {{256, 256}, {128, 128}}},
        {1, 0, {{256, 256}, {100, 100}}},
    };
    const bitmap b(300, 100);
    for (const tiling_case& c : cases) {
        recording_rasterizer r;
        r.npot_ok = c.npot;
        r.non_square_ok = c.non_square;
        new_hw_native_bitmap native(&r, &b.get_data());
        ASSERT_EQ(native.tiles_across(), 2u);
        ASSERT_EQ(native.tiles_down(), 1u);
        EXPECT_EQ(native.get_texture_width(0), 256u);
        EXPECT_EQ(native.get_texture_width(1), 44u);
        EXPECT_EQ(native.get_texture_height(0), 100u);
        for (int ix = 0; ix < 2; ++ix) {
            native.generate_texture(1, ix, 0);
            const auto& t =
                static_cast<recording_rasterizer::recorded_texture&>(*native.get_texture(1, ix, 0));
            EXPECT_EQ(t.width, c.sizes[ix][0]) << c.npot << c.non_square << " tile " << ix;
            EXPECT_EQ(t.height, c.sizes[ix][1]) << c.npot << c.non_square << " tile " << ix;
            // Only the tile's own texels are loaded: 256 × 100 = 25600 and 44 × 100 = 4400,
            // whatever the texture size.
            EXPECT_EQ(t.texels.size(), ix == 0 ? 25600u : 4400u);
        }
        // Each create is directly followed by its load, so the loads are calls 1 and 3, and both
        // cover the tile size rather than the rounded texture.
        EXPECT_EQ(r.calls[1], "load t1 0,0 256x100");
        EXPECT_EQ(r.calls[3], "load t2 0,0 44x100");
    }
}

TEST(new_hw_native_bitmap, round_up_keeps_minimums_and_huge_sides)
{
    recording_rasterizer r;
    r.min_texture_width = 64;
    r.non_square_ok = 1;
    const bitmap b(1, 1);
    new_hw_native_bitmap native(&r, &b.get_data());
    // A side below the minimum width goes up to it (3 to 64). A side of 8000 goes to the next
    // power of two, 8192. A side of 9000 and a side of 1 stay as they are.
    unsigned int w = 3, h = 9000;
    native.round_up(w, h);
    EXPECT_EQ(w, 64u);
    EXPECT_EQ(h, 9000u);
    w = 8000;
    h = 1;
    native.round_up(w, h);
    EXPECT_EQ(w, 8192u);
    EXPECT_EQ(h, 1u);
}

TEST(new_hw_native_bitmap, quads_meet_exactly_at_tile_seams)
{
    recording_rasterizer r;
    r.npot_ok = 1;
    r.non_square_ok = 1;
    r.separate_blend_ok = 1;
    const bitmap b(300, 2);
    new_hw_native_bitmap native(&r, &b.get_data());
    // Source x 248 to 260 of a 300-wide bitmap crosses the seam at 256. Tile 0 draws texels 248 to
    // 256 to x 10 to 18, and tile 1 draws texels 0 to 4 of its 44 to x 18 to 22. The two quads
    // share x 18 with no gap or overlap.
    native.render(10, 20, SDL_Rect{248, 0, 12, 2}, render_style());
    lines quads;
    std::copy_if(r.calls.begin(), r.calls.end(), std::back_inserter(quads),
                 [](const std::string& l) { return l.compare(0, 4, "quad") == 0; });
    EXPECT_EQ(quads, (lines{"quad 0.96875,0-1,1 at 10,20-18,22",
                            "quad 0,0-0.0909091,1 at 18,20-22,22"}));
}

TEST(new_hw_native_bitmap, mirrored_and_turned_quads_run_backwards)
{
    struct {
        int transpose, flip_h, flip_v;
        SDL_Rect source;
        const char* quad;
    } cases[] = {
        {0, 0, 0, {1, 0, 2, 3}, "quad 0.25,0-0.75,0.75 at 0,0-2,3"},
        {0, 1, 0, {1, 0, 2, 3}, "quad 0.25,0-0.75,0.75 at 2,0-0,3"},
        {0, 0, 1, {1, 0, 2, 3}, "quad 0.25,0-0.75,0.75 at 0,3-2,0"},
        // Drawn 3 wide and 2 high; the source's top row is the right column.
        {1, 0, 0, {0, 1, 3, 2}, "quad 0.25,0-0.75,0.75 at 3,0-0,2 transposed"},
    };
    // The expected texture coordinates divide by 4 in both directions, so columns 1 to 3 map to u
    // 0.25 to 0.75 and rows 0 to 3 map to v 0 to 0.75. Mirroring swaps the screen ends of the quad
    // while the texture range stays the same. The transposed case's rect {0, 1, 3, 2} yields that
    // same texture range.
    const bitmap b(4, 3);
    for (const auto& c : cases) {
        recording_rasterizer r;
        r.separate_blend_ok = 1;
        new_hw_native_bitmap native(&r, &b.get_data());
        render_style s;
        s.transpose = c.transpose;
        s.flip_h = c.flip_h;
        s.flip_v = c.flip_v;
        native.render(0, 0, c.source, s);
        EXPECT_NE(std::find(r.calls.begin(), r.calls.end(), c.quad), r.calls.end())
            << c.quad << " in " << testing::PrintToString(r.calls);
    }
}

TEST(new_hw_display_impl, rectangles_blend_premultiplied_colour)
{
    auto* r = new recording_rasterizer;
    pixory::detail::new_hw_display_impl impl(pixory::display_settings(64, 48), r);
    render_style s;
    const SDL_Rect area = {1, 2, 3, 4};
    // 0x807F0000 is recorded as red 127 with the transparency byte 0x80 as the fourth channel,
    // with no texture and zero texture coordinates; the area {1, 2, 3, 4} becomes the quad
    // 1,2-4,6. In stencil mode the same rect is drawn in colour 0,0,0,0 between stencil on and
    // stencil off.
    impl.render_rect(area, 0x807F0000, s);
    s.render_mode = pixory::mode_stencil;
    impl.render_rect(area, 0x807F0000, s);
    impl.update_display();
    impl.clear_stencil_buffer();
    EXPECT_EQ(r->calls, (lines{"texture none", "color 127,0,0,128", "blend 0,2,0,2",
                               "quad 0,0-0,0 at 1,2-4,6", "stencil on", "texture none",
                               "color 0,0,0,0", "blend 0,2,0,2", "quad 0,0-0,0 at 1,2-4,6",
                               "stencil off", "update", "clear stencil"}));
}

}
