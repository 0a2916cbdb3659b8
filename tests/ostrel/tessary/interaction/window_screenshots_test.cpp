#include <string>

#include <SDL.h>

#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"
#include "ostrel/tessary/interaction/story_box.hpp"
#include "ostrel/tessary/interaction/text_box.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "support/user_dir_in_temp_folder.hpp"
#include "window_driver.hpp"
#include "window_test_support.hpp"

namespace {

using namespace ostrel::tessary;

// Leaves "message_box.bmp", "menu_window.bmp" and "story_box.bmp" in the
// test's working folder, each a frame of the window over a backdrop of
// stripes, for a reviewer to look at.
class window_screenshots : public lantrix_test::tiled_window_fixture {
protected:
    // Runs the window, saves the frame drawn before the given step, then
    // strikes fire and releases it until the window closes.
    void shoot(const std::string& path, std::function<int()> open, int frame_step,
               std::function<void(int)> before_step = {})
    {
        lantrix_test::window_driver driver(platform, std::move(open));
        bool saved = false;
        driver.before_frame = [&] {
            if (driver.frames == frame_step + 1 && !saved) {
                ASSERT_EQ(SDL_SaveBMP(SDL_GetVideoSurface(), path.c_str()), 0) << SDL_GetError();
                saved = true;
            }
        };
        driver.backdrop_stripes = true;
        driver.before_step = [&, before_step](int step) {
            if (before_step)
                before_step(step);
            if (step > frame_step)
                push_key(step % 2 == 0, SDLK_LALT);
        };
        driver();
        // The press that closed the window is released for the next one.
        push_key(false, SDLK_LALT);
        step();
        EXPECT_TRUE(saved) << path;
        SDL_Surface* shot = SDL_LoadBMP(path.c_str());
        ASSERT_NE(shot, nullptr) << path;
        ASSERT_EQ(shot->w, 640);
        ASSERT_EQ(shot->h, 480);
        // The backdrop's stripes show in the corners, around the window,
        // whose border shows somewhere in between.
        EXPECT_EQ(lantrix_test::surface_pixel(shot, 10, 1), lantrix_test::window_driver::stripe_colour) << path;
        EXPECT_EQ(lantrix_test::surface_pixel(shot, 30, 1), background) << path;
        EXPECT_EQ(lantrix_test::surface_pixel(shot, 610, 478), lantrix_test::window_driver::stripe_colour) << path;
        EXPECT_EQ(lantrix_test::surface_pixel(shot, 630, 478), background) << path;
        EXPECT_TRUE(shows_a_border(shot)) << path;
        SDL_FreeSurface(shot);
    }

    static bool shows_a_border(const SDL_Surface* shot)
    {
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x)
                for (const unsigned int colour : border_colours)
                    if (lantrix_test::surface_pixel(shot, x, y) == colour)
                        return true;
        return false;
    }
};

TEST_F(window_screenshots, message_box_menu_and_story_box)
{
    shoot("message_box.bmp", [] {
        text_box("The bridge fell in the storm.\n{80ff80:The ferry} waits on the far bank.");
        return 1;
    }, 3);
    shoot("menu_window.bmp", [] {
        menu m(1);
        m.add_item("New game", true);
        m.add_item("Load game", true);
        m.add_item("Settings", true);
        m.add_item("Locked chapter", false);
        return run_extended_menu("{ffffff:Lantrix Saga}", m);
    }, 3);
    const std::string said = "The keeper said: \"Take the boat, and mind the rocks.\"";
    shoot("story_box.bmp", [&] {
        return story_box_menu(said, {"Thank you", "I will swim"}, 0x80C0FF,
                              get_tile_set("portrait")->get_tile(0).get()) + 1;
    }, int(said.size()) + 4);
}

}
