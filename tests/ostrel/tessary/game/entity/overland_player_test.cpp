/*
 * Drives overland walkers through small 8 by 6 rooms built by the fixture. Each step holds keys,
 * updates the walker, and checks its position in subpixels, its direction and mode, and the game
 * variables set by the walker and by the room's step script. Each room gets a new name, and
 * TearDown resets the world and clears the current map after every test. Further tests cover the
 * boats, dragons and transfer points the walker meets, the sprite drawn for each direction and
 * mode, and how walkers and points come back from saved streams, older stream versions and values
 * the game never writes.
 */
#include "ostrel/tessary/game/entity/overland_player.hpp"

#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "collidable_objects.hpp"
#include "effects_fixture.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "fresh_world.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "support/held_keys.hpp"

namespace {

using namespace ostrel::tessary;
using keys = std::set<SDLKey>;
using walker = ptr<overland_player>;

const keys none;
const keys right = {SDLK_RIGHT};
const keys up = {SDLK_UP};
const keys left = {SDLK_LEFT};
const keys fire = {SDLK_LALT};

// The centre of a cell, in subpixels.
int centre(int cell)
{
    // A cell is 32 pixels of 8 subpixels each, 256 in all, so the centre lies 128 in: centre(1) is
    // 384 and centre(2) is 640.
    return cell * 256 + 128;
}

// Overland rooms of 8 by 6 cells whose step script counts the arrivals and
// keeps the last cell's code, with the walker's keys and the game reset
// after each test.
class overland : public lantrix_test::level_test {
protected:
    void TearDown() override
    {
        lantrix_test::reset_world();
        game::world().level_map = nullptr;
    }

    // Makes a room current whose cells hold the given codes, keyed by index
    // column + 8 * row.
    void enter(const std::map<int, int>& codes = {})
    {
        // The counter gives every room built here its own name, overland_1, overland_2 and so on,
        // so add_map and add_area never receive the same name twice.
        static int rooms = 0;
        const std::string name = "overland_" + std::to_string(++rooms);
        lantrix_test::add_map(name, "tileset level_tiles\nsize 8 6\ncode" + lantrix_test::grid(8, 6, codes));
        // The step script adds one to $arrived and stores arg in $code; the first test reads arg
        // as the arrived-at cell's code, 7.
        lantrix_test::add_area(name, "room r:\n    layer " + name + " primary\n    overland\n"
                                     "    on step:\n        $arrived = $arrived + 1\n        $code = arg\n");
        game::world().level = get_level(name + "/r");
        game::world().level_map = game::world().level->primary_map;
    }

    walker at(int column, int row, int dir = 4, int mode = overland_player::walking)
    {
        // The walker is built at the cell's centre in pixels, 16 into a 32-pixel cell, and reads
        // back as centre() in subpixels; mode is set afterwards so a test can start from any mode.
        const walker w(new overland_player(column * 32 + 16, row * 32 + 16, dir, false));
        w->mode = mode;
        return w;
    }

    // n steps of the walker with the keys held.
    void run(overland_player& w, const keys& k, int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            // The keys are stepped before update so that this very update sees them held.
            held.step(k);
            w.update();
        }
    }

    template <class T>
    ptr<T> lying_at(int column, int row)
    {
        // Placed at a cell centre and registered as collidable, which is how the walker meets
        // boats and dragons lying under it.
        const ptr<T> e(new T(column * 32 + 16, row * 32 + 16));
        lantrix_test::add_collidable(e);
        return e;
    }

    ptr<transfer_point> point_at(int column, int row, std::vector<transfer_point::destination> list,
                                 bool air_only = false)
    {
        // The -1 is passed where the third test of transfer points shows the flag id goes.
        const ptr<transfer_point> p(new transfer_point(column * 32 + 16, row * 32 + 16, -1, list, air_only));
        lantrix_test::add_collidable(p);
        return p;
    }

    static std::tuple<int, int> position(const overland_player& w) { return {w.x, w.y}; }

    lantrix_test::held_keys held;
};

TEST_F(overland, a_walk_to_the_next_centre_takes_8_steps_and_runs_the_step_script_on_arrival)
{
    enter({{2 + 8 * 1, 7}});
    const walker w = at(1, 1);
    // One step moves 32 subpixels, an eighth of the 256-subpixel cell, and turns the walker to
    // face right, dir 2.
    run(*w, right);
    EXPECT_EQ(position(*w), std::make_tuple(centre(1) + 32, centre(1)));
    EXPECT_EQ(w->dir, 2);
    run(*w, none, 6);
    EXPECT_EQ(game::var("arrived"), 0);
    // The eighth step lands on 384 + 8 × 32 = 640, centre(2), and only then does the step script
    // run, with the cell's code 7 as arg; the position variables count cells, not subpixels.
    run(*w, none);
    EXPECT_EQ(position(*w), std::make_tuple(centre(2), centre(1)));
    EXPECT_EQ(game::var("arrived"), 1);
    EXPECT_EQ(game::var("code"), 7);
    EXPECT_EQ(std::make_tuple(game::var("overland_player_x"), game::var("overland_player_y"),
                              game::var("overland_player_dir")),
              std::make_tuple(2, 1, 2));
    // At the centre without input it stays.
    run(*w, none, 3);
    EXPECT_EQ(position(*w), std::make_tuple(centre(2), centre(1)));
}

TEST_F(overland, the_vertical_input_wins_and_the_map_edge_stops_the_walker)
{
    enter();
    const walker w = at(3, 3);
    // With right and up both held the walker turns up, dir 0, and moves up by one step, not right.
    run(*w, {SDLK_RIGHT, SDLK_UP});
    EXPECT_EQ(w->dir, 0);
    EXPECT_EQ(position(*w), std::make_tuple(centre(3), centre(3) - 32));
    const walker edge = at(7, 2);
    // Column 7 is the last of the 8; right held there turns the walker but leaves it on its centre
    // for all 3 steps.
    run(*edge, right, 3);
    EXPECT_EQ(position(*edge), std::make_tuple(centre(7), centre(2)));
    EXPECT_EQ(edge->dir, 2);
}

TEST_F(overland, map_codes_decide_who_may_step_where)
{
    // Right of (1, 1): the code under test; the dragon flies from row 1.
    const struct {
        // Codes 0 and 12 let a walker pass, 13 only with a boat lying on it, 14 and 15 never; the
        // dragon passes 13 and 14 but not 15; a boat passes 13.
        int code, mode;
        bool boat_there, moves;
    } rows[] = {
        {0, overland_player::walking, false, true},   {12, overland_player::walking, false, true},
        {13, overland_player::walking, false, false}, {13, overland_player::walking, true, true},
        {14, overland_player::walking, false, false}, {15, overland_player::walking, false, false},
        {13, overland_player::flying, false, true},   {14, overland_player::flying, false, true},
        {15, overland_player::flying, false, false},  {13, overland_player::in_boat, false, true},
    };
    for (const auto& r : rows) {
        enter({{2 + 8 * 1, r.code}});
        // Cleared for every row so a boat placed for one row does not lie there for the next.
        game::objects().clear();
        if (r.boat_there)
            lying_at<boat>(2, 1);
        const walker w = at(1, 1, 2, r.mode);
        run(*w, right);
        // A single step is enough: a refused step leaves x at centre(1).
        EXPECT_EQ(w->x != centre(1), r.moves) << r.code << " " << r.mode << " " << r.boat_there;
    }
}

TEST_F(overland, the_dragon_never_enters_row_0)
{
    enter();
    // Heading up from row 1, the dragon's next cell would be row 0, so it stays on its centre.
    const walker w = at(3, 1, 0, overland_player::flying);
    run(*w, up);
    EXPECT_EQ(position(*w), std::make_tuple(centre(3), centre(1)));
}

TEST_F(overland, arriving_where_a_boat_lies_boards_it_and_refills_life_and_mana)
{
    enter({{2 + 8 * 1, 13}});
    const ptr<boat> b = lying_at<boat>(2, 1);
    game::world().mhp = 40;
    game::world().mmp = 30;
    const walker w = at(1, 1);
    // Eight steps finish the walk onto the boat's cell; arrival boards it, kills the boat object
    // and sets hp and mp to the maxima, 40 and 30.
    run(*w, right, 8);
    EXPECT_EQ(w->mode, overland_player::in_boat);
    EXPECT_FALSE(b->alive);
    EXPECT_EQ(std::make_tuple(game::world().hp, game::world().mp), std::make_tuple(40, 30));
}

TEST_F(overland, a_boat_reaching_land_leaves_a_boat_behind_and_moves_at_its_own_speed_first)
{
    enter({{1 + 8 * 1, 13}, {2 + 8 * 1, 12}});
    const walker w = at(1, 1, 2, overland_player::in_boat);
    // The first step from water onto code 12 moves at the boat's 64 per step, to 448, and the
    // walker is on foot from then; the boat stays at centre(1), its pixel centre 48, 48 goes to
    // boat_x and boat_y, and a snapshot is requested.
    run(*w, right);
    EXPECT_EQ(w->mode, overland_player::walking);
    EXPECT_EQ(w->x, centre(1) + 64);
    EXPECT_EQ(std::make_tuple(game::var("boat_x"), game::var("boat_y")), std::make_tuple(48, 48));
    const std::vector<ptr<entity>> left_behind = game::get_objects();
    ASSERT_EQ(left_behind.size(), 1u);
    EXPECT_TRUE(dynamic_cast<boat*>(left_behind[0].get()));
    EXPECT_EQ(std::make_tuple(left_behind[0]->x, left_behind[0]->y), std::make_tuple(centre(1), centre(1)));
    EXPECT_TRUE(game::world().snapshot_requested);
    run(*w, none, 5);
    EXPECT_NE(w->x, centre(2));
    // The remaining 640 − 448 = 192 takes six walking steps of 32: five reach 608, the sixth 640.
    run(*w, none);
    EXPECT_EQ(w->x, centre(2));
}

TEST_F(overland, a_transfer_point_sends_the_walker_by_the_side_it_enters)
{
    const struct {
        int column, row;
        const keys* k;
        std::string expected;
    } rows[] = {
        {1, 2, &right, "west"},   // entering from the left side, 3
        {3, 2, &left, "east"},    // from the right side, 1
        {2, 3, &up, "south"},     // from the bottom, 2
    };
    for (const auto& r : rows) {
        enter();
        game::objects().clear();
        // The four entries fill sides 0 to 3 in order, so entering by side 3, 1 or 2, as the rows
        // note, gives the fourth, second or third name.
        point_at(2, 2, {{"north", 1}, {"east", 2}, {"south", 3}, {"west", 4}});
        // Cleared for every row so each expectation sees only this row's transfer.
        game::world().new_level.clear();
        const walker w = at(r.column, r.row);
        run(*w, *r.k);
        EXPECT_EQ(game::world().new_level, r.expected) << r.expected;
    }
    // Two entries: sides 0, 1, 1, 0, so the left side takes the first.
    enter({{2 + 8 * 2, 15}});
    game::objects().clear();
    point_at(2, 2, {{"first", 1}, {"second", 2}});
    const walker w = at(1, 2);
    // The point is met by the attempted step toward it, not by arrival: the walker never leaves
    // centre(1).
    run(*w, right);
    EXPECT_EQ(std::make_tuple(game::world().new_level, game::world().new_entry), std::make_tuple("first", 1));
    // Queued although the impassable code refused the step.
    EXPECT_EQ(w->x, centre(1));
}

TEST_F(overland, a_boat_cannot_enter_a_walkers_point_and_the_dragon_uses_only_air_points)
{
    enter({{2 + 8 * 2, 13}});
    point_at(2, 2, {{"land", 1}});
    const walker sailor = at(1, 2, 2, overland_player::in_boat);
    // A boat stepping onto a point for walkers is refused outright: it neither moves nor queues
    // the transfer.
    run(*sailor, right);
    EXPECT_EQ(sailor->x, centre(1));
    EXPECT_TRUE(game::world().new_level.empty());
    const walker flier = at(1, 2, 2, overland_player::flying);
    // The dragon moves toward the same point, but a point not marked air-only queues nothing for
    // it.
    run(*flier, right);
    EXPECT_TRUE(game::world().new_level.empty());
    EXPECT_NE(flier->x, centre(1));
    // new_level is not cleared here; it is still empty because nothing above queued a transfer.
    point_at(4, 2, {{"sky", 1}}, true);
    const walker walker_on_foot = at(3, 2, 2);
    run(*walker_on_foot, right);
    EXPECT_TRUE(game::world().new_level.empty());
    const walker dragon_rider = at(3, 2, 2, overland_player::flying);
    run(*dragon_rider, right);
    EXPECT_EQ(game::world().new_level, "sky");
}

TEST_F(overland, a_take_off_lasts_32_steps_during_which_input_does_nothing)
{
    enter();
    const ptr<dragon> d = lying_at<dragon>(3, 3);
    const walker w = at(3, 3);
    // Fire while standing on a dragon starts the take-off and kills the dragon object.
    run(*w, fire);
    EXPECT_EQ(w->mode, overland_player::taking_off);
    EXPECT_FALSE(d->alive);
    // Right is held through the take-off yet the position never changes; the timer counts one per
    // step, and on the 32nd the mode turns to flying with the timer back at 0.
    run(*w, right, 31);
    EXPECT_EQ(std::make_tuple(w->mode, w->timer), std::make_tuple(int(overland_player::taking_off), 31));
    run(*w, right);
    EXPECT_EQ(std::make_tuple(w->mode, w->timer), std::make_tuple(int(overland_player::flying), 0));
    EXPECT_EQ(position(*w), std::make_tuple(centre(3), centre(3)));
    // Flying moves 64 per step: 896 + 64 = 960, and three more steps reach 1152, which is
    // centre(4).
    run(*w, right);
    EXPECT_EQ(w->x, centre(3) + 64);
    // Flying over a cell runs no step script.
    run(*w, none, 3);
    EXPECT_EQ(w->x, centre(4));
    EXPECT_EQ(game::var("overland_player_x"), 4);
    EXPECT_EQ(game::var("arrived"), 0);
}

TEST_F(overland, the_dragon_lands_only_on_ground_and_leaves_a_dragon_after_32_steps)
{
    enter({{3 + 8 * 3, 13}, {4 + 8 * 3, 14}, {5 + 8 * 3, 15}, {6 + 8 * 3, 12}});
    // Codes 13, 14 and 15 under the dragon refuse a landing, so fire leaves it flying; code 12 at
    // column 6 accepts.
    for (const int column : {3, 4, 5}) {
        const walker w = at(column, 3, 4, overland_player::flying);
        run(*w, fire);
        EXPECT_EQ(w->mode, overland_player::flying) << column;
    }
    const walker w = at(6, 3, 4, overland_player::flying);
    run(*w, fire);
    EXPECT_EQ(w->mode, overland_player::landing);
    // After 32 landing steps the rider walks, and a dragon is left at the cell's pixel centre, 6 ×
    // 32 + 16 = 208 and 3 × 32 + 16 = 112, recorded in dragon_x and dragon_y, with a snapshot
    // requested.
    run(*w, none, 32);
    EXPECT_EQ(w->mode, overland_player::walking);
    EXPECT_EQ(std::make_tuple(game::var("dragon_x"), game::var("dragon_y")), std::make_tuple(6 * 32 + 16, 3 * 32 + 16));
    ASSERT_EQ(game::get_objects().size(), 1u);
    EXPECT_TRUE(dynamic_cast<dragon*>(game::get_objects()[0].get()));
    EXPECT_TRUE(game::world().snapshot_requested);
}

TEST_F(overland, a_new_walker_ends_the_side_views_timed_effects_and_reads_the_game_life)
{
    // All seven are set to 9; after construction the six listed below read 0 while player_speed
    // keeps its 9.
    for (const char* effect : {"player_radiance", "player_resistance", "player_morph", "player_stealth",
                               "player_power", "player_shadow", "player_speed"})
        game::var(effect) = 9;
    // With true as the last argument the new walker starts in flying mode.
    const ptr<entity> w = create_overland_player(10, 10, 2, true);
    EXPECT_EQ(dynamic_cast<overland_player&>(*w).mode, overland_player::flying);
    for (const char* effect : {"player_radiance", "player_resistance", "player_morph", "player_stealth",
                               "player_power", "player_shadow"})
        EXPECT_EQ(game::var(effect), 0) << effect;
    EXPECT_EQ(game::var("player_speed"), 9);
    game::world().hp = 12;
    // hp and mp are read and written through the world: the method returns world().hp, and setting
    // the attribute writes world().mp, even -3.
    EXPECT_EQ(w->call_method(identifier(id_hp), {}).to_int(), 12);
    w->set_attribute(identifier(id_mp), value(-3));
    EXPECT_EQ(game::world().mp, -3);
}

TEST_F(overland, sprites_by_direction_mode_and_place)
{
    const struct {
        int dir, mode;
        bool between;
        std::string sprite;
        int style;
    } rows[] = {
        {2, 0, false, "overland_quenna:0", 0},  {6, 0, false, "overland_quenna:0", 0x40},
        {0, 0, false, "overland_quenna:4", 0},  {4, 0, false, "overland_quenna:2", 0},
        {4, 0, true, "overland_quenna:3", 0},   {6, 1, false, "overland_boat:1", 0x40},
        {0, 2, true, "overland_dragon:0", 0},   {6, 2, false, "overland_dragon:0", 0x40},
        {2, 3, false, "overland_quenna:0", 0},
    };
    // Frame 5 is the game's frame, which appears after the place in every expected draw.
    game::world().frame = 5;
    lantrix_test::add_sprite_sets({"overland_quenna", "overland_boat", "overland_dragon"});
    const lantrix_test::sprite_screen screen;
    for (const auto& r : rows) {
        const walker w = at(1, 1, r.dir, r.mode);
        // Moving 32 down takes a walker facing down off its centre, which picks frame 3 instead of
        // frame 2.
        if (r.between)
            w->y += 32;
        // The view's frame, the place, the game's frame, the style, the alpha.
        EXPECT_TRUE(lantrix_test::draws_as([&] { w->draw_subpixel(game::view{0, 0, 0, 0}, 100, 200); },
                                           {"draw_subpixel_bitmap " + r.sprite + " 0 100 200 5 "
                                            + std::to_string(r.style) + " 255"}))
            << r.dir << " " << r.mode << " " << r.between;
    }
    // A boat drawn on its own uses frame 4 of the boat set.
    EXPECT_TRUE(lantrix_test::draws_as([&] { boat(0, 0).draw_subpixel(game::view{0, 0, 0, 0}, 100, 200); },
                                       {"draw_subpixel_bitmap overland_boat:4 0 100 200 5 0 255"}));
}

TEST_F(overland, transfer_points_take_their_sides_from_lists_of_any_length)
{
    using list = std::vector<transfer_point::destination>;
    // Five entries keep the first four; three or two entries fill the sides a, b, b, a; a single
    // entry fills all four.
    const list five = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}};
    const struct {
        list given;
        std::string sides;
    } rows[] = {
        {five, "abcd"},
        {{{"a", 1}, {"b", 2}, {"c", 3}}, "abba"},
        {{{"a", 1}, {"b", 2}}, "abba"},
        {{{"a", 1}}, "aaaa"},
    };
    for (const auto& r : rows) {
        const transfer_point p(0, 0, 7, r.given, false);
        std::string sides;
        for (const auto& d : p.destinations)
            sides += d.first;
        EXPECT_EQ(sides, r.sides);
        // The third constructor argument becomes the point's flag id.
        EXPECT_EQ(p.flag_id, 7);
    }
}

TEST_F(overland, every_class_comes_back_from_a_saved_game_as_it_was_written)
{
    const walker w = at(2, 3, 6, overland_player::landing);
    w->timer = 17;
    // One object of each saved class; the walker is landing with a timer of 17 so mode and timer
    // are written too.
    const ptr<entity> saved[] = {w, ptr<entity>(new boat(10, 20)), ptr<entity>(new dragon(30, 40)),
                                 create_transfer_point(50, 60, 3, {{"a", 1}, {"b", 2}}, true)};
    for (const ptr<entity>& e : saved) {
        const std::string stream = lantrix_test::saved(e);
        const ptr<entity> loaded = lantrix_test::loaded<entity>(stream);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(typeid(*loaded), typeid(*e));
        // Writing the loaded object again must give exactly the same stream.
        EXPECT_EQ(lantrix_test::saved(loaded), stream);
    }
}

// The saved walker rewritten as an older version wrote it: the last `drop`
// integers missing.
std::string older(const walker& w, int version, int drop)
{
    // The stream loses its last `drop` characters and has character 15 replaced by the version
    // number.
    std::string stream = lantrix_test::saved(w);
    stream.resize(stream.size() - drop);
    stream[15] = static_cast<char>(version);
    return stream;
}

TEST_F(overland, older_streams_give_the_walker_no_mode_or_timer_and_points_for_walkers)
{
    const walker w = at(2, 3, 6, overland_player::landing);
    w->timer = 17;
    // Version 14 loses only the timer, which loads as 0 while dir 6 and mode 4 survive; version 8
    // loses both, loading mode 0.
    const ptr<overland_player> v14 = lantrix_test::loaded<overland_player>(older(w, 14, 1));
    EXPECT_EQ(std::make_tuple(v14->dir, v14->mode, v14->timer), std::make_tuple(6, 4, 0));
    const ptr<overland_player> v8 = lantrix_test::loaded<overland_player>(older(w, 8, 2));
    EXPECT_EQ(std::make_tuple(v8->dir, v8->mode, v8->timer), std::make_tuple(6, 0, 0));
    std::string point = lantrix_test::saved(create_transfer_point(50, 60, 3, {{"a", 1}}, true));
    // Dropping the last character and marking version 15 loads a point for walkers, air_only
    // false, although true was saved.
    point.pop_back();
    point[15] = 15;
    EXPECT_FALSE(lantrix_test::loaded<transfer_point>(point)->air_only);
}

TEST_F(overland, a_walker_the_game_never_writes_is_a_damaged_stream_or_is_put_on_its_grid)
{
    const struct {
        int dir, mode, timer;
    } bad[] = {{8, 0, 0}, {-1, 0, 0}, {2, 5, 0}, {2, -1, 0}, {2, 3, 32}, {2, 4, -1}};
    for (const auto& b : bad) {
        const walker w = at(1, 1);
        std::tie(w->dir, w->mode, w->timer) = std::make_tuple(b.dir, b.mode, b.timer);
        EXPECT_THROW(lantrix_test::loaded<overland_player>(lantrix_test::saved(w)), deserializer::error)
            << b.dir << " " << b.mode << " " << b.timer;
    }
    const walker w = at(1, 1);
    w->x += 40;
    w->y += 3;
    // Facing down, 40 subpixels right and 3 down is not a place the walker's own moves reach, so
    // loading puts it back on centre(1).
    const ptr<overland_player> snapped = lantrix_test::loaded<overland_player>(lantrix_test::saved(w));
    EXPECT_EQ(position(*snapped), std::make_tuple(centre(1), centre(1)));
    const walker between = at(1, 1, 2);
    // 96 along its rightward way is three walking steps of 32, a place its moves do reach, so it
    // loads unchanged.
    between->x += 96;
    EXPECT_EQ(position(*lantrix_test::loaded<overland_player>(lantrix_test::saved(between))),
              std::make_tuple(centre(1) + 96, centre(1)));
}

TEST_F(overland, a_saved_walker_that_its_own_moves_never_bring_to_a_centre_is_put_on_one)
{
    const struct {
        const char* name;
        int dir, mode, dx, dy;
        bool kept;
    } cases[] = {
        {"walking_left_between_centres", 6, overland_player::walking, -160, 0, true},
        {"walking_up_between_centres", 0, overland_player::walking, 0, -32, true},
        {"boat_right_between_centres", 2, overland_player::in_boat, 64, 0, true},
        {"off_centre_across_its_way", 4, overland_player::walking, 96, 0, false},
        {"boat_half_a_boat_step_off", 2, overland_player::in_boat, 96, 0, false},
        {"dragon_half_a_step_off", 0, overland_player::flying, 0, -32, false},
        {"taking_off_between_centres", 2, overland_player::taking_off, 64, 0, false},
        {"diagonal_between_centres", 3, overland_player::walking, 64, 64, true},
        {"diagonal_off_its_way", 3, overland_player::walking, 64, 32, false},
    };
    // A position is kept when the offset lies along dir and is a whole number of the mode's steps,
    // 32 walking and 64 by boat or dragon: -160 is five steps, a boat's 96 is one and a half, the
    // dragon's -32 half a step, and diagonal dir 3 keeps 64, 64 but not 64, 32.
    for (const auto& c : cases) {
        const walker w = at(2, 2, c.dir, c.mode);
        w->x += c.dx;
        w->y += c.dy;
        const ptr<overland_player> loaded = lantrix_test::loaded<overland_player>(lantrix_test::saved(w));
        // Every case lies in cell (2, 2).
        EXPECT_EQ(position(*loaded), c.kept ? position(*w) : std::make_tuple(centre(2), centre(2))) << c.name;
    }
}

}
