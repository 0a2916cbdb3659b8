// Pictures of the title screen and of the first room, taken from the real
// program's entry on the world that the build packs with the "software"
// driver, and kept as BMP files in the build folder (tests/e2e_artifacts)
// for a reviewer to look at. Read back under Xvfb, the "opengl" driver's
// frames came out black, so no picture of it is compared: two runs must
// draw the same pixels, and pixels of known colour are checked.

#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "e2e_pictures.hpp"
#include "world_game_run.hpp"

namespace {

using namespace lantrix_test;
using lantrix_test::e2e_picture;
using lantrix_test::load_picture;
using lantrix_test::picture;
using lantrix_test::pixel;

class screenshots : public world_game_run {
protected:
    // The title screen after the intro, then the first room of a new game,
    // the game of no earlier run; the pictures' names end in the suffix.
    void run_scene(const std::string& suffix)
    {
        fs::remove(saved_game());
        fs::remove(saved_game() + ".bak");
        const keys scene = skip_cutscene + e2e_picture("title" + suffix + ".bmp") + play_game + new_game_named_ann
            + e2e_picture("room" + suffix + ".bmp") + save_and_quit + quit;
        EXPECT_EXIT(run_keys_here({}, scene), testing::ExitedWithCode(0), "");
        expect_normal_start_and_shutdown();
    }
};

TEST_F(screenshots, two_runs_draw_the_same_title_screen_and_room)
{
    use_driver("software");
    run_scene("");
    run_scene("_again");
    for (const std::string scene : {"title", "room"}) {
        SCOPED_TRACE(scene);
        const picture first = load_picture(scene + ".bmp"), second = load_picture(scene + "_again.bmp");
        ASSERT_TRUE(first && second) << SDL_GetError();
        ASSERT_EQ(first->w, 640);
        ASSERT_EQ(first->h, 480);
        ASSERT_EQ(second->w, first->w);
        ASSERT_EQ(second->h, first->h);
        int differing = 0;
        for (int y = 0; y < first->h; ++y)
            for (int x = 0; x < first->w; ++x)
                if (pixel(*first, x, y) != pixel(*second, x, y) && ++differing <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << std::hex << " first " << pixel(*first, x, y)
                                  << " second " << pixel(*second, x, y);
        EXPECT_EQ(differing, 0);
    }
}

// The title's gold letters; in the room, the frame and fill of the life and
// mana bars, full at the start of a new game, and the rock around the room.
// The pictures have names of their own: ctest runs the other test beside
// this one, and it writes "title.bmp" and "room.bmp" meanwhile.
TEST_F(screenshots, the_title_screen_and_the_room_show_their_colours)
{
    use_driver("software");
    run_scene("_colours");
    const picture title = load_picture("title_colours.bmp"), room = load_picture("room_colours.bmp");
    ASSERT_TRUE(title && room) << SDL_GetError();
    const struct {
        const SDL_Surface& shot;
        int x, y;
        unsigned int colour;
    } cases[] = {
        {*title, 140, 100, 0xF0C040},
        {*room, lantrix_test::life_bar_left, lantrix_test::life_bar_y, lantrix_test::life_bar_fill},
        {*room, lantrix_test::life_bar_right, lantrix_test::life_bar_y, lantrix_test::life_bar_fill},
        {*room, 80, 22, 0x181820},
        {*room, 40, 40, 0x2B478E},
        {*room, 60, 40, 0x2B478E},
        {*room, 84, 22, 0x5C4C42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pixel(c.shot, c.x, c.y), c.colour) << std::hex << c.x << "," << c.y;
}

}
