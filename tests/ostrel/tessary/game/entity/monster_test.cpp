/*
 * Tests of the Monster entity, each building monsters from a fresh type file of script text and
 * then watching them through the log, their fields and the game's state. They cover creation,
 * per-state box and flags, drawing, cold, burning and drowning, touch damage, damage masks and
 * radiance, the different ways to die, state changes and event nesting, saving and loading, boss
 * life bars and the clamping of bad boxes. The test player is the game's player; its script
 * methods let a monster's handlers reach back into the monster being tested, so nested events can
 * be forced from script. The fixture clears objects, player, frame and boss count both before and
 * after each test.
 */
#include "ostrel/tessary/game/entity/monster.hpp"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "collidable_objects.hpp"
#include "effects_fixture.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/game/entity/bubble.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/entity/particle_type.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/util/exception.hpp"
#include "support/stream_bytes.hpp"
#include "target_entity.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lantrix_test::target_entity;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;

// The heroine of these tests. Her script methods let a monster's handlers
// note what the monster holds and act on it from within an event:
// note(text) logs the text with the monster's life and state,
// hurt_monster(n) gives it n physical points, set_monster_state(n) changes
// its state.
struct test_player : target_entity {
    test_player(int x, int y) : target_entity(x, y, 1) {}

    // Only the three names below are handled here; any other identifier goes to target_entity,
    // which is where an unknown name such as no_such_method fails. Every handled call returns
    // value(0). Each needs monster to point at the monster under test, which make sets.
    value call_method(identifier id, const std::vector<value>& args) override
    {
        // note's line carries hp and state as they are when the handler runs, which is how the
        // tests see the old life and state during death and state changes; hurt_monster always
        // deals type 3, and set_monster_state starts a state change from inside the running event.
        if (id == identifier("note"))
            log_error("%s hp %s state %s", args.at(0).to_string(), monster->hp, monster->state);
        else if (id == identifier("hurt_monster"))
            monster->take_damage(args.at(0).to_int(), 3);
        else if (id == identifier("set_monster_state"))
            monster->change_state(args.at(0).to_int());
        else
            return target_entity::call_method(id, args);
        return value(0);
    }

    // Not owning: make points it at the newest monster, whose ptr the test keeps alive.
    Monster* monster = nullptr;
};

class monsters : public lantrix_test::effects_test {
protected:
    void SetUp() override
    {
        effects_test::SetUp();
        // Called after the base set-up, so no object, player, frame or boss count from an earlier
        // test survives before the player is made.
        reset();
        player = ptr<test_player>(new test_player(400, 40));
        game::objects().player = player;
    }

    void TearDown() override
    {
        reset();
        effects_test::TearDown();
    }

    // The boss count is reset too, since drawing a boss's foreground adds to it.
    static void reset()
    {
        game::objects().clear();
        game::objects().player = nullptr;
        game::world().frame = 0;
        game::world().num_bosses = 0;
    }

    // A type file of the text under a name of the test's own.
    static std::string add_type(const std::string& text)
    {
        // The counter is static, so no two calls in the whole run share a type name and each
        // test's text becomes a type of its own.
        static int types = 0;
        const std::string name = "monster_test_" + std::to_string(++types);
        lantrix_test::add_data_files({{"monsters/" + name + ".txt", text}});
        return name;
    }

    // A monster of a new type of that text at pixel (x, y), known to the
    // test player.
    ptr<Monster> make(const std::string& text, int x = 100, int y = 100, int flag_id = -1, value v = value(0))
    {
        // create_monster hands back an entity; the cast yields a null ptr if it is not a Monster.
        // The monster is not added to game::objects(), and pointing the player at it lets note,
        // hurt_monster and set_monster_state act on it.
        const ptr<Monster> m(dynamic_cast<Monster*>(create_monster(x, y, flag_id, add_type(text), v).get()));
        player->monster = m.get();
        return m;
    }

    // The lines logged while the action runs, but for those of tile sets
    // loaded meanwhile.
    template <typename Action>
    static lines logged(Action action)
    {
        lines kept;
        // rfind at position 0 is a prefix test: only lines beginning with "Loading " are dropped.
        for (const std::string& line : logged_lines(action))
            if (line.rfind("Loading ", 0) != 0)
                kept.push_back(line);
        return kept;
    }

    static std::string particle_names()
    {
        std::string names;
        // Collects the type names of the live particles, each once, in the order first met, joined
        // by spaces, so a death's leftovers can be compared as one string.
        for (const particle* p : particles())
            if (names.find(p->type->name) == std::string::npos)
                names += (names.empty() ? "" : " ") + p->type->name;
        return names;
    }

    ptr<test_player> player;
};

TEST_F(monsters, are_made_by_type_with_their_flag_set_and_their_init_event_run)
{
    ptr<Monster> m;
    // The init handler receives the value passed to create_monster as its argument, here 7.
    const lines log = logged([&] { m = make("on init: log(\"init %s\", arg)\n", 100, 120, 5, value(7)); });
    EXPECT_EQ(log, lines{"init 7"});
    ASSERT_TRUE(m);
    EXPECT_EQ(lantrix_test::level_flags(), std::set<int>{5});
    // Positions are kept in subpixels of 8: pixel 100 becomes 800 and 120 becomes 960. A fresh
    // monster has life 1 of 1, faces right and sits in state 0 at frame 0.
    EXPECT_EQ(std::make_tuple(m->x, m->y, m->hp, m->max_hp, m->facing, m->dy, m->state, m->frame, m->speed,
                              m->underwater_count, m->flag_id),
              std::make_tuple(800, 960, 1, 1, 1, 0, 0, 0, 0, 0, 5));
    EXPECT_TRUE(m->aux0.is_int() && m->aux0.to_int() == 0 && m->aux1.is_int() && m->aux1.to_int() == 0);
    // The caller adds it to the game.
    EXPECT_TRUE(game::objects().objects.empty());
    ptr<entity> unflagged;
    // The overload without a flag id leaves flag_id at -1 and sets no level flag.
    EXPECT_EQ(logged([&] { unflagged = create_monster(1, 2, m->type->name, value(0)); }), lines{"init 0"});
    EXPECT_EQ(unflagged->flag_id, -1);
}

TEST_F(monsters, a_type_without_a_file_makes_no_monster)
{
    // An unknown type name throws file_not_found rather than giving a null monster.
    EXPECT_THROW(create_monster(1, 2, "monster_test_missing", value(0)), ostrel::file_not_found);
}

TEST_F(monsters, take_box_flags_side_and_song_from_their_current_state)
{
    const ptr<Monster> m = make("z 9\n"
                                "state 1:\n"
                                "  width 20\n  height 10\n  x_offset 4\n  y_offset 6\n  corner_cutoff 2\n"
                                "  speech_offset 5 -7\n  alignment 3\n  splatter green\n  music tune\n"
                                "  solid\n  ceiling_crawler\n  no_leave\n  always_active\n");
    // In state 0, which writes nothing, the defaults hold: a 32 by 32 box with x offset 16,
    // alignment 2, no wall, leaving allowed and no music; z 9 comes from the top of the file and
    // holds in every state.
    EXPECT_EQ(std::make_tuple(m->get_width(), m->get_height(), m->get_x_offset(), m->get_corner_cutoff(),
                              m->get_alignment(), m->get_splatter_type(), m->is_wall(), m->can_leave(),
                              m->is_always_active(), !!m->get_music(), m->get_z()),
              std::make_tuple(32, 32, 16, 0, 2, 0, false, true, false, false, 9));
    m->state = 1;
    m->facing = 0;
    // State 1's values replace the defaults; with facing 0 the speech x offset 5 is mirrored to
    // -5, and the splatter name green reads back as type 1.
    EXPECT_EQ(std::make_tuple(m->get_width(), m->get_height(), m->get_x_offset(), m->get_y_offset(),
                              m->get_corner_cutoff(), m->get_speech_x_offset(), m->get_speech_y_offset(),
                              m->get_alignment(), m->get_splatter_type(), m->is_wall(), m->is_ceiling_crawler(),
                              m->can_leave(), m->is_always_active(), m->get_z()),
              std::make_tuple(20, 10, 4, 6, 2, -5, -7, 3, 1, true, true, false, true, 9));
    EXPECT_EQ(m->get_music(), music::get("tune"));
    m->facing = 1;
    EXPECT_EQ(m->get_speech_x_offset(), 5);
    // Only a positive facing is drawn facing right.
    for (const auto& [facing, right] :
         std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {-1, false}, {2, true}}) {
        m->facing = facing;
        EXPECT_EQ(m->is_facing_right(), right) << facing;
    }
}

TEST_F(monsters, draw_their_layers_with_their_own_frame_then_raise_the_draw_event)
{
    const ptr<Monster> m = make("appearance effect_tiles 1 4 -2 | effect_tiles 0\n"
                                "on draw: log(\"draw\")\n");
    // The monster's own frame, 3, is passed to each layer's draw below.
    m->frame = 3;
    const lantrix_test::sprite_screen screen;
    lines log;
    const auto draw = [&] { log = logged([&] { m->draw_subpixel(game::view{0, 0, 2, 0}, 256, 512); }); };
    // The first layer's offsets 4 and -2 move it from (256, 512) to (1280, 0), that is by 4 and -2
    // times 256, while the second layer, with no offsets, lands on the position itself; the draw
    // event runs after both layers.
    EXPECT_TRUE(lantrix_test::draws_as(draw, {"draw_subpixel_bitmap effect_tiles:1 2 1280 0 3 0 255",
                                              "draw_subpixel_bitmap effect_tiles:0 2 256 512 3 0 255"}));
    EXPECT_EQ(log, lines{"draw"});
    for (const bitmap_desc& d : m->get_bitmap_descs())
        EXPECT_TRUE(d.tinted);
}

TEST_F(monsters, held_by_cold_they_freeze_act_every_other_step_or_act_and_fall_unless_they_may_not)
{
    struct row {
        std::string flags;
        lines acted;
        bool falls;
    };
    // Cold for 6 steps: the timer reads 5, 4, 3, 2, 1, 0 after each step's
    // countdown.
    for (const row& r : {row{"", {"6"}, true}, row{"no_fall\n", {"6"}, false},
                         row{"no_freeze\n", {"2", "4", "6"}, false},
                         row{"no_chill\n", {"1", "2", "3", "4", "5", "6"}, false}}) {
        // The update handler logs the game frame, so the log names exactly the steps in which the
        // monster acted, and frame counts them.
        const ptr<Monster> m = make(r.flags + "on update: log(\"%s\", game_frame())\n");
        m->status_type = 0;
        m->status_timer = 6;
        const lines log = logged([&] {
            for (int step = 1; step <= 6; ++step) {
                game::world().frame = step;
                m->update();
            }
        });
        EXPECT_EQ(log, r.acted) << r.flags;
        EXPECT_EQ(m->frame, static_cast<int>(r.acted.size())) << r.flags;
        // Subpixel y starts at 800; a larger y after the steps means the monster fell while held.
        EXPECT_EQ(m->y > 800, r.falls) << r.flags;
    }
}

TEST_F(monsters, drown_after_32_steps_under_water_every_8th_frame_and_recover_out_of_it)
{
    // At y 400 the monster is under water; no_blood keeps hits from adding particles.
    const ptr<Monster> m = make("no_blood\non damage: log(\"damage %s %s\", arg, game_frame())\n", 100, 400);
    m->hp = 100;
    const lines log = logged([&] {
        for (int step = 1; step <= 48; ++step) {
            game::world().frame = step;
            m->update();
        }
    });
    // The count reaches 32 at step 32, and from then on a hit comes on every 8th frame, at 40 and
    // 48; each hit's argument is 0 and they take 4 life in all, leaving 96 of 100.
    EXPECT_EQ(log, (lines{"damage 0 40", "damage 0 48"}));
    EXPECT_EQ(std::make_tuple(m->hp, m->underwater_count), std::make_tuple(96, 32));
    m->set_y(100);
    m->update();
    EXPECT_EQ(m->underwater_count, 0);
}

TEST_F(monsters, hurt_by_touch_every_8th_frame_by_their_side)
{
    struct row {
        std::string flags;
        int frame;
        // Of the objects of alignment 0, 1 and 2 that touch the monster.
        lines hurt;
        bool player_hurt;
    };
    // Rows: alignment 0 with damage_all hurts all three targets; the default alignment 2 with
    // damage_all spares its own side; alignment 1 alone hurts only the player; frame 9 is no
    // multiple of 8, so nothing is hurt.
    for (const row& r : {row{"damage_all\nalignment 0\n", 8, {"0", "1", "2"}, true},
                         row{"damage_all\n", 8, {"0", "1"}, true}, row{"alignment 1\n", 16, {}, true},
                         row{"damage_all\n", 9, {}, false}}) {
        // Objects are cleared per row so the targets of an earlier row cannot be touched again.
        game::objects().clear();
        player->damage.clear();
        player->set_x(110);
        player->set_y(100);
        // The player stands 10 pixels right of the monster, the targets 10 pixels left, and each
        // is made collidable so the touch check can find it.
        lantrix_test::add_collidable(player);
        std::vector<ptr<target_entity>> targets;
        for (int alignment : {0, 1, 2})
            targets.push_back(add_target(90, 100, alignment));
        const ptr<Monster> m = make(r.flags + "touch_damage 3 fire\n");
        game::world().frame = r.frame;
        m->update();
        lines hurt;
        for (const ptr<target_entity>& t : targets)
            if (!t->damage.empty()) {
                // Each hurt object records amount 3 of type 6, the type given by the word fire.
                EXPECT_EQ(t->damage, lines{"3 6"});
                hurt.push_back(std::to_string(t->alignment));
            }
        EXPECT_EQ(hurt, r.hurt) << r.flags << r.frame;
        EXPECT_EQ(player->damage, r.player_hurt ? lines{"3 6"} : lines{}) << r.flags << r.frame;
    }
    // Away from the player, without damage_all, nothing is hurt.
    player->damage.clear();
    const ptr<Monster> far = make("touch_damage 3\n", 300, 300);
    game::world().frame = 8;
    far->update();
    EXPECT_EQ(player->damage, lines{});
}

TEST_F(monsters, take_damage_through_radiance_and_the_masks_of_their_state)
{
    struct row {
        std::string masks;
        int hp;
        int radiance;
        int amount;
        int type;
        int hp_after;
        int radiance_after;
        lines log;
    };
    const std::string events = "no_blood\non damage: player().note(arg)\n";
    for (const row& r : {
             // Worked rows: resist turns a 3-point fire hit into 2 and vulnerable into 6, while
             // resist and vulnerable together leave 5 as 5; immunity leaves life whole and logs no
             // damage event.
             row{"", 10, 32, 2, 0, 10, 0, {}},
             row{"", 10, 33, 3, 0, 10, 33, {}},
             row{"", 10, 20, 5, 0, 7, 20, {"0 hp 7 state 0"}},
             row{"", 10, 100, 5, 6, 5, 100, {"0 hp 5 state 0"}},
             // A negative radiance is none.
             row{"", 10, -5, 2, 0, 8, -5, {"0 hp 8 state 0"}},
             // Radiance melts cold the monster is immune to as well.
             row{"immune cold\n", 10, 40, 2, 0, 10, 8, {}},
             row{"resist fire\nvulnerable fire\n", 10, 0, 5, 6, 5, 0, {"0 hp 5 state 0"}},
             row{"resist fire\n", 10, 0, 3, 6, 8, 0, {"0 hp 8 state 0"}},
             row{"vulnerable fire\n", 10, 0, 3, 6, 4, 0, {"0 hp 4 state 0"}},
             row{"immune fire\n", 10, 0, 5, 6, 10, 0, {}},
             // Types outside 0..31 have no bit, not even in "all".
             row{"immune all\n", 10, 0, 2, -1, 8, 0, {"0 hp 8 state 0"}},
             row{"immune all\n", 10, 0, 2, 40, 8, 0, {"0 hp 8 state 0"}},
             row{"", 3, 0, 2, 3, 1, 0, {"0 hp 1 state 0"}},
             // A negative life written by a script takes no hits; nor does 0.
             row{"", -2, 0, 1, 3, -2, 0, {}},
             row{"", 0, 0, 1, 3, 0, 0, {}},
         }) {
        // Each row takes a new type, so the masks of one row never reach another.
        const ptr<Monster> m = make(r.masks + events);
        m->hp = r.hp;
        m->radiance = r.radiance;
        const lines log = logged([&] { m->take_damage(r.amount, r.type); });
        EXPECT_EQ(log, r.log) << r.masks << r.amount << " " << r.type;
        EXPECT_EQ(std::make_tuple(m->hp, m->radiance), std::make_tuple(r.hp_after, r.radiance_after))
            << r.masks << r.amount << " " << r.type;
        // No row is lethal, so every damage event here carries argument 0 and the monster stays
        // alive.
        EXPECT_TRUE(m->alive);
    }
}

TEST_F(monsters, stop_missiles_they_are_not_immune_to_while_alive)
{
    const ptr<Monster> m = make("immune fire cold\n");
    // Fire (6) and cold (0) pass through the immune monster; type 3 and the types -1 and 32, which
    // have no mask bit, are stopped.
    EXPECT_EQ(std::make_tuple(m->blocks_missile(3), m->blocks_missile(6), m->blocks_missile(0),
                              m->blocks_missile(-1), m->blocks_missile(32)),
              std::make_tuple(true, false, false, true, true));
    m->hp = 0;
    // At life 0 the monster blocks nothing, whatever the type.
    EXPECT_FALSE(m->blocks_missile(3));
}

TEST_F(monsters, a_hit_they_survive_bleeds_unless_no_blood)
{
    const ptr<Monster> m = make("");
    m->hp = 10;
    m->take_damage(2, 3);
    // A survived hit of type 3 sheds 8 particles.
    EXPECT_EQ(particles().size(), 8u);
    m->take_damage(2, 6);
    // A survived fire hit sets burning, status 6, with timer 8.
    EXPECT_EQ(std::make_tuple(m->status_type, m->status_timer, m->hp), std::make_tuple(6, 8, 6));
    const ptr<Monster> dry = make("no_blood\n");
    dry->hp = 10;
    dry->take_damage(2, 6);
    // no_blood leaves the fire hit without a burn timer, though life still drops.
    EXPECT_EQ(std::make_tuple(dry->status_timer, dry->hp), std::make_tuple(0, 8));
}

TEST_F(monsters, a_lethal_hit_into_the_death_state_runs_damage_leave_enter_then_death)
{
    const ptr<Monster> m = make("on damage: player().note(arg)\n"
                                "state 0:\n"
                                "  on leave_state: player().note(\"leave 0\")\n"
                                "state 15:\n"
                                "  on enter_state: player().note(\"enter 15\")\n"
                                "  on death: player().note(\"death\")\n",
                                100, 100, 5);
    m->hp = 3;
    m->frame = 9;
    // Lethal: 3 damage on 3 life, from frame 9.
    const lines log = logged([&] { m->take_damage(3, 3); });
    // The handlers see the old life and state until the change is done.
    EXPECT_EQ(log, (lines{"1 hp 3 state 0", "leave 0 hp 0 state 0", "enter 15 hp 0 state 0",
                          "death hp 0 state 15"}));
    // Entering the death state resets frame to 0 and keeps the monster alive; flag 5, set at
    // creation, is cleared, and no particles are made.
    EXPECT_EQ(std::make_tuple(m->hp, m->state, m->frame, m->alive), std::make_tuple(0, 15, 0, true));
    EXPECT_TRUE(lantrix_test::level_flags().empty());
    EXPECT_TRUE(particles().empty());
    // Further hits are ignored.
    EXPECT_EQ(logged([&] { m->take_damage(3, 3); }), lines{});
}

TEST_F(monsters, a_custom_death_ends_the_monster_at_once_without_particles)
{
    // Flag 6 is set at creation and must be gone after the death.
    const ptr<Monster> m = make("custom_death\nappearance effect_tiles 0\non death: log(\"death\")\n", 100, 100, 6);
    const lines log = logged([&] { m->take_damage(5, 3); });
    EXPECT_EQ(log, lines{"death"});
    EXPECT_FALSE(m->alive);
    EXPECT_TRUE(particles().empty());
    EXPECT_TRUE(lantrix_test::level_flags().empty());
}

TEST_F(monsters, a_handler_that_ends_the_monster_in_its_lethal_damage_event_leaves_no_death)
{
    // State 15 exists here, yet die inside the lethal damage event ends the monster before any
    // state change or death event.
    const ptr<Monster> m = make("on damage: die\non death: log(\"death\")\nstate 15:\n  width 8\n");
    EXPECT_EQ(logged([&] { m->take_damage(5, 3); }), lines{});
    // Life still drops to 0 while the state stays 0.
    EXPECT_EQ(std::make_tuple(m->alive, m->hp, m->state), std::make_tuple(false, 0, 0));
}

TEST_F(monsters, die_as_creatures_otherwise_slowly_or_at_once)
{
    const std::string type = "appearance effect_tiles 0\non update: log(\"update\")\non death: log(\"death\")\n";
    const ptr<Monster> burning = make(type);
    lines log = logged([&] {
        burning->take_damage(1, 6);
        // A fire hit on 1 life leaves the monster alive and burning: for 31 updates neither its
        // update nor its death handler runs, and its frame stays 0.
        for (int step = 0; step < 31; ++step)
            burning->update();
    });
    EXPECT_EQ(log, lines{});
    EXPECT_EQ(std::make_tuple(burning->alive, burning->frame), std::make_tuple(true, 0));
    // The 32nd update ends it: the death event runs and ash is left.
    EXPECT_EQ(logged([&] { burning->update(); }), lines{"death"});
    EXPECT_FALSE(burning->alive);
    EXPECT_EQ(particle_names(), "ash");

    // The world is cleared between the two cases, and the player put back, so only the second
    // death's particles are counted.
    reset();
    game::objects().player = player;
    const ptr<Monster> hit = make(type);
    // A non-fire hit kills at once and leaves gibs.
    EXPECT_EQ(logged([&] { hit->take_damage(1, 3); }), lines{"death"});
    EXPECT_FALSE(hit->alive);
    EXPECT_EQ(particle_names(), "gib");
}

TEST_F(monsters, killed_by_cold_in_mid_air_they_fall_and_shatter_in_the_step_after_landing)
{
    // 12 pixels above the solid cell below the ceiling mark.
    const ptr<Monster> m = make("appearance effect_tiles 0\n", lantrix_test::ceiling_column * 32 + 16, 260);
    // A 1-point cold hit on 1 life kills by freezing.
    m->take_damage(1, 0);
    int steps = 0;
    // Steps until the bottom reaches the surface at 288, capped at 40 so a monster that never
    // lands cannot loop forever.
    while (m->get_bottom() < 288 && steps < 40) {
        m->update();
        ++steps;
    }
    EXPECT_EQ(steps, 10);
    // On landing the status timer reads 1; the next update shatters the monster into frozen
    // shards.
    EXPECT_EQ(m->status_timer, 1);
    EXPECT_TRUE(m->alive);
    m->update();
    EXPECT_FALSE(m->alive);
    EXPECT_EQ(particle_names(), "frozen_shard");
}

TEST_F(monsters, one_still_burning_when_it_died_into_its_death_state_dies_again_when_the_burn_ends)
{
    const ptr<Monster> m = make("appearance effect_tiles 0\nstate 15:\n  on death: log(\"death\")\n");
    m->hp = 10;
    m->take_damage(1, 6);
    // A 1-point fire hit on 10 life sets a burn timer of 4.
    ASSERT_EQ(m->status_timer, 4);
    // The lethal hit moves the monster into state 15, whose death handler runs, yet the monster
    // stays alive and still burning.
    lines log = logged([&] { m->take_damage(20, 3); });
    EXPECT_EQ(log, lines{"death"});
    EXPECT_TRUE(m->alive);
    log = logged([&] {
        for (int step = 0; step < 4; ++step)
            m->update();
    });
    // When the burn runs out the death handler runs a second time, and the monster ends in ash.
    EXPECT_EQ(log, lines{"death"});
    EXPECT_FALSE(m->alive);
    EXPECT_EQ(particle_names(), "ash");
}

TEST_F(monsters, a_death_feeds_the_living_wearer_of_the_reapers_ring_mana_then_life_up_to_their_maximums)
{
    struct row {
        bool worn;
        int hp, mhp, mp, mmp;
        int hp_after, mp_after;
    };
    // Each kill gives 1 mana and 1 life while under their maximums; a wearer at life 0 or not
    // wearing the ring gets nothing, and values already above their maximums are not lowered.
    const row rows[] = {
        {true, 10, 20, 5, 9, 11, 6},   {true, 20, 20, 5, 9, 20, 6},  {true, 10, 20, 9, 9, 11, 9},
        {true, 20, 20, 9, 9, 20, 9},   {true, 0, 20, 5, 9, 0, 5},    {false, 10, 20, 5, 9, 10, 5},
        {true, 25, 20, 12, 9, 25, 12},
    };
    Inventory& inventory = game::get_inventory();
    for (const row& r : rows) {
        inventory = Inventory();
        // Moved to the second ring slot by another ring, it is still worn.
        for (const int ring : {lantrix_test::ring_reaper, lantrix_test::ring_a}) {
            if (ring == lantrix_test::ring_reaper && !r.worn)
                continue;
            inventory.add(ring, 1);
            inventory.auto_equip(ring);
        }
        game::world_state& w = game::world();
        std::tie(w.hp, w.mhp, w.mp, w.mmp) = std::tie(r.hp, r.mhp, r.mp, r.mmp);
        const ptr<Monster> m = make("custom_death\n");
        m->take_damage(1, 3);
        EXPECT_FALSE(m->alive);
        EXPECT_EQ(std::make_pair(game::world().hp, game::world().mp), std::make_pair(r.hp_after, r.mp_after))
            << r.worn << " " << r.hp << " " << r.mp;
    }
    // The inventory is emptied again so no ring carries into a later test.
    inventory = Inventory();
}

TEST_F(monsters, change_state_leaving_and_entering_the_states_between_by_identity)
{
    const ptr<Monster> m = make("state 3:\n"
                                "  on leave_state: log(\"leave 3\")\n"
                                "  on enter_state: log(\"enter 3\")\n"
                                "  state 1:\n"
                                "    on leave_state: log(\"leave 1\")\n"
                                "    on enter_state: log(\"enter 1\")\n"
                                "  state 2:\n"
                                "    on leave_state: log(\"leave 2\")\n"
                                "    on enter_state: log(\"enter 2\")\n");
    struct row {
        int from;
        int to;
        lines log;
        int state;
    };
    // Only the states between the old and new state and their common ancestor are left and
    // entered: from 1 to 5 both 1 and its parent 3 are left; from 1 to 3 nothing is entered. Frame
    // is reset to 0 even when no handler runs. 17 keeps its low four bits, 1.
    for (const row& r : {row{1, 2, {"leave 1", "enter 2"}, 2}, row{1, 3, {"leave 1"}, 3}, row{3, 1, {"enter 1"}, 1},
                         row{1, 5, {"leave 1", "leave 3"}, 5}, row{5, 1, {"enter 3", "enter 1"}, 1},
                         // Unfilled slots hold the same root state.
                         row{5, 6, {}, 6}, row{2, 2, {}, 2},
                         // The low four bits name the slot.
                         row{2, 17, {"leave 2", "enter 1"}, 1}}) {
        m->state = r.from;
        m->frame = 9;
        EXPECT_EQ(logged([&] { m->change_state(r.to); }), r.log) << r.from << " " << r.to;
        EXPECT_EQ(std::make_tuple(m->state, m->frame), std::make_tuple(r.state, 0)) << r.from << " " << r.to;
    }
}

TEST_F(monsters, a_change_of_state_inside_a_change_runs_whole_and_the_outer_one_stores_last)
{
    // The enter handler of 2 changes from 1 (the stored state) to 3.
    const ptr<Monster> n = make("state 3:\n"
                                "  state 1:\n"
                                "    on leave_state: log(\"leave 1\")\n"
                                "  state 2:\n"
                                "    on enter_state:\n"
                                "      player().note(\"enter 2\")\n"
                                "      player().set_monster_state(3)\n"
                                "      player().note(\"back in 2\")\n");
    // From 1: leaving 1 and entering 2 sends the inner change, still seeing state 1, to leave 1
    // again before 3 is stored.
    n->state = 1;
    const lines log = logged([&] { n->change_state(2); });
    EXPECT_EQ(log, (lines{"leave 1", "enter 2 hp 1 state 1", "leave 1", "back in 2 hp 1 state 3"}));
    // The outer change stores 2 after its enter handler returns, overwriting the inner change's 3.
    EXPECT_EQ(n->state, 2);
}

TEST_F(monsters, events_nested_too_deeply_are_logged_and_dropped)
{
    const ptr<Monster> m = make("no_blood\non damage: player().hurt_monster(1)\n");
    // Each damage event hurts again from inside itself, so the hits nest until the limit drops
    // one.
    m->hp = 1000;
    const lines log = logged([&] { m->take_damage(1, 3); });
    const std::string dropped = "Event '5' of monster '" + m->type->name + "' dropped: events nested too deeply";
    EXPECT_EQ(log, lines{dropped});
    // 33 hits landed before the drop, and only one line is logged for it.
    EXPECT_EQ(m->hp, 1000 - 33);

    const ptr<Monster> swinging = make("state 1:\n  on enter_state: player().set_monster_state(2)\n"
                                       "state 2:\n  on enter_state: player().set_monster_state(1)\n");
    // The two enter handlers change state back and forth until one event is dropped; the outermost
    // change then stores 1.
    const lines swings = logged([&] { swinging->change_state(1); });
    ASSERT_EQ(swings.size(), 1u);
    EXPECT_EQ(swings[0], "Event '6' of monster '" + swinging->type->name + "' dropped: events nested too deeply");
    EXPECT_EQ(swinging->state, 1);
}

TEST_F(monsters, a_script_error_in_a_handler_is_logged_and_the_monster_goes_on)
{
    const ptr<Monster> m = make("on damage:\n  log(\"before\")\n  player().no_such_method()\n  log(\"after\")\n");
    m->hp = 10;
    // The handler stops at the failing call, so "after" is never logged, and the exception is
    // logged with the monster type and event number.
    const lines log = logged([&] { m->take_damage(2, 6); });
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "before");
    EXPECT_EQ(log[1].rfind("Exception in monster '" + m->type->name + "' event '5': ", 0), 0u) << log[1];
    EXPECT_NE(log[1].find("Cannot call method: no_such_method on "), std::string::npos) << log[1];
    // The 2-point hit still lands despite the handler's error.
    EXPECT_EQ(m->hp, 8);
}

TEST_F(monsters, interact_and_are_notified_through_their_handlers)
{
    const ptr<Monster> m = make("on interact: log(\"interact\")\non notify: log(\"notify %s\", arg)\n");
    // interact returns true because the type has an interact handler.
    lines log = logged([&] { EXPECT_TRUE(m->interact()); });
    EXPECT_EQ(log, lines{"interact"});
    // notify hands its second argument to the handler.
    log = logged([&] { m->notify(4, 2); });
    EXPECT_EQ(log, lines{"notify 2"});
    // A failing handler still counts.
    const ptr<Monster> failing = make("on interact: player().no_such_method()\n");
    logged([&] { EXPECT_TRUE(failing->interact()); });
    // A type without an interact handler returns false.
    EXPECT_FALSE(make("")->interact());
}

// A saved monster's record after the header: its number, class and entity
// part (x 16, y 24, no flag), then what the version holds.
std::string monster_stream(int version, const std::string& fields)
{
    // Only the version byte varies, so one helper builds records of every version tested.
    return bytes("'lantrix_saga' 00 00 00") + static_cast<char>(version)
           + bytes("08 'savegame' 01 07 'monster' 10 18 7F") + fields;
}

std::string name_field(const std::string& name)
{
    // The name is preceded by its length as one byte.
    return std::string(1, static_cast<char>(name.size())) + name;
}

TEST_F(monsters, come_back_from_a_saved_game)
{
    const ptr<Monster> m = make("");
    m->hp = 40;
    m->max_hp = 50;
    m->facing = 0;
    m->dy = -3;
    m->state = 4;
    m->frame = 12;
    m->speed = 2;
    m->aux0 = value(9);
    m->aux1 = value("note");
    m->underwater_count = 5;
    m->status_type = 6;
    m->status_timer = 7;
    m->radiance = 8;
    // Every saved field is set off its default so each appears in the stream.
    const std::string stream = lantrix_test::saved(m);
    EXPECT_EQ(lantrix_test::hex(stream.substr(stream.find("monster") + 7)),
              lantrix_test::hex(bytes("A0 06 A0 06 7F 06 07 08") + name_field(m->type->name) +
                                bytes("28 32 00 7D 04 0C 02 00 09 02 0D 'string_object' 04 'note' 05")));
    const ptr<Monster> loaded = lantrix_test::loaded<Monster>(stream);
    ASSERT_TRUE(loaded);
    // The loaded monster refers to the same type object as the original, found again by name.
    EXPECT_EQ(loaded->type, m->type);
    // Saving the loaded monster gives back the same bytes, so no field is lost in the round trip.
    EXPECT_EQ(lantrix_test::saved(loaded), stream);
}

TEST_F(monsters, older_streams_load_through_their_version_gates)
{
    // The name is taken from a real type so that the load finds its file.
    const std::string name = name_field(make("")->type->name);
    // Version 4: no status, no radiance; A 7 and B 3 after the frame; then
    // three numbers around the steps under water.
    const ptr<Monster> v4 =
        lantrix_test::loaded<Monster>(monster_stream(4, name + bytes("05 05 01 00 02 00 07 03 09 0C 09")));
    ASSERT_TRUE(v4);
    EXPECT_EQ(std::make_tuple(v4->hp, v4->state, v4->speed, v4->aux0.to_int(), v4->aux1.to_int(), v4->underwater_count,
                              v4->status_timer, v4->radiance),
              std::make_tuple(5, 2, 3, 7, 3, 12, 0, 0));
    // Version 6: the status, then the speed and the two values; still three
    // numbers at the end.
    const ptr<Monster> v6 = lantrix_test::loaded<Monster>(
        monster_stream(6, bytes("06 0A") + name + bytes("05 05 01 00 02 00 04 00 07 00 03 09 0C 09")));
    ASSERT_TRUE(v6);
    EXPECT_EQ(std::make_tuple(v6->status_type, v6->status_timer, v6->speed, v6->aux0.to_int(), v6->aux1.to_int(),
                              v6->underwater_count),
              std::make_tuple(6, 10, 4, 7, 3, 12));
    // Version 7: one number.
    const ptr<Monster> v7 = lantrix_test::loaded<Monster>(
        monster_stream(7, bytes("06 0A") + name + bytes("05 05 01 00 02 00 04 00 07 00 03 0C")));
    ASSERT_TRUE(v7);
    EXPECT_EQ(v7->underwater_count, 12);
}

TEST_F(monsters, a_saved_state_outside_0_to_15_or_a_type_without_a_file_is_a_damaged_stream)
{
    const std::string name = name_field(make("")->type->name);
    // Both rejected state values lie outside 0 to 15; the record below, accepted, differs only in
    // its state, the upper bound.
    for (const char* state : {"10", "7F"})
        EXPECT_THROW(lantrix_test::loaded<Monster>(monster_stream(20, bytes("00 00 00") + name + bytes("01 01 01 00")
                                                                          + bytes(state)
                                                                          + bytes("00 00 00 00 00 00 00"))),
                     deserializer::error)
            << state;
    EXPECT_TRUE(lantrix_test::loaded<Monster>(
        monster_stream(20, bytes("00 00 00") + name + bytes("01 01 01 00 0F 00 00 00 00 00 00 00"))));
    const lines log = logged([&] {
        EXPECT_THROW(lantrix_test::loaded<Monster>(
                         monster_stream(20, bytes("00 00 00 05 'ghost' 01 01 01 00 00 00 00 00 00 00 00 00"))),
                     deserializer::error);
    });
    // An unknown type is logged by name before the stream is rejected.
    EXPECT_EQ(log, lines{"Saved monster of a type without a file: 'ghost'"});
}

TEST_F(monsters, a_saved_negative_status_timer_is_a_damaged_stream)
{
    // Status type 6 with the timer -1, then 0 and INT_MAX, which count down.
    const std::string name = name_field(make("")->type->name);
    const auto stream = [&](const char* timer) {
        return monster_stream(20, bytes("06") + bytes(timer) + bytes("00") + name
                              + bytes("01 01 01 00 00 00 00 00 00 00 00 00"));
    };
    EXPECT_THROW(lantrix_test::loaded<Monster>(stream("7F")), deserializer::error);
    // A timer of 0 and the largest int both load, so only the negative one is rejected.
    for (const char* timer : {"00", "FF FF FF FF 07"})
        EXPECT_TRUE(lantrix_test::loaded<Monster>(stream(timer))) << timer;
}

TEST_F(monsters, bosses_draw_their_life_bars_one_below_another_in_the_order_drawn)
{
    // Tile n of the bars' tile set is filled with the grey 0x101010 * (n + 1);
    // the boss bar's left cap is tile 9.
    std::vector<unsigned int> greys;
    for (unsigned int n = 0; n < 12; ++n)
        greys.push_back(0x101010 * (n + 1));
    lantrix_test::add_tile_set("status_bars", 16, 16, greys);
    pixory::display the_display;
    the_display.open(lantrix_test::software_settings());
    // The screen is filled with the background colour so that pixels no bar touched can be told
    // apart.
    display::draw_bar(0, 0, 640, 480, lantrix_test::screen_background);
    const ptr<Monster> first = make("boss\n");
    const ptr<Monster> second = make("boss\n");
    const ptr<Monster> common = make("");
    for (Monster* m : {first.get(), second.get()}) {
        m->max_hp = 40;
        m->hp = 20;
    }
    // The common monster draws no bar and is not counted as a boss.
    common->draw_fg();
    first->draw_fg();
    second->draw_fg();
    EXPECT_EQ(game::world().num_bosses, 2);
    // Right-aligned at 624: the 40-pixel bar starts 57 pixels before it.
    EXPECT_EQ(lantrix_test::screen_pixel(567, 16), 0xA0A0A0u);
    EXPECT_EQ(lantrix_test::screen_pixel(567, 32), 0xA0A0A0u);
    EXPECT_EQ(lantrix_test::screen_pixel(567, 48), lantrix_test::screen_background);
    EXPECT_EQ(lantrix_test::screen_pixel(566, 20), lantrix_test::screen_background);
}

TEST_F(monsters, a_type_whose_boxes_are_out_of_range_is_brought_within_range_and_plays_safely)
{
    ptr<Monster> m;
    const lines log = logged([&] {
        // Width -5 and height 0 become 1, the offsets are clamped to 4096 and -4096, a corner
        // cutoff of 15 on a 20-high box becomes 10 and -3 becomes 0; one line is logged for the
        // whole type.
        m = make("width -5\nheight 0\nx_offset 99999999\ny_offset -99999999\nappearance effect_tiles 0\n"
                 "state 1:\n  width 40\n  height 20\n  corner_cutoff 15\n"
                 "state 2:\n  corner_cutoff -3\n");
    });
    EXPECT_EQ(log, lines{"Monster type '" + m->type->name + "' has a box out of range: it is brought within range"});
    struct row {
        int state;
        int width, height, x_offset, y_offset, corner;
    };
    // State 2 writes only its corner, so it keeps the clamped top-level box, like state 0.
    for (const row& r : {row{0, 1, 1, 4096, -4096, 0}, row{1, 40, 20, 4096, -4096, 10}, row{2, 1, 1, 4096, -4096, 0}}) {
        m->state = r.state;
        EXPECT_EQ(std::make_tuple(m->get_width(), m->get_height(), m->get_x_offset(), m->get_y_offset(),
                                  m->get_corner_cutoff()),
                  std::make_tuple(r.width, r.height, r.x_offset, r.y_offset, r.corner))
            << r.state;
        // Moves, collisions and a burst take such a box.
        m->subpixel_move_dir(2, 64);
        m->subpixel_walk_without_falling(6, 64);
        m->check_can_fall(true);
        m->get_colliders();
        check_collision(*m, *player);
    }
    // A lethal hit on the clamped box still kills the monster at once.
    m->hp = 1;
    m->take_damage(1, 3);
    EXPECT_FALSE(m->alive);
}

}
