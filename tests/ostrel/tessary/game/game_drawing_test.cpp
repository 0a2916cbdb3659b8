#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "game_level_fixtures.hpp"
#include "game_script_run.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/interaction/window_test_support.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "status_bar_art.hpp"
#include "support/add_once.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_pixel;
using namespace lantrix_test::status_bar_colours;
using row = std::vector<unsigned int>;

constexpr unsigned int background = lantrix_test::screen_background;

// The status bars' art, a water map and a wrapping one.
void add_drawing_data()
{
    lantrix_test::add_status_bar_art();
    lantrix_test::add_once("game_drawing_test", [&] {
        lantrix_test::add_tile_set("sprites", 32, 32, {0x00FF00, 0xFF0000});
        // Water from tile row 2 down in column 1.
        lantrix_test::add_map("drawing_water",
                              "tileset game_tiles\nsize 20 15\nflags" + lantrix_test::grid(20, 15, {{1 + 20 * 2, 1},
                                                                                                  {1 + 20 * 3, 1}}));
        lantrix_test::add_map("drawing_wrap", "tileset game_tiles\nsize 4 3\n");
    });
}

class game_drawing : public lantrix_test::game_level_test {
protected:
    void SetUp() override
    {
        game_level_test::SetUp();
        the_display.open(lantrix_test::software_settings());
        display::draw_bar(0, 0, 640, 480, background);
        add_drawing_data();
        area = lantrix_test::test_area("drawing");
        lantrix_test::add_area(area, "room water:\n    layer drawing_water primary\n"
                                     "room land:\n    layer drawing_water primary\n    overland\n"
                                     "room wrap_h:\n    layer drawing_wrap primary\n    wrap_h\n"
                                     "room wrap_both:\n    layer drawing_wrap primary\n    wrap_h\n    wrap_v\n");
    }

    // Row y of the screen from x0, n pixels.
    static row screen_row(int x0, int y, int n)
    {
        row r;
        for (int x = x0; x < x0 + n; ++x)
            r.push_back(screen_pixel(x, y));
        return r;
    }

    // n pixels of one colour.
    static row run(int n, unsigned int colour) { return row(n, colour); }

    static row join(std::initializer_list<row> parts)
    {
        row all;
        for (const row& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    }

    pixory::display the_display;
    std::string area;
};

TEST_F(game_drawing, a_status_bar_of_16_pixels_full)
{
    game::draw_status_bar(100, 100, 0, false, 16, 16);
    // Middle row: the cap, one pixel of body fill, the end piece of 15 and
    // the right cap's last column right after it.
    EXPECT_EQ(screen_row(100, 108, 34), join({run(16, left_caps[0]), run(1, fills[0]), run(15, end_fills[0]),
                                              run(1, right_cap), run(1, background)}));
    // Top row: the first frame over the body section.
    EXPECT_EQ(screen_pixel(116, 100), first_frame);
}

TEST_F(game_drawing, a_bar_of_a_length_near_the_int_range_shows_what_any_bar_longer_than_the_screen_shows)
{
    // As the life bar: the cap, the fill, and empty body past the screen.
    game::draw_status_bar(16, 100, 0, false, INT_MAX, 300);
    EXPECT_EQ(screen_row(0, 108, 640),
              join({run(16, background), run(16, left_caps[0]), run(300, fills[0]), run(308, background)}));
    // As a boss bar, 100 short of full: the same right end as a short bar's.
    for (const int length : {400, INT_MAX}) {
        display::draw_bar(0, 200, 640, 16, background);
        game::draw_status_bar(624, 200, 2, true, length, length - 100);
        EXPECT_EQ(screen_row(223, 208, 417),
                  join({run(300, fills[2]), run(100, background), run(1, right_cap), run(16, background)}))
            << length;
    }
}

TEST_F(game_drawing, a_status_bar_of_40_pixels_empty_and_filled_to_30)
{
    game::draw_status_bar(100, 100, 1, false, 40, 0);
    EXPECT_EQ(screen_row(100, 108, 57), join({run(16, left_caps[1]), run(40, background), run(1, right_cap)}));
    EXPECT_EQ(screen_row(116, 100, 25), join({run(16, first_frame), run(9, frame)}));
    game::draw_status_bar(100, 200, 1, false, 40, 30);
    EXPECT_EQ(screen_row(100, 208, 57), join({run(16, left_caps[1]), run(25, fills[1]), run(5, end_fills[1]),
                                              run(10, background), run(1, right_cap)}));
}

TEST_F(game_drawing, a_right_aligned_bar_ends_17_pixels_before_its_x)
{
    game::draw_status_bar(624, 16, 2, true, 100, 50);
    EXPECT_EQ(screen_pixel(506, 24), background);
    EXPECT_EQ(screen_row(507, 24, 16), run(16, left_caps[2]));
    EXPECT_EQ(screen_row(523, 24, 51), join({run(50, fills[2]), run(1, background)}));
    EXPECT_EQ(screen_pixel(608 + 15, 24), right_cap);
    EXPECT_EQ(screen_pixel(624, 24), background);
}

TEST_F(game_drawing, lengths_below_16_and_fills_outside_the_bar_keep_to_the_smallest_bar)
{
    game::draw_status_bar(100, 100, 0, false, 5, 20);
    EXPECT_EQ(screen_row(100, 108, 34), join({run(16, left_caps[0]), run(1, fills[0]), run(15, end_fills[0]),
                                              run(1, right_cap), run(1, background)}));
    game::draw_status_bar(100, 200, 0, false, 40, -3);
    EXPECT_EQ(screen_pixel(116, 208), background);
}

TEST_F(game_drawing, life_and_mana_bars_are_halved_on_the_easy_difficulty)
{
    game::world().hp = 7;
    game::world().mhp = 64;
    game::world().mp = 8;
    game::world().mmp = 40;
    game::var("difficulty") = 0;
    game::draw(game::view{0, 0, 0, 0});
    // 3 of 32: the right cap's last column at 16 + 33 + 15.
    EXPECT_EQ(screen_row(32, 24, 4), join({run(3, fills[0]), run(1, background)}));
    EXPECT_EQ(screen_pixel(64, 24), right_cap);
    EXPECT_EQ(screen_row(32, 40, 5), join({run(4, fills[1]), run(1, background)}));
    display::draw_bar(0, 0, 640, 480, background);
    game::var("difficulty") = 1;
    game::draw(game::view{0, 0, 0, 0});
    EXPECT_EQ(screen_row(32, 24, 8), join({run(7, fills[0]), run(1, background)}));
    EXPECT_EQ(screen_pixel(16 + 65 + 15, 24), right_cap);
}

TEST_F(game_drawing, a_mini_map_whose_picture_does_not_decode_is_logged_and_the_frame_draws_on)
{
    lantrix_test::add_data_files({{"minimaps/drawing_damaged.bmp", "BM"}, {"minimaps/drawing_damaged.txt", "0 0 1 1"}});
    game::detail::session().mini_maps.set_room("drawing_damaged", 0);
    game::world().hp = game::world().mhp = 16;
    std::vector<std::string> log;
    EXPECT_NO_THROW(log = lantrix_test::logged_lines([] { game::draw(game::view{0, 0, 0, 0}); }));
    const std::string said = "Mini map 'drawing_damaged' is left out: 'minimaps/drawing_damaged.bmp': ";
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(said, 0) == 0; }),
              1)
        << testing::PrintToString(log);
    EXPECT_EQ(screen_pixel(20, 24), left_caps[0]) << "the life bar";
}

TEST_F(game_drawing, a_bar_under_water_is_halved_and_bluish_green)
{
    enter(area, "water");
    // Column 1 (pixels 32 to 63) is water from pixel row 64 down.
    const game::view v{0, 0, 0, 0};
    game::draw_subpixel_bar(v, 40 * 256, 48 * 256, 8 * 256, 32 * 256, 0x00FF0000);
    EXPECT_EQ(screen_pixel(44, 50), 0xFF0000u);
    EXPECT_EQ(screen_pixel(44, 63), 0xFF0000u);
    EXPECT_EQ(screen_pixel(44, 64), 0x7F4040u);
    EXPECT_EQ(screen_pixel(44, 79), 0x7F4040u);
    EXPECT_EQ(screen_pixel(44, 80), background);
    // Wholly under water, and with the view moved.
    game::draw_subpixel_bar(game::view{-100 * 256, 0, 0, 0}, 40 * 256, 70 * 256, 8 * 256, 8 * 256, 0x000000FF);
    EXPECT_EQ(screen_pixel(144, 72), 0x0040BFu);
}

TEST_F(game_drawing, a_sprite_is_tinted_below_the_water_line_of_its_middle_column)
{
    enter(area, "water");
    const game::view v{0, 0, 0, 0};
    const TileSequenceId sprite("sprites", 0, 0);
    // Reference: the tinted and the plain sprite, away from the water.
    sprite.draw(400, 400, 0, tile_tint, 255);
    const unsigned int tinted = screen_pixel(410, 410);
    ASSERT_NE(tinted, 0x00FF00u);
    // From pixel row 48: its upper 16 rows are dry.
    game::draw_subpixel_bitmap(v, sprite, 32 * 256, 48 * 256, 0, 0, 255);
    EXPECT_EQ(screen_pixel(40, 48), 0x00FF00u);
    EXPECT_EQ(screen_pixel(40, 63), 0x00FF00u);
    EXPECT_EQ(screen_pixel(40, 64), tinted);
    EXPECT_EQ(screen_pixel(40, 79), tinted);
    // Overland levels have no water.
    enter(area, "land");
    game::draw_subpixel_bitmap(v, sprite, 32 * 256, 100 * 256, 0, 0, 255);
    EXPECT_EQ(screen_pixel(40, 110), 0x00FF00u);
}

TEST_F(game_drawing, water_level_of_a_column)
{
    enter(area, "water");
    const struct {
        int x, min_y, max_y, level;
    } rows[] = {
        {40, 0, 200, 64},       // from the top of tile row 2
        {40, 70, 200, 70},      // starting in water
        {40, 0, 50, 50},        // ending above it
        {40, 0, 64, 64},        // ending on its edge: none
        {10, 0, 200, 200},      // a dry column
        {40, 200, 100, 100},    // an empty range
    };
    for (const auto& r : rows)
        EXPECT_EQ(game::get_subpixel_water_level(r.x * 256, r.min_y * 256, r.max_y * 256), r.level * 256)
            << r.x << " " << r.min_y << " " << r.max_y;
}

// A cutscene's black stage follows a room with water: nothing on it is
// tinted.
TEST_F(game_drawing, without_a_level_nothing_is_under_water)
{
    enter(area, "water");
    game::set_level(boost::shared_ptr<Level>());
    EXPECT_EQ(game::world().level_map, nullptr);
    EXPECT_EQ(game::get_subpixel_water_level(40 * 256, 0, 200 * 256), 200 * 256);
    game::draw_subpixel_bitmap(game::view{0, 0, 0, 0}, TileSequenceId("sprites", 0, 0), 32 * 256, 48 * 256, 0, 0,
                               255);
    EXPECT_EQ(screen_pixel(40, 70), 0x00FF00u);
}

TEST_F(game_drawing, wrapping_levels_repeat_drawings_left_and_up)
{
    // The level is 128 by 96 pixels.
    const game::view v{0, 0, 0, 0};
    enter(area, "wrap_h");
    game::draw_subpixel_bar(v, 140 * 256, 110 * 256, 4 * 256, 4 * 256, 0x00FFFFFF);
    EXPECT_EQ(screen_pixel(141, 111), 0xFFFFFFu);
    EXPECT_EQ(screen_pixel(13, 111), 0xFFFFFFu);
    EXPECT_EQ(screen_pixel(141, 15), background);
    enter(area, "wrap_both");
    const TileSequenceId sprite("sprites", 1, 0);
    game::draw_subpixel_bitmap(v, sprite, 140 * 256, 110 * 256, 0, 0, 255);
    for (int x : {141, 13})
        for (int y : {111, 15})
            EXPECT_EQ(screen_pixel(x, y), 0xFF0000u) << x << " " << y;
    EXPECT_EQ(screen_pixel(141 + 128, 111), background);
}

TEST_F(game_drawing, the_area_name_shows_when_it_changes)
{
    game::set_area_name("Keep");
    EXPECT_EQ(game::world().overlay_text, "Keep");
    EXPECT_EQ(game::world().overlay_text_ticks, 100);
    game::world().overlay_text_ticks = 5;
    game::set_area_name("Keep");
    EXPECT_EQ(game::world().overlay_text_ticks, 5);
    game::set_area_name("");
    EXPECT_EQ(game::world().area_name, "");
    EXPECT_EQ(game::world().overlay_text_ticks, 5);
    game::set_area_name("Keep");
    EXPECT_EQ(game::world().overlay_text_ticks, 100);
}

TEST_F(game_drawing, a_script_shows_an_overlay_text_for_100_steps_unless_it_says)
{
    lantrix_test::run_game_script("set_overlay_text(\"Bridge\")\n");
    EXPECT_EQ(game::world().overlay_text, "Bridge");
    EXPECT_EQ(game::world().overlay_text_ticks, 100);
    lantrix_test::run_game_script("set_overlay_text(\"Gate\", 7)\n");
    EXPECT_EQ(game::world().overlay_text_ticks, 7);
}

// The box around the light pixels of the screen (white text on the dark
// background): left, top, right, bottom, inclusive.
std::vector<int> light_box()
{
    std::vector<int> box = {640, 480, -1, -1};
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const unsigned int p = screen_pixel(x, y);
            if ((p >> 16) >= 0x80 && ((p >> 8) & 0xFF) >= 0x80 && (p & 0xFF) >= 0x80)
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
        }
    return box;
}

// The ink of a text lies within the box it was laid out in, at (x, y).
void expect_within(const std::vector<int>& ink, const formatted_text& text, int x, int y)
{
    EXPECT_GE(ink[0], x);
    EXPECT_LT(ink[2], x + text.get_width());
    EXPECT_GE(ink[1], y);
    EXPECT_LT(ink[3], y + text.get_height());
    // And fills most of it across.
    EXPECT_GT(ink[2] - ink[0], text.get_width() * 3 / 4);
}

TEST_F(game_drawing, overlay_text_is_centred_and_the_help_hint_at_the_bottom)
{
    game::set_overlay_text("Chapter", 10);
    game::draw(game::view{0, 0, 0, 0});
    const formatted_text& overlay = *game::world().formatted_overlay_text;
    expect_within(light_box(), overlay, 320 - overlay.get_width() / 2, 240 - overlay.get_height() / 2);
    game::world().overlay_text_ticks = 0;
    game::detail::session().help_overlay_ticks = 1;
    display::draw_bar(0, 0, 640, 480, background);
    game::draw(game::view{0, 0, 0, 0});
    const formatted_text hint("Press F1 for help", 600, get_font("VeraSeBd.ttf", 16));
    expect_within(light_box(), hint, 320 - hint.get_width() / 2, 456);
}

// The windows' tile sets, whose "misc16x16" holds the spell-suppression
// mark in its tile 5.
struct window_tile_sets : lantrix_test::tiled_window_fixture {
    using tiled_window_fixture::add_window_tile_sets;
    using tiled_window_fixture::mark_colour;
};

class spell_slot : public game_drawing {
protected:
    void SetUp() override
    {
        game_drawing::SetUp();
        window_tile_sets::add_window_tile_sets();
        game::get_inventory() = Inventory();
    }

    void TearDown() override
    {
        game::get_inventory() = Inventory();
        game_drawing::TearDown();
    }

    static void wear(const std::string& name)
    {
        Inventory& inventory = game::get_inventory();
        inventory.add(item_name_to_num(name), 1);
        inventory.equip(item_name_to_num(name));
    }

    // The 16 by 16 pixels at (16, 48), by rows: the top and bottom halves.
    static std::vector<unsigned int> slot_halves()
    {
        return {screen_pixel(16, 48), screen_pixel(31, 55), screen_pixel(16, 56), screen_pixel(31, 63)};
    }
};

TEST_F(spell_slot, shows_the_worn_spell_at_16_48_animated_by_the_games_frame)
{
    wear("SPELL_LIGHT");
    for (int frame = 0; frame < 3; ++frame) {
        game::world().frame = frame;
        game::draw(game::view{0, 0, 0, 0});
        const unsigned int colour = lantrix_test::spell_colours[frame % 2];
        EXPECT_EQ(slot_halves(), (std::vector<unsigned int>{colour, colour, colour, colour})) << frame;
        EXPECT_EQ(screen_row(15, 56, 18), join({run(1, background), run(16, colour), run(1, background)}));
        EXPECT_EQ(screen_pixel(16, 64), background);
    }
}

TEST_F(spell_slot, is_empty_without_a_worn_spell)
{
    game::get_inventory().add(item_name_to_num("SPELL_LIGHT"), 1);
    game::draw(game::view{0, 0, 0, 0});
    EXPECT_EQ(slot_halves(), (std::vector<unsigned int>(4, background)));
}

TEST_F(spell_slot, the_suppression_collar_marks_the_slot_with_or_without_a_spell)
{
    const unsigned int mark = window_tile_sets::mark_colour;
    wear("COLLAR_SPELL_SUPPRESSION");
    game::draw(game::view{0, 0, 0, 0});
    EXPECT_EQ(slot_halves(), (std::vector<unsigned int>{mark, mark, background, background}));
    wear("SPELL_LIGHT");
    game::draw(game::view{0, 0, 0, 0});
    const unsigned int spell = lantrix_test::spell_colours[0];
    EXPECT_EQ(slot_halves(), (std::vector<unsigned int>{mark, mark, spell, spell}));
}

}

namespace {

class game_frame : public game_drawing {
protected:
    // The pixels from x 32 on row y in the fill colours of bar type t.
    static int filled_run(int y, int t)
    {
        int n = 0;
        while (screen_pixel(32 + n, y) == fills[t] || screen_pixel(32 + n, y) == end_fills[t])
            ++n;
        return n;
    }
};

TEST_F(game_frame, shows_the_room_its_sprites_tinted_under_water_and_both_bars)
{
    // A floor along the bottom row, water from pixel row 288 down in the
    // right half.
    std::map<int, int> floor, water;
    for (int x = 0; x < 20; ++x)
        floor[x + 20 * 14] = 2;
    for (int x = 10; x < 20; ++x)
        for (int y = 9; y < 15; ++y)
            water[x + 20 * y] = 1;
    lantrix_test::add_map("frame_room", "tileset game_tiles\nsize 20 15\nlayer 0" + lantrix_test::grid(20, 15, floor) +
                                            "flags" + lantrix_test::grid(20, 15, water));
    lantrix_test::add_area(area + "_frame", "room pool:\n    layer frame_room primary\n");
    enter(area + "_frame", "pool");
    // A sprite on dry land, one half under water, one under it whole, by
    // their top left corners; the anchor is the middle.
    const int places[3][2] = {{64, 300}, {400, 272}, {500, 350}};
    for (const auto& p : places)
        game::add_object(ptr<entity>(new lantrix_test::sprite_entity(p[0] + 16, p[1] + 16, 0)));
    game::world().hp = 20;
    game::world().mhp = 32;
    game::world().mp = 10;
    game::world().mmp = 40;
    game::var("difficulty") = 1;
    game::draw(game::view{0, 0, 0, 0});
    ASSERT_EQ(SDL_SaveBMP(SDL_GetVideoSurface(), "game_frame.bmp"), 0) << SDL_GetError();

    const unsigned int green = 0x00FF00;
    const TileSequenceId reference("sprites", 0, 0);
    reference.draw(600, 10, 0, tile_tint, 255);
    const unsigned int tinted = screen_pixel(610, 20);
    ASSERT_NE(tinted, green);
    // The floor is drawn and the level's background shows elsewhere.
    EXPECT_EQ(screen_pixel(5, 14 * 32 + 5), 0x404040u);
    EXPECT_EQ(screen_pixel(64 + 16, 300 + 31), green);
    EXPECT_EQ(screen_pixel(400 + 16, 287), green);
    EXPECT_EQ(screen_pixel(400 + 16, 288), tinted);
    EXPECT_EQ(screen_pixel(500 + 16, 350), tinted);
    // Life 20 of 32 and mana 10 of 40, filled from x 32 on rows 24 and 40.
    EXPECT_EQ(filled_run(24, 0), 20);
    EXPECT_EQ(filled_run(40, 1), 10);
}

}

namespace {

TEST_F(game_frame, draws_the_level_behind_the_objects_its_front_over_them_and_the_speech_bubbles_last)
{
    const unsigned int back = 0x000080, behind = 0x808000, in_front = 0x800080, front_layer = 0x008080;
    const unsigned int sprite = 0x00FF00;
    lantrix_test::add_once("game_frame_order", [&] {
        lantrix_test::add_tile_set("frame_order_tiles", 32, 32, {back, behind, in_front, front_layer});
        using lantrix_test::grid;
        lantrix_test::add_map("frame_order_back", "tileset frame_order_tiles\nsize 1 1\nlayer 0 1\n");
        // Cell (0, 0) of the primary map has a part behind the objects and
        // one in front of them.
        lantrix_test::add_map("frame_order_primary", "tileset frame_order_tiles\nsize 20 15\nlayer 0"
                                                         + grid(20, 15, {{0, 2}}) + "layer 1" + grid(20, 15, {{0, 3}})
                                                         + "split" + grid(20, 15, {{0, 1}}));
        // The front layer covers cell (2, 0) and cell (10, 7) in the middle
        // of the screen.
        lantrix_test::add_map("frame_order_front", "tileset frame_order_tiles\nsize 20 15\nlayer 0"
                                                       + grid(20, 15, {{2, 4}, {10 + 20 * 7, 4}}));
    });
    lantrix_test::add_area(area + "_order", "room r:\n    layer frame_order_back normal\n"
                                            "    layer frame_order_primary primary\n"
                                            "    layer frame_order_front normal\n");
    enter(area + "_order", "r");
    // A sprite on each of cells (0, 0), (1, 0), (2, 0) and (10, 7).
    for (const auto& cell : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 0}, std::pair{10, 7}})
        game::add_object(ptr<entity>(new lantrix_test::sprite_entity(cell.first * 32 + 16, cell.second * 32 + 16, 0)));
    // A bubble without a speaker lies in the middle of the screen; while it
    // types its first character its ground is all there is of it.
    game::objects().speech_bubbles = {boost::shared_ptr<speech_bubble>(
        new speech_bubble(ptr<entity>(), 0, 0, "Hi", 0xFFFFFF, false, ptr<entity>(), 0, {}))};
    game::draw(game::view{0, 0, 0, 0});
    game::objects().speech_bubbles.clear();
    EXPECT_EQ(screen_pixel(5, 5), in_front);
    EXPECT_EQ(screen_pixel(37, 5), sprite);
    EXPECT_EQ(screen_pixel(69, 5), front_layer);
    EXPECT_EQ(screen_pixel(320, 240), 0u);
    // Where nothing stands in front, the back layer shows.
    EXPECT_EQ(screen_pixel(37, 40), back);
}

}
