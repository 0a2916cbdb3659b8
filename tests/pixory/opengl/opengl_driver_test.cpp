// The "opengl" driver on a real OpenGL context (an X server, Xvfb in CI):
// frames are read back with glReadPixels and compared with the software
// driver's, or with frames drawn through the capabilities the context has.
#include "pixory/opengl/open_opengl.hpp"

#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "pixory/bitmap.hpp"
#include "pixory/display.hpp"
#include "pixory/headless_video.hpp"
#include "pixory/opengl/new_hw_display_impl.hpp"
#include "pixory/opengl/opengl_rasterizer.hpp"
#include "pixory/orientation_cross_check.hpp"
#include "pixory/render_context.hpp"
#include "pixory/render_style.hpp"
#include "support/keep_gl_driver_loaded.hpp"

namespace {

using pixory::bitmap;
using pixory::color_transform;
using pixory::display_settings;
using pixory::render_context;
using pixory::render_style;
using namespace lantrix_test;

// The window area from (x0, y0) as words 0x00RRGGBB, top row first.
image read_back(int x0, int y0, int w, int h)
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::vector<unsigned char> bytes(std::size_t(w) * std::size_t(h) * 4);
    // Packing alignment 1 makes the rows lie back to back, as the byte index below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // OpenGL counts rows from the bottom, so the area's lower edge is found from the viewport
    // height and the rows are reversed while copying. The alpha byte read back is dropped.
    glReadPixels(x0, viewport[3] - y0 - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    image rows(std::size_t(h), std::vector<unsigned int>(std::size_t(w), 0u));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &bytes[(std::size_t(h - 1 - y) * std::size_t(w) + std::size_t(x)) * 4];
            rows[std::size_t(y)][std::size_t(x)] = unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
        }
    }
    return rows;
}

// Where two frames differ by more than 2 in a colour channel.
std::string differences(const image& a, const image& b)
{
    // Returns an empty string when every channel is within 2, so a test compares the result with
    // "" and sees the list on failure. Only the first 8 differing pixels are described, and the
    // break counts each pixel once. Coordinates print in decimal and colours in hex.
    std::ostringstream out;
    if (a.size() != b.size())
        return "different sizes";
    int shown = 0;
    for (std::size_t y = 0; y < a.size(); ++y) {
        for (std::size_t x = 0; x < a[y].size(); ++x) {
            for (int shift = 0; shift <= 16; shift += 8) {
                const int ca = int(a[y][x] >> shift & 0xFF), cb = int(b[y][x] >> shift & 0xFF);
                if (std::abs(ca - cb) > 2) {
                    if (shown++ < 8)
                        out << std::hex << '(' << std::dec << x << ',' << y << ") " << std::hex
                            << (a[y][x] & 0xFFFFFF) << " vs " << (b[y][x] & 0xFFFFFF) << "; ";
                    break;
                }
            }
        }
    }
    return out.str();
}

class opengl_driver : public testing::Test {
protected:
    void SetUp() override
    {
        // Without a display to connect to, the whole fixture is skipped rather than failed.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X server";
        start("x11");
    }
    void TearDown() override
    {
        screen.close();
        if (started)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void start(const char* video_driver)
    {
        // SDL reads SDL_VIDEODRIVER when video starts, so a running video subsystem is shut down
        // before the driver is switched.
        if (started)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("SDL_VIDEODRIVER", video_driver, 1);
        // The X server may refuse a new connection for a moment after the
        // last one closed.
        int tries = 0;
        while (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 && ++tries < 20)
            SDL_Delay(100);
        ASSERT_LT(tries, 20) << SDL_GetError();
        started = true;
    }

    void open(const char* driver, int scale = 1)
    {
        display_settings s(64, 48);
        s.driver_name = driver;
        s.scale = scale;
        screen.open(s);
        lantrix_test::keep_gl_driver_loaded();
        // Checks that the display reports the driver that was asked for.
        ASSERT_EQ(screen.get_settings().driver_name, driver);
    }

    bool started = false;
    pixory::display screen;
};

TEST_F(opengl_driver, context_has_destination_alpha_and_the_window_size)
{
    open("opengl", 2);
    GLint alpha_bits = 0, viewport[4];
    glGetIntegerv(GL_ALPHA_BITS, &alpha_bits);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // At scale 2, the 64 by 48 display needs a 128 by 96 viewport, and at least 8 alpha bits for
    // the passes that read destination alpha.
    EXPECT_GE(alpha_bits, 8);
    EXPECT_EQ(viewport[2], 128);
    EXPECT_EQ(viewport[3], 96);
}

TEST_F(opengl_driver, capabilities_come_from_the_context)
{
    display_settings s(64, 48);
    pixory::detail::opengl_rasterizer r(s);
    lantrix_test::keep_gl_driver_loaded();
    GLint max_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    // The maximum texture size is the context's GL_MAX_TEXTURE_SIZE in both directions; the other
    // expectations fix the values the rasterizer sets for this context.
    EXPECT_EQ(r.max_texture_width, unsigned(max_size));
    EXPECT_EQ(r.max_texture_height, unsigned(max_size));
    EXPECT_EQ(r.min_texture_width, 1u);
    EXPECT_EQ(r.non_square_ok, 1);
    EXPECT_EQ(r.clear_after_swap, 0);
}

TEST_F(opengl_driver, the_state_cache_makes_no_call_for_a_setting_in_force)
{
    display_settings s(64, 48);
    pixory::detail::opengl_rasterizer r(s);
    lantrix_test::keep_gl_driver_loaded();
    const pixory::detail::texture_ptr t = r.create_texture(0, 4, 4);
    // Each setting differs from the one before it, so its first call must reach OpenGL and its
    // immediate repeat must not. gl_calls_made counts the calls actually made.
    const std::function<void()> settings[] = {
        [&] { r.set_blend_funcs(0, 3, 0, 3); },
        [&] { r.set_texture(t); },
        [&] { r.set_stencil_write(true); },
        [&] { r.set_texture(nullptr); },
        [&] { r.set_stencil_write(false); },
        [&] { r.set_blend_funcs(0, 3, 1, 0); },
    };
    for (std::size_t i = 0; i < std::size(settings); ++i) {
        unsigned long before = pixory::detail::opengl_rasterizer::gl_calls_made();
        settings[i]();
        EXPECT_GT(pixory::detail::opengl_rasterizer::gl_calls_made(), before) << "setting " << i;
        before = pixory::detail::opengl_rasterizer::gl_calls_made();
        settings[i]();
        EXPECT_EQ(pixory::detail::opengl_rasterizer::gl_calls_made(), before) << "again " << i;
    }
}

TEST_F(opengl_driver, every_orientation_follows_the_point_mapping)
{
    open("opengl");
    const bitmap source = from_rows(asymmetric_image());
    for (const orientation& o : all_orientations) {
        // Each orientation is drawn over a fresh 0x00ABCDEF background, and its 16 by 16 corner is
        // compared with predicted()'s frame for that orientation.
        screen.fill_rect(0x00ABCDEF, nullptr);
        render_context c(screen);
        orient(c, o);
        c.render_bitmap(source, pixory::mode_normal);
        EXPECT_EQ(differences(read_back(0, 0, 16, 16),
                              predicted(asymmetric_image(), o, 16, 16, 0x00ABCDEF)),
                  "")
            << o.name();
    }
}

TEST_F(opengl_driver, rectangles_blend_by_their_transparency_byte)
{
    open("opengl");
    screen.fill_rect(0x00FFFFFF, nullptr);
    const SDL_Rect half = {0, 0, 2, 1}, opaque = {2, 0, 2, 1};
    screen.fill_rect(0x807F0000, &half);
    screen.fill_rect(0x00FF0000, &opaque);
    // Over white, red 0x7F with transparency 0x80 gives red 127 + 255 × 128/255 = 255 and green 0
    // + 128 = 128, that is 0xFF8080. The opaque red replaces the white, and the fifth pixel stays
    // white.
    EXPECT_EQ(differences(read_back(0, 0, 5, 1),
                          image{{0xFF8080, 0xFF8080, 0xFF0000, 0xFF0000, 0xFFFFFF}}),
              "");
}

// Translucent pixels, style alpha and multiplied colour, at a zoom. The
// software driver truncates every term of a colour matrix on its own (up to
// 3 below the exact sum), so matrices with more than one term per channel
// are checked against exact sums instead.
void draw_scene(pixory::display& screen)
{
    screen.fill_rect(0x00204060, nullptr);
    const SDL_Rect band = {4, 4, 20, 6};
    screen.fill_rect(0x00C08020, &band);
    image pixels(12, std::vector<unsigned int>(10));
    for (unsigned int y = 0; y < 12; ++y)
        for (unsigned int x = 0; x < 10; ++x) {
            // Premultiplied: no channel above the coverage.
            const unsigned int tt = (x * 25) & 0xFF, a = 255 - tt;
            // Transparency rises by 25 per column. At x 4, y 6 it is 100, so coverage is 155, red
            // is 155 × 6/12 = 77, green is 155 × 4/10 = 62 and blue is 77.
            pixels[y][x] = tt << 24 | (a * y / 12) << 16 | (a * x / 10) << 8 | (a / 2);
        }
    const bitmap sprite = from_rows(pixels);
    const struct {
        int x, y;
        unsigned char alpha;
        color_transform t;
    } draws[] = {
        {2, 2, 255, color_transform()},
        {14, 3, 128, color_transform()},
        {40, 20, 200, color_transform(0x808080, 0, 0)},
        {8, 30, 255, color_transform(0xFF8040, 0, 0)},
    };
    for (const auto& d : draws) {
        // Each draw gets its own render_context, built fresh from the screen.
        render_context c(screen);
        c.translate(d.x, d.y);
        c.apply_alpha(d.alpha);
        c.transform_colors(d.t);
        c.render_bitmap(sprite, pixory::mode_normal);
    }
}

TEST_F(opengl_driver, scene_matches_the_software_driver)
{
    for (int scale : {1, 2}) {
        // For each zoom, the software driver draws first on the dummy video surface and its frame
        // is kept. Video then restarts on X11 for the opengl driver, which draws the same scene
        // for comparison.
        start("dummy");
        open("software", scale);
        draw_scene(screen);
        const int w = 64 * scale, h = 48 * scale;
        const image software = surface_rows(0, 0, w, h);
        screen.close();
        start("x11");
        open("opengl", scale);
        draw_scene(screen);
        EXPECT_EQ(differences(read_back(0, 0, w, h), software), "") << "zoom " << scale;
        screen.close();
    }
}

TEST_F(opengl_driver, colour_matrices_give_the_exact_sum)
{
    open("opengl");
    screen.fill_rect(0x00204060, nullptr);
    // Coverage 80 of 255; green 56, blue 40.
    const bitmap pixel = from_rows({{0xAF003828}});
    // Against the 0x204060 background, the grey pixel comes to about 37.5 + 32 × 175/255 ≈ 59 red
    // (0x3B), 37.5 + 43.9 ≈ 81 green (0x51) and 37.5 + 65.9 ≈ 103 blue (0x67).
    render_context grey(screen);
    grey.transform_colors(color_transform(0, 0xFFFFFF, 0));
    grey.render_bitmap(pixel, pixory::mode_normal);
    render_context blue(screen);
    blue.translate(1, 0);
    blue.apply_alpha(128);
    blue.transform_colors(color_transform(0x0000FF, 0, 0x102030));
    blue.render_bitmap(pixel, pixory::mode_normal);
    // Grey level (153 * 56 + 25 * 40) / 255 = 37.5 plus 175 / 255 of the
    // background. At half alpha: blue 40 and the added colour by coverage
    // 80, each times 128 / 255, plus the background by 1 - 40.2 / 255.
    EXPECT_EQ(differences(read_back(0, 0, 2, 1), image{{0x3B5167, 0x1D3B6C}}), "");
}

// The scene's sprites drawn straight through the renderer with r's
// capabilities changed by adjust, then read back.
image draw_with(const std::function<void(pixory::detail::hw_rasterizer&)>& adjust)
{
    display_settings s(64, 48);
    auto* r = new pixory::detail::opengl_rasterizer(s);
    lantrix_test::keep_gl_driver_loaded();
    // The capabilities are adjusted before the display is built over the rasterizer.
    adjust(*r);
    pixory::detail::new_hw_display_impl impl(s, r);
    impl.fill_rect(SDL_Rect{0, 0, 64, 48}, 0x00204060);
    image pixels(20, std::vector<unsigned int>(30));
    // Every fourth column is fully transparent black; the other columns are opaque, with red y ×
    // 12 and blue x × 8. The sprite is drawn translucently with a three-term colour matrix, then
    // transposed and mirrored in its plain colours.
    for (unsigned int y = 0; y < 20; ++y)
        for (unsigned int x = 0; x < 30; ++x)
            pixels[y][x] = (x % 4 == 0 ? 0xFFu : 0x00u) << 24 | (x % 4 == 0 ? 0 : (y * 12) << 16 | x * 8);
    const bitmap sprite = from_rows(pixels);
    std::unique_ptr<pixory::native_bitmap> native = impl.create_native_bitmap(&sprite);
    render_style st;
    st.alpha = 200;
    st.set_color_transform(color_transform(0x80FF80, 0x404040, 0x102030));
    native->render(3, 4, SDL_Rect{0, 0, 30, 20}, st);
    st.transpose = 1;
    st.flip_h = 1;
    st.alpha = 255;
    st.set_color_transform(color_transform());
    native->render(36, 2, SDL_Rect{2, 1, 17, 25}, st);
    image frame = read_back(0, 0, 64, 48);
    native.reset();
    return frame;
}

TEST_F(opengl_driver, forced_capabilities_draw_the_same_frame)
{
    const image native = draw_with([](pixory::detail::hw_rasterizer&) {});
    const struct {
        const char* name;
        std::function<void(pixory::detail::hw_rasterizer&)> adjust;
    } cases[] = {
        {"small tiles", [](pixory::detail::hw_rasterizer& r) {
             // An 8 by 16 limit splits the 30 by 20 sprite into 4 by 2 tiles. Each case must match
             // the frame drawn with the context's own capabilities, within 2 per channel.
             r.max_texture_width = 8;
             r.max_texture_height = 16;
         }},
        {"powers of two, square", [](pixory::detail::hw_rasterizer& r) {
             r.npot_ok = 0;
             r.non_square_ok = 0;
         }},
        {"no separate blend", [](pixory::detail::hw_rasterizer& r) { r.separate_blend_ok = 0; }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(differences(draw_with(c.adjust), native), "") << c.name;
}

TEST_F(opengl_driver, destination_alpha_chooses_between_the_two_transforms)
{
    open("opengl");
    screen.fill_rect(0x00000000, nullptr);
    const bitmap white = from_rows(filled(8, 2, 0x00FFFFFF));
    const bitmap mark = from_rows(filled(4, 2, 0x00FFFFFF));
    render_context c(screen);
    // The 4 by 2 mark raises destination alpha over columns 0 to 3 only. There the white bitmap
    // reads back as 0x0000FF, and beyond them it reads back white, from transform 0.
    c.render_bitmap(mark, pixory::mode_add_alpha);
    // Blue only where the destination alpha is full.
    c.transform_colors(color_transform(), color_transform(0x0000FF, 0, 0));
    c.render_bitmap(white, pixory::mode_normal);
    EXPECT_EQ(differences(read_back(0, 0, 8, 1),
                          image{{0xFF, 0xFF, 0xFF, 0xFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}}),
              "");
}

}
