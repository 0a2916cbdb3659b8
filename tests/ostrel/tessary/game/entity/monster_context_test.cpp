/*
 * Checks the script functions a monster handler can call to ask about the player, the fire attack
 * and the current event, along with the drawing functions it can use. Each query runs inside an
 * interact handler that logs the result, so monster_functions::ask turns one call into a number by
 * reading that log. The drawing cases open a software display and paint a known background. After
 * a draw handler runs, they compare screen areas, so both the drawn pixels and the untouched
 * border around them are checked.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monster_script_fixture.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/game/entity/fire_attack.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"

namespace {

using namespace ostrel::tessary;
using lines = std::vector<std::string>;

class monster_functions : public lantrix_test::monster_scripts {
protected:
    // What the function call gives to a monster at (100, 200) facing
    // `facing`, whose box runs from (84, 184) to (116, 216); INT_MIN when it
    // failed.
    static int ask(const std::string& call, int facing = 1)
    {
        // The interact handler logs the call's result through %s.
        const ptr<Monster> m = make("on interact: log(\"%s\", " + call + ")\n", 100, 200);
        m->facing = facing;
        const lines log = interact(*m);
        // A logged exception, or any number of lines other than one, maps to INT_MIN, so a failure
        // cannot pass for a valid 0 or 1.
        return log.size() == 1 && log[0].find("Exception") == std::string::npos ? std::stoi(log[0]) : INT_MIN;
    }
};

TEST_F(monster_functions, the_player_is_below_when_her_top_is_lower_and_she_overlaps_across)
{
    struct row {
        int left, top;
        int below;
    };
    // The player is below only when her top is greater than the monster's top of 184 and her box
    // crosses its columns from 84 to 116: lefts 77 and 115 cross, while 76 and 116 do not.
    for (const row& r : {row{90, 185, 1}, row{90, 184, 0}, row{115, 300, 1}, row{116, 190, 0}, row{77, 190, 1},
                         row{76, 190, 0}, row{90, 100, 0}}) {
        place_player(r.left, r.top);
        EXPECT_EQ(ask("player_is_below()"), r.below) << r.left << " " << r.top;
    }
}

TEST_F(monster_functions, distances_and_facing_toward_the_player_by_anchor)
{
    // Distances run from the monster's anchor (100, 200) to the player's: left 126 and top 146
    // give 30 and -50, so her anchor lies 4 in from her corner.
    place_player(126, 146);
    EXPECT_EQ(ask("horiz_player_dist()"), 30);
    EXPECT_EQ(ask("vert_player_dist()"), -50);
    const ptr<Monster> m = make("on interact: face_player()\n", 100, 200);
    // Left 97 puts her anchor at 101, right of the monster's 100, so the monster faces right; left
    // 96 puts it at 100, which counts as left. The start facing of 5 shows that the result
    // overwrites it.
    for (const auto& [left, facing] : std::vector<std::pair<int, int>>{{97, 1}, {96, 0}}) {
        place_player(left, 0);
        m->facing = 5;
        interact(*m);
        EXPECT_EQ(m->facing, facing) << left;
    }
}

TEST_F(monster_functions, facing_the_player_counts_only_facings_1_and_0)
{
    struct row {
        int facing;
        int player_x;
        int facing_player;
    };
    // Facing 1 needs her anchor past 100, facing 0 accepts 100 or less, and facings 2 and -1 give
    // 0 in these rows.
    for (const row& r : {row{1, 101, 1}, row{1, 100, 0}, row{0, 100, 1}, row{0, 99, 1}, row{0, 101, 0},
                         row{2, 101, 0}, row{2, 100, 0}, row{-1, 100, 0}}) {
        // Subtracting 4 puts her anchor at player_x.
        place_player(r.player_x - 4, 0);
        EXPECT_EQ(ask("facing_player()", r.facing), r.facing_player) << r.facing << " " << r.player_x;
    }
}

TEST_F(monster_functions, the_player_faces_the_monster_when_she_looks_toward_its_side)
{
    struct row {
        int player_x;
        bool facing_right;
        int facing_self;
    };
    // At 101 she is on the right and faces the monster by looking left; at 100 she counts as on
    // the left and must look right.
    for (const row& r : {row{101, false, 1}, row{101, true, 0}, row{100, true, 1}, row{100, false, 0}}) {
        place_player(r.player_x - 4, 0);
        player->facing_right = r.facing_right;
        EXPECT_EQ(ask("player_facing_self()"), r.facing_self) << r.player_x << " " << r.facing_right;
    }
}

TEST_F(monster_functions, the_player_ducks_at_32_pixels_high_or_less_and_intersects_by_the_cut_boxes)
{
    // Heights of 32 or less count as ducking; 33 does not.
    for (const auto& [height, ducking] : std::vector<std::pair<int, int>>{{32, 1}, {8, 1}, {33, 0}}) {
        player->height = height;
        EXPECT_EQ(ask("player_ducking()"), ducking) << height;
    }
    player->height = 8;
    // With height 8 at top 190, lefts 77 and 115 intersect, and 76 and 116 do not.
    for (const auto& [left, intersects] : std::vector<std::pair<int, int>>{{115, 1}, {116, 0}, {76, 0}, {77, 1}}) {
        place_player(left, 190);
        EXPECT_EQ(ask("intersects_player()"), intersects) << left;
    }
}

TEST_F(monster_functions, there_is_no_inferno_while_no_flame_of_a_wall_of_fire_burns)
{
    EXPECT_EQ(ask("there_is_no_inferno()"), 1);
    // Launching a fire attack adds a flame, which makes the answer 0.
    ASSERT_TRUE(launch_fire_attack(100, lantrix_test::floor_top - 1, 2));
    EXPECT_EQ(ask("there_is_no_inferno()"), 0);
    // A flame that is no longer alive counts as none.
    game::objects().objects.front()->alive = false;
    EXPECT_EQ(ask("there_is_no_inferno()"), 1);
}

TEST_F(monster_functions, event_gives_the_notify_code_and_0_elsewhere)
{
    // The notify handler logs the code and its argument; the interact handler logs event() outside
    // any notify.
    const ptr<Monster> m = make("on notify: log(\"%s %s\", event(), arg)\n"
                                "on interact: log(\"%s\", event())\n",
                                100, 200);
    EXPECT_EQ(lantrix_test::logged_lines([&] { m->notify(7, 2); }), lines{"7 2"});
    EXPECT_EQ(lantrix_test::logged_lines([&] { m->notify(3, -1); }), lines{"3 -1"});
    EXPECT_EQ(interact(*m), lines{"0"});
}

TEST_F(monster_functions, without_a_player_the_player_functions_fail_as_script_errors)
{
    game::objects().player = nullptr;
    // Each player function throws inside the interact handler, and the exception is logged as a
    // script error naming the monster's type.
    for (const char* call : {"player_is_below()", "face_player()", "horiz_player_dist()", "vert_player_dist()",
                             "facing_player()", "player_facing_self()", "player_ducking()", "intersects_player()"}) {
        const ptr<Monster> m = make(std::string("on interact: log(\"%s\", ") + call + ")\n", 100, 200);
        EXPECT_EQ(interact(*m), lines{"Exception in monster '" + m->type->name + "' event '4': No player"}) << call;
    }
}

class monster_drawing : public lantrix_test::monster_scripts {
protected:
    // Opens a software display and paints 640 by 480 from the origin with the background, so any
    // pixel that differs was drawn by the test.
    void SetUp() override
    {
        monster_scripts::SetUp();
        the_display.open(lantrix_test::software_settings());
        display::draw_bar(0, 0, 640, 480, lantrix_test::screen_background);
    }

    // Whether the pixels of the rectangle are all of the colour.
    static bool filled(int x, int y, int w, int h, unsigned colour)
    {
        // Stops at the first pixel of another colour.
        for (const auto& row : lantrix_test::screen_area(x, y, w, h))
            for (const unsigned pixel : row)
                if (pixel != colour)
                    return false;
        return true;
    }

    pixory::display the_display;
};

TEST_F(monster_drawing, draw_bar_fills_pixels_from_the_drawing_position_of_the_draw_event)
{
    const ptr<Monster> m = make("on draw: draw_bar(2, 3, 4, 5, 16711680)\n", 100, 200);
    // The drawing position 50 * 256, 60 * 256 is pixel (50, 60), so the bar at (2, 3) with size 4
    // by 5 lands at (52, 63).
    m->draw_subpixel(game::view{0, 0, 0, 0}, 50 * 256, 60 * 256);
    EXPECT_TRUE(filled(52, 63, 4, 5, 0xFF0000));
    // One-pixel strips around the bar stay background, so the bar is neither shifted nor enlarged.
    EXPECT_TRUE(filled(51, 62, 6, 1, lantrix_test::screen_background));
    EXPECT_TRUE(filled(51, 68, 6, 1, lantrix_test::screen_background));
    EXPECT_TRUE(filled(51, 63, 1, 5, lantrix_test::screen_background));
    EXPECT_TRUE(filled(56, 63, 1, 5, lantrix_test::screen_background));
    // Outside a "draw" event it draws at the level's origin.
    const ptr<Monster> other = make("on interact: draw_bar(2, 3, 4, 5, 255)\n", 100, 200);
    interact(*other);
    // 255 is blue in this 0xRRGGBB form, drawn at (2, 3) with no drawing position added.
    EXPECT_TRUE(filled(2, 3, 4, 5, 0x0000FF));
}

TEST_F(monster_drawing, draw_thread_hangs_a_white_line_from_a_row_down_to_the_top_of_the_monster)
{
    // Drawn with its visual box's corner at (50, 60): the thread's left edge
    // is at 50 + 32 / 2 - 1, and the row 20 is taken as an anchor row, 16
    // below the top.
    const ptr<Monster> m = make("on draw: draw_thread($row)\n", 100, 200);
    game::var("row") = 20;
    m->draw_subpixel(game::view{0, 0, 0, 0}, 50 * 256, 60 * 256);
    // The thread runs from row 4 (20 - 16) down to the monster's top at 60, two pixels wide at
    // columns 65 and 66.
    EXPECT_TRUE(filled(65, 4, 2, 56, 0xFFFFFF));
    EXPECT_TRUE(filled(64, 4, 1, 56, lantrix_test::screen_background));
    EXPECT_TRUE(filled(67, 4, 1, 56, lantrix_test::screen_background));
    // Neither the row above the start nor the top row itself is painted.
    EXPECT_TRUE(filled(65, 3, 2, 1, lantrix_test::screen_background));
    EXPECT_TRUE(filled(65, 60, 2, 1, lantrix_test::screen_background));
    // A row at or below the top draws nothing.
    display::draw_bar(0, 0, 640, 480, lantrix_test::screen_background);
    // 76 - 16 = 60 is the top itself, so the thread has no length.
    game::var("row") = 76;
    m->draw_subpixel(game::view{0, 0, 0, 0}, 50 * 256, 60 * 256);
    EXPECT_TRUE(filled(0, 0, 640, 480, lantrix_test::screen_background));
}

}
