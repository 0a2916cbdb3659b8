/*
 * Tests that set_video_mode asks the video system for the zoomed image plus its borders. When that
 * size is refused, it falls back to the largest listed mode that holds the image and centres the
 * image in it by widening the borders. Each test makes a fake_video_system, sets its fields to
 * choose how it answers, calls set_video_mode, then checks the requests it recorded and the
 * display settings.
 */
#include "pixory/video_mode.hpp"

#include <gtest/gtest.h>

#include "pixory/headless_video.hpp"

namespace {

using pixory::display_settings;
using namespace lantrix_test;

class video_mode : public headless_video {};

SDL_Rect mode(Uint16 w, Uint16 h)
{
    return SDL_Rect{0, 0, w, h};
}

TEST_F(video_mode, window_size_is_the_zoomed_image_and_its_borders)
{
    fake_video_system video;
    // The first request is granted, so exactly one request is made.
    video.accept_first = true;
    display_settings s(320, 200);
    s.scale = 2;
    s.border_left = 1;
    s.border_right = 2;
    s.border_top = 3;
    s.border_bottom = 4;
    SDL_Surface* surface = pixory::set_video_mode(s, 32, SDL_FULLSCREEN);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(video.requests.size(), 1u);
    // Width 320 times 2 plus borders 1 and 2 gives 643; height 200 times 2 plus borders 3 and 4
    // gives 407.
    EXPECT_EQ(video.requests[0].width, 643);
    EXPECT_EQ(video.requests[0].height, 407);
    EXPECT_EQ(video.requests[0].bpp, 32);
    EXPECT_EQ(video.requests[0].flags, Uint32(SDL_FULLSCREEN));
    EXPECT_EQ(surface->w, 643);
    EXPECT_EQ(s.border_left, 1u);
    EXPECT_EQ(s.border_bottom, 4u);
}

TEST_F(video_mode, refused_size_takes_the_largest_listed_mode_and_centres)
{
    struct test_case {
        unsigned int width, height;
        std::vector<SDL_Rect> modes;
        int mode_w, mode_h;
        unsigned int left, right, top, bottom;
    };
    // In the third case the 159 spare columns of 800 split 79 left and 80 right, and the 121 spare
    // rows of 600 split 60 top and 61 bottom. In the tie, both modes cover 960000 pixels.
    const test_case cases[] = {
        {640, 480, {mode(1024, 768), mode(800, 600)}, 1024, 768, 192, 192, 144, 144},
        {640, 480, {mode(800, 600), mode(1024, 768)}, 1024, 768, 192, 192, 144, 144},
        // The left and top get the smaller half.
        {641, 479, {mode(800, 600)}, 800, 600, 79, 80, 60, 61},
        // A tie of area: the first listed wins.
        {640, 480, {mode(1200, 800), mode(1600, 600)}, 1200, 800, 280, 280, 160, 160},
        // Modes too small in either direction are passed over.
        {640, 480, {mode(2000, 400), mode(700, 500)}, 700, 500, 30, 30, 10, 10},
    };
    for (const test_case& c : cases) {
        fake_video_system video;
        video.modes = c.modes;
        display_settings s(c.width, c.height);
        SDL_Surface* surface = pixory::set_video_mode(s, 32, 0);
        ASSERT_NE(surface, nullptr);
        // The first request is refused here; the second asks for the chosen mode.
        ASSERT_EQ(video.requests.size(), 2u);
        EXPECT_EQ(video.requests[1].width, c.mode_w);
        EXPECT_EQ(video.requests[1].height, c.mode_h);
        EXPECT_EQ(surface->w, c.mode_w);
        EXPECT_EQ(s.border_left, c.left);
        EXPECT_EQ(s.border_right, c.right);
        EXPECT_EQ(s.border_top, c.top);
        EXPECT_EQ(s.border_bottom, c.bottom);
        // With the widened borders, the window fills the whole mode.
        EXPECT_EQ(s.get_window_width(), unsigned(c.mode_w));
        EXPECT_EQ(s.get_window_height(), unsigned(c.mode_h));
    }
}

TEST_F(video_mode, no_usable_mode_gives_null_and_keeps_the_borders)
{
    struct test_case {
        const char* what;
        void (*setup)(fake_video_system&);
    };
    const test_case cases[] = {
        {"no list", [](fake_video_system& v) { v.answer_none = true; }},
        {"any size", [](fake_video_system& v) { v.answer_any = true; }},
        {"all too small", [](fake_video_system& v) { v.modes = {mode(320, 240), mode(639, 480)}; }},
        {"listed mode refused",
         [](fake_video_system& v) {
             v.modes = {mode(800, 600)};
             v.accept_listed = false;
         }},
    };
    for (const test_case& c : cases) {
        fake_video_system video;
        c.setup(video);
        display_settings s(640, 480);
        EXPECT_EQ(pixory::set_video_mode(s, 32, 0), nullptr) << c.what;
        // A failed call leaves the width at the image's 640, so no borders were added.
        EXPECT_EQ(s.get_window_width(), 640u) << c.what;
    }
}

}
