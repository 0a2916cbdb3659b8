/*
 * Calls the methods and attributes a Monster offers to scripts, both through call_method with
 * common identifiers and through handlers that read and write plain names. It then checks the
 * resulting position, facing, state, added objects, damage and played sounds. The fixture adds the
 * item table before each test so that drop_item can resolve names; at builds a monster of an empty
 * type with a chosen facing, speed and vertical speed; and played collects the sounds requested.
 * Positions are in subpixels of 8 to a pixel, so a monster placed at pixel (100, 200) starts at
 * (800, 1600).
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monster_script_fixture.hpp"
#include "ostrel/tessary/game/entity/inventory_object.hpp"
#include "ostrel/tessary/game/entity/missile.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/entity/particle_type.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/inventory/item_fixtures.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/level/played_sounds.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::floor_top;
using lantrix_test::ledge_x;
using lines = std::vector<std::string>;

class monster_methods : public lantrix_test::monster_scripts {
protected:
    void SetUp() override
    {
        monster_scripts::SetUp();
        // drop_item resolves item names against this table.
        lantrix_test::add_item_data();
    }

    // A monster of an empty type at pixel (x, y) facing `facing`.
    static ptr<Monster> at(int x, int y, int facing = 1, int speed = 0, int dy = 0)
    {
        // The empty script gives the monster no handlers, so only built-in methods act.
        const ptr<Monster> m = make("", x, y);
        m->facing = facing;
        m->speed = speed;
        m->dy = dy;
        return m;
    }

    static value call(Monster& m, common_identifier id, const std::vector<value>& args = {})
    {
        // Passes the arguments unchanged, so tests can leave some out to reach the argument
        // checks.
        return m.call_method(identifier(id), args);
    }

    // Records play_sound_at calls for comparison with played.at.
    lantrix_test::played_sounds played;
};

TEST_F(monster_methods, handlers_read_and_write_the_attributes_by_their_plain_names)
{
    const ptr<Monster> m = make("on interact:\n"
                                "  dx = -3\n"
                                "  log(\"%s %s %s\", dx, dir, speed)\n"
                                "  dx = 0\n"
                                "  log(\"%s %s %s\", dx, dir, speed)\n"
                                "  dir = 2\n  speed = 4\n  dy = -5\n  frame = 9\n  hp = 0\n"
                                "  aux0 = \"text\"\n  aux1 = 7\n"
                                "  log(\"%s %s %s %s %s %s %s\", dx, dir, dy, frame, hp, aux0, aux1)\n",
                                100, 200);
    // Writing dx -3 sets facing 0 and speed 3; writing 0 sets facing 1 and speed 0; dx reads back
    // as the speed signed by the facing.
    EXPECT_EQ(interact(*m), (lines{"-3 0 3", "0 1 0", "4 2 -5 9 0 text 7"}));
    // Life 0 by a script is no death.
    EXPECT_TRUE(m->alive);
    // aux0 keeps a string as a string.
    EXPECT_EQ(m->aux0.to_string(), "text");
    EXPECT_FALSE(m->aux0.is_int());
    EXPECT_EQ(call(*m, id_class_name).to_string(), m->type->name);
    m->facing = 0;
    m->speed = 6;
    // As a method, dx ignores its argument and gives the speed of 6 negated for facing 0.
    EXPECT_EQ(call(*m, id_dx, {value(99)}).to_int(), -6);
}

TEST_F(monster_methods, an_object_written_to_dx_turns_the_monster_right_before_it_fails)
{
    const ptr<Monster> m = make("on interact:\n"
                                "  dir = 0\n"
                                "  speed = 5\n"
                                "  dx = \"fast\"\n"
                                "  log(\"not reached\")\n",
                                100, 200);
    const lines log = interact(*m);
    ASSERT_EQ(log.size(), 1u);
    // The message comes from converting the string to an int.
    EXPECT_EQ(log[0], "Exception in monster '" + m->type->name + "' event '4': object not convertible to int");
    // The facing had already turned to 1 when the conversion failed, and the speed of 5 was kept.
    EXPECT_EQ(std::make_tuple(m->facing, m->speed), std::make_tuple(1, 5));
}

TEST_F(monster_methods, a_state_write_tests_the_whole_number_and_changes_to_its_low_four_bits)
{
    const ptr<Monster> m = make("on interact:\n"
                                "  state = $target\n"
                                "  log(\"%s %s\", state, frame)\n"
                                "state 1:\n"
                                "  on enter_state: log(\"enter 1\")\n"
                                "  on leave_state: log(\"leave 1\")\n"
                                "state 3:\n"
                                "  on enter_state: log(\"enter 3\")\n",
                                100, 200);
    struct row {
        int target;
        lines log;
    };
    // Writing 1 enters state 1 and resets the frame. 17 differs as a whole number, so the frame is
    // reset, but its low four bits equal the current state and no handler runs. Writing 1 again is
    // no change and keeps frame 5. 3 leaves 1 and enters 3, and 19 acts like 17.
    for (const row& r : {row{1, {"enter 1", "1 0"}}, row{17, {"1 0"}}, row{1, {"1 5"}},
                         row{3, {"leave 1", "enter 3", "3 0"}}, row{19, {"3 0"}}}) {
        // Setting frame 5 before each write shows whether that write reset it.
        m->frame = 5;
        game::var("target") = r.target;
        EXPECT_EQ(interact(*m), r.log) << r.target;
    }
}

TEST_F(monster_methods, move_by_their_speed_toward_their_facing_or_by_pixels_given)
{
    struct row {
        common_identifier method;
        int x, y, facing, speed, dy;
        std::vector<value> args;
        int moved;
        int to_x, to_y;
    };
    const int wall_left = lantrix_test::wall_left;
    const int ceiling = lantrix_test::ceiling_underside;
    // The wall row asks for 10 pixels but gets 4 (32 subpixels), stopping with the anchor 16 from
    // the wall; -30 toward the ceiling is cut to 32 the same way. The ceiling and floor walks
    // return 0 where the next step would leave the surface at ledge_x.
    for (const row& r : {
             // Without an argument, move_horiz moves speed * 2 subpixels toward the facing, so
             // speed 5 gives 10. With an argument, it moves that many pixels at 8 subpixels each,
             // whatever the facing. move_vert uses dy * 2, so -4 gives 8.
             row{id_move_horiz, 100, 200, 1, 5, 0, {}, 10, 810, 1600},
             row{id_move_horiz, 100, 200, 0, 5, 0, {}, 10, 790, 1600},
             row{id_move_horiz, 100, 200, 1, 5, 0, {value(-3)}, 24, 776, 1600},
             row{id_move_horiz, 100, 200, 0, 5, 0, {value(2)}, 16, 816, 1600},
             // Up to the wall.
             row{id_move_horiz, wall_left - 20, 200, 1, 0, 0, {value(10)}, 32, 8 * (wall_left - 16), 1600},
             row{id_move_vert, 100, 200, 1, 0, -4, {}, 8, 800, 1592},
             row{id_move_vert, 100, 200, 1, 0, -4, {value(3)}, 24, 800, 1624},
             // Up to the ceiling.
             row{id_move_vert, 100, ceiling + 20, 1, 0, -30, {}, 32, 800, 8 * (ceiling + 16)},
             // Along the ceiling, but not past its end.
             row{id_ceiling_walk_without_falling, 100, ceiling + 16, 1, 3, 0, {}, 6, 806, 8 * (ceiling + 16)},
             row{id_ceiling_walk_without_falling, ledge_x - 16, ceiling + 16, 1, 3, 0, {}, 0, 8 * (ledge_x - 16),
                 8 * (ceiling + 16)},
             row{id_ceiling_walk_without_falling, ledge_x - 16, ceiling + 16, 0, 3, 0, {}, 6,
                 8 * (ledge_x - 16) - 6, 8 * (ceiling + 16)},
             row{id_ceiling_walk_without_falling, ledge_x - 16, ceiling + 16, 0, 3, 0, {value(1)}, 0,
                 8 * (ledge_x - 16), 8 * (ceiling + 16)},
             row{id_ceiling_walk_without_falling, 100, 200, 1, 3, 0, {}, 0, 800, 1600},
             // Along the floor, but not off its ledge.
             row{id_walk_without_falling, 200, floor_top - 16, 1, 3, 0, {}, 6, 1606, 8 * (floor_top - 16)},
             row{id_walk_without_falling, ledge_x - 16, floor_top - 16, 1, 0, 0, {value(10)}, 0,
                 8 * (ledge_x - 16), 8 * (floor_top - 16)},
             row{id_walk_without_falling, ledge_x - 16, floor_top - 16, 0, 3, 0, {}, 6, 8 * (ledge_x - 16) - 6,
                 8 * (floor_top - 16)},
         }) {
        // Each row starts from a fresh monster.
        const ptr<Monster> m = at(r.x, r.y, r.facing, r.speed, r.dy);
        // The returned distance is in subpixels and stays positive even for leftward and upward
        // moves.
        EXPECT_EQ(call(*m, r.method, r.args).to_int(), r.moved) << r.method << " " << r.x << " " << r.facing;
        EXPECT_EQ(std::make_tuple(m->x, m->y), std::make_tuple(r.to_x, r.to_y))
            << r.method << " " << r.x << " " << r.facing;
    }
}

TEST_F(monster_methods, are_at_a_ledge_when_standing_with_no_ground_just_ahead)
{
    struct row {
        int x, y, facing;
        std::vector<value> args;
        int at_ledge;
    };
    const int standing = floor_top - 16;
    // Standing at ledge_x - 16 facing right is at the ledge, while one pixel further left or
    // facing away is not. With argument 2 it counts in both facings; with 3 from ledge_x - 20 it
    // does not. Off the floor at (100, 200) there is no ledge.
    for (const row& r : {row{ledge_x - 16, standing, 1, {}, 1}, row{ledge_x - 17, standing, 1, {}, 0},
                         row{ledge_x - 16, standing, 0, {}, 0}, row{200, standing, 1, {}, 0},
                         row{ledge_x - 20, standing, 1, {value(3)}, 0}, row{ledge_x - 16, standing, 1, {value(2)}, 1},
                         row{ledge_x - 16, standing, 0, {value(2)}, 1}, row{100, 200, 1, {}, 0}}) {
        const ptr<Monster> m = at(r.x, r.y, r.facing);
        EXPECT_EQ(call(*m, id_at_ledge, r.args).to_int(), r.at_ledge) << r.x << " " << r.facing;
    }
}

TEST_F(monster_methods, launch_missiles_and_emit_particles_mirrored_by_their_facing)
{
    const ptr<Monster> m = at(100, 200, 0);
    // Offset (10, -4) is mirrored for facing 0, putting the dart at pixel (90, 196), and speed 3
    // becomes vx -12; launch_missile returns 0.
    EXPECT_EQ(call(*m, id_launch_missile, {value("dart"), value(10), value(-4), value(3), value(0)}).to_int(), 0);
    // The particle at offset (5, 2) lands at (95, 202), with dx mirrored to -3 while dy -5 is not
    // mirrored.
    EXPECT_EQ(call(*m, id_emit_particle, {value("drift"), value(5), value(2), value(3), value(-5)}).to_int(), 0);
    // Even inside a wall.
    const ptr<Monster> walled = at(lantrix_test::wall_left - 10, 200, 1);
    // Launched from inside the wall and still added, at wall_left + 10 with speed (1, 2) scaled to
    // (4, 8).
    call(*walled, id_launch_missile, {value("dart"), value(20), value(0), value(1), value(2)});
    const std::vector<Missile*> missiles = added<Missile>();
    ASSERT_EQ(missiles.size(), 2u);
    // Alignment 2 is the monster's own, as the last test reads back.
    EXPECT_EQ(std::make_tuple(missiles[0]->get_pixel_x(), missiles[0]->get_pixel_y(), missiles[0]->vx,
                              missiles[0]->vy, missiles[0]->alignment),
              std::make_tuple(90, 196, -12, 0, 2));
    EXPECT_EQ(std::make_tuple(missiles[1]->get_pixel_x(), missiles[1]->vx, missiles[1]->vy),
              std::make_tuple(lantrix_test::wall_left + 10, 4, 8));
    const std::vector<particle*> particles = added<particle>();
    ASSERT_EQ(particles.size(), 1u);
    // The particle keeps the monster as its source.
    EXPECT_EQ(std::make_tuple(particles[0]->get_pixel_x(), particles[0]->get_pixel_y(), particles[0]->dx,
                              particles[0]->dy, particles[0]->type->name, particles[0]->source.get()),
              std::make_tuple(95, 202, -3, -5, std::string("drift"), static_cast<entity*>(m.get())));
}

TEST_F(monster_methods, names_their_tables_lack_raise_and_add_nothing)
{
    const ptr<Monster> m = at(100, 200);
    // Unknown missile, particle and item names each raise std::runtime_error.
    EXPECT_THROW(call(*m, id_launch_missile, {value("nope"), value(0), value(0), value(0), value(0)}),
                 std::runtime_error);
    EXPECT_THROW(call(*m, id_emit_particle, {value("nope"), value(0), value(0), value(0), value(0)}),
                 std::runtime_error);
    EXPECT_THROW(call(*m, id_drop_item, {value("NOPE")}), std::runtime_error);
    // A missing argument.
    EXPECT_THROW(call(*m, id_launch_missile, {value("dart"), value(0), value(0), value(0)}), std::out_of_range);
    // None of the failing calls added an object.
    EXPECT_TRUE(game::objects().objects.empty());
}

TEST_F(monster_methods, strike_a_rectangle_mirrored_about_their_anchor_hitting_the_player_inside_it)
{
    struct row {
        int facing;
        int left, top;
        bool hit;
    };
    // At (100, 200) striking (8, -16, 24, 32): facing right (108, 184) to
    // (132, 216), facing left (68, 184) to (92, 216); the heroine's box is
    // 8 by 8.
    for (const row& r : {row{1, 101, 190, true}, row{1, 100, 190, false}, row{1, 131, 190, true},
                         row{1, 132, 190, false}, row{1, 110, 177, true}, row{1, 110, 176, false},
                         row{1, 110, 215, true}, row{1, 110, 216, false}, row{0, 61, 190, true},
                         row{0, 60, 190, false}, row{0, 91, 190, true}, row{0, 92, 190, false}}) {
        // Damage is cleared in each row so that only this row's strike shows.
        player->damage.clear();
        place_player(r.left, r.top);
        const ptr<Monster> m = at(100, 200, r.facing);
        // The arguments are the rectangle's offset and size from the anchor, then the amount. Left
        // 101 hits the right-facing box that starts at 108 because 101 + 8 = 109 overlaps it,
        // while 100 + 8 = 108 only touches it.
        const int result =
            call(*m, id_melee_strike, {value(8), value(-16), value(24), value(32), value(5)}).to_int();
        EXPECT_EQ(result, r.hit ? 1 : 0) << r.facing << " " << r.left << " " << r.top;
        // A hit records amount 5 of type 3.
        EXPECT_EQ(player->damage, r.hit ? lines{"5 3"} : lines{}) << r.facing << " " << r.left << " " << r.top;
    }
}

TEST_F(monster_methods, strike_reads_the_amount_only_for_a_hit)
{
    const ptr<Monster> m = at(100, 200);
    const std::vector<value> no_amount = {value(8), value(-16), value(24), value(32)};
    place_player(300, 300);
    // A miss returns 0 without reading the missing amount.
    EXPECT_EQ(call(*m, id_melee_strike, no_amount).to_int(), 0);
    place_player(110, 190);
    // A hit needs the fifth argument, so the call throws before any damage is done.
    EXPECT_THROW(call(*m, id_melee_strike, no_amount), std::out_of_range);
    EXPECT_TRUE(player->damage.empty());
    game::objects().player = nullptr;
    // With no player, the strike is a miss and not an error.
    EXPECT_EQ(call(*m, id_melee_strike, no_amount).to_int(), 0);
}

TEST_F(monster_methods, drop_items_moving_with_them_bound_to_a_flag_when_given)
{
    const ptr<Monster> m = at(100, 200, 0, 3, 2);
    // Facing 0, speed 3 and dy 2 give the item speed (-3, 2), and the 7 binds it to level flag 7.
    call(*m, id_drop_item, {value("GOLD_COIN"), value(7)});
    call(*m, id_drop_item, {value("RING_A")});
    const std::vector<InventoryObject*> items = added<InventoryObject>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::make_tuple(items[0]->vx, items[0]->vy, items[0]->count, items[0]->flag_id, items[0]->item),
              std::make_tuple(-3, 2, 1, 7, item_name_to_num("GOLD_COIN")));
    // Without the second argument the flag id is -1 and no flag is set, as the flag set of only
    // {7} shows.
    EXPECT_EQ(std::make_tuple(items[1]->flag_id, items[1]->item), std::make_tuple(-1, item_name_to_num("RING_A")));
    EXPECT_EQ(lantrix_test::level_flags(), std::set<int>{7});
}

TEST_F(monster_methods, play_sounds_at_their_anchor_or_displaced_by_a_mirrored_offset)
{
    const ptr<Monster> m = at(100, 200, 0);
    // Without a volume the sound plays at 255, at the anchor (100, 200).
    call(*m, id_play_sound, {value("window")});
    call(*m, id_play_sound, {value("window"), value(99)});
    // Offset (10, -4) is mirrored for facing 0 to (90, 196); after the turn to facing 1, it lands
    // at (110, 196) with volume 30.
    call(*m, id_play_displaced_sound, {value("open"), value(10), value(-4)});
    m->facing = 1;
    call(*m, id_play_displaced_sound, {value("open"), value(10), value(-4), value(30)});
    EXPECT_EQ(played.take(), played.at(lines{"play_sound_at window 100 200 255", "play_sound_at window 100 200 99",
                                             "play_sound_at open 90 196 255", "play_sound_at open 110 196 30"}));
}

TEST_F(monster_methods, face_entities_only_and_turn_or_reverse)
{
    const ptr<Monster> m = at(100, 200);
    // Neither a number nor a string is an entity, so both raise the same message.
    for (const value& v : {value(0), value("player")}) {
        try {
            call(*m, id_face, {v});
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Can only face entities");
        }
    }
    // Left 97 puts the player's anchor at 101, right of the monster, so it faces right; 96 puts it
    // at 100, which turns it left.
    place_player(97, 100);
    call(*m, id_face, {value(player)});
    EXPECT_EQ(m->facing, 1);
    place_player(96, 100);
    call(*m, id_face, {value(player)});
    EXPECT_EQ(m->facing, 0);
    // Reversing turns 0 into 1 and each other facing tried into 0, returning the new facing.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {2, 0}, {-1, 0}}) {
        m->facing = from;
        EXPECT_EQ(call(*m, id_reverse_direction).to_int(), to) << from;
        EXPECT_EQ(m->facing, to) << from;
    }
}

TEST_F(monster_methods, fall_by_gravity_and_report_standing)
{
    const ptr<Monster> flying = at(100, 200);
    // In the air, dy becomes 1 and the monster falls dy * 2 = 2 subpixels, returning 0; standing
    // on the floor returns 1.
    EXPECT_EQ(call(*flying, id_apply_gravity).to_int(), 0);
    EXPECT_EQ(std::make_tuple(flying->dy, flying->y), std::make_tuple(1, 1602));
    const ptr<Monster> standing = at(100, floor_top - 16);
    EXPECT_EQ(call(*standing, id_apply_gravity).to_int(), 1);
}

TEST_F(monster_methods, launch_fire_from_the_bottom_row_of_their_box_and_beams_mirrored)
{
    // Standing on the floor at pixel 100, facing right.
    const ptr<Monster> m = at(100, floor_top - 16, 1);
    EXPECT_EQ(call(*m, id_launch_fire_attack).to_int(), 1);
    m->facing = 0;
    EXPECT_EQ(call(*m, id_launch_fire_attack).to_int(), 1);
    // Over the gap beyond the ledge.
    const ptr<Monster> at_ledge = at(ledge_x - 16, floor_top - 16, 1);
    EXPECT_EQ(call(*at_ledge, id_launch_fire_attack).to_int(), 0);
    // Each successful attack plays rumble on row 319, at 132 when facing right and at 68 when
    // facing left; the attack at the ledge plays nothing.
    EXPECT_EQ(played.take(),
              played.at(lines{"play_sound_at rumble 132 319 255", "play_sound_at rumble 68 319 255"}));
    // Removes the flames so that the list holds only the beams.
    game::objects().clear();
    const ptr<Monster> beaming = at(100, 200, 0);
    // Each beam starts from offset (10, -4), mirrored to (90, 196), and returns 0.
    for (const common_identifier id :
         {id_launch_light_beam, id_launch_downward_light_beam, id_launch_upward_light_beam})
        EXPECT_EQ(call(*beaming, id, {value(10), value(-4)}).to_int(), 0);
    std::vector<std::tuple<int, int, int, int>> boxes;
    // Collects each beam's box in the order the beams were added.
    for (const ptr<entity>& e : game::objects().objects)
        boxes.emplace_back(e->get_left(), e->get_top(), e->get_width(), e->get_height());
    // From (90, 196): left, down, up.
    EXPECT_EQ(boxes, (std::vector<std::tuple<int, int, int, int>>{{74, 188, 16, 16}, {82, 196, 16, 16},
                                                                  {82, 180, 16, 16}}));
}

TEST_F(monster_methods, names_a_monster_does_not_handle_raise_the_object_errors)
{
    const ptr<Monster> m = at(100, 200);
    // A monster does not handle these names and raises scripting_error for each.
    for (const common_identifier id : {id_launch_lightning, id_launch_lightning_downward, id_mp, id_create_cloud,
                                       id_fire_frost_particle, id_length})
        EXPECT_THROW(call(*m, id), scripting_error) << id;
    // class_name can be read but not written.
    EXPECT_THROW(m->set_attribute(identifier(id_class_name), value(1)), scripting_error);
    // Those of the creature and the entity below it.
    m->set_attribute(identifier(id_radiance), value(40));
    m->set_attribute(identifier(id_x), value(120));
    // Radiance reads back 40, x reads back pixel 120, and alignment is 2.
    EXPECT_EQ(std::make_tuple(call(*m, id_radiance).to_int(), call(*m, id_x).to_int(), call(*m, id_alignment).to_int()),
              std::make_tuple(40, 120, 2));
}

}
