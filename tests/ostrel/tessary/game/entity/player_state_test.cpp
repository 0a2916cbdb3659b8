/*
 * Checks a Player's state apart from movement: the values a new heroine starts with, how her
 * twelve fields are saved and loaded, how older and damaged streams are read, the script
 * attributes for life and mana, her box sizes, missile blocking and the shadow companion on level
 * entry. fields() fixes the order in which the stream holds the twelve fields. busy_heroine()
 * gives a heroine whose fields all differ, so a field read into the wrong place shows up. older()
 * cuts bytes from the end of a saved stream to build the stream an older version would write.
 */
#include "ostrel/tessary/game/entity/player.hpp"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "player_fixture.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::heroine;
using lantrix_test::player_test;
using lines = std::vector<std::string>;

class player_state : public player_test {};

// The twelve fields in the order of the saved game.
std::vector<int> fields(const Player& p)
{
    // The order matters: the stream tests compare the stream byte by byte against this vector.
    return {p.hspeed,      p.vspeed, p.move_state,  p.anim_counter, p.facing,     p.spell,
            p.max_charge, p.beam_length, p.air_counter, p.magic_timer, p.cast_state, p.look_state};
}

// A heroine whose fields all differ and each fit in one byte of the stream.
ptr<Player> busy_heroine()
{
    const ptr<Player> p = lantrix_test::heroine(100, 200);
    p->hspeed = -24;
    p->vspeed = 35;
    p->move_state = Player::walking_up;
    p->anim_counter = 7;
    p->facing = 6;
    p->spell = 5;
    p->max_charge = 9;
    p->beam_length = 40;
    p->air_counter = 31;
    p->magic_timer = 11;
    p->cast_state = Player::charged;
    p->look_state = 2;
    // status_type, status_timer and radiance are the three bytes saved just before the twelve
    // fields.
    p->status_type = 6;
    p->status_timer = 12;
    p->radiance = 13;
    return p;
}

TEST_F(player_state, a_new_heroine_starts_still_with_the_radiance_of_the_game)
{
    game::var("player_radiance") = 90;
    const ptr<Player> p(new Player(50, 60, 6));
    // Positions are stored in eighths of a pixel, so 50, 60 becomes 400, 480. Every field but
    // facing starts at 0, and facing takes the third argument, 6, which does not face right.
    EXPECT_EQ(std::make_tuple(p->x, p->y, p->flag_id), std::make_tuple(400, 480, -1));
    EXPECT_EQ(fields(*p), (std::vector<int>{0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}));
    // Radiance is taken from the player_radiance variable when she is built.
    EXPECT_EQ(p->radiance, 90);
    EXPECT_FALSE(p->is_facing_right());
}

TEST_F(player_state, the_saved_game_holds_the_twelve_fields_after_the_creature_in_their_order)
{
    const ptr<Player> p = busy_heroine();
    const std::string stream = lantrix_test::saved(p);
    // One byte each: the creature's status and radiance, then the fields.
    const std::string tail = stream.substr(stream.size() - 15);
    std::vector<int> expected = {6, 12, 13};
    for (int f : fields(*p))
        expected.push_back(f);
    std::vector<int> read;
    for (char c : tail)
        read.push_back(static_cast<signed char>(c << 1) >> 1);
    EXPECT_EQ(read, expected);
    EXPECT_NE(stream.find("player"), std::string::npos);
}

TEST_F(player_state, save_load_save_gives_the_same_bytes)
{
    const ptr<Player> p = busy_heroine();
    // Values too large for one byte, at the ends of the accepted ranges, must still round-trip,
    // and loading and saving again must give identical bytes.
    p->beam_length = 5151;
    p->vspeed = -70;
    const std::string stream = lantrix_test::saved(p);
    const ptr<Player> loaded = lantrix_test::loaded<Player>(stream);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(fields(*loaded), fields(*p));
    EXPECT_EQ(std::make_tuple(loaded->x, loaded->y, loaded->radiance), std::make_tuple(p->x, p->y, p->radiance));
    EXPECT_EQ(lantrix_test::saved(loaded), stream);
}

// The heroine's stream as a program of that version wrote it.
std::string older(const ptr<Player>& p, int version)
{
    const std::string stream = lantrix_test::saved(p);
    // The last 15 bytes hold status type, status timer and radiance, then the twelve fields in
    // fields() order.
    const std::string tail = stream.substr(stream.size() - 15);
    std::string result = stream.substr(0, stream.size() - 15);
    // Bytes a version lacks are left out. The status bytes need a version above 5, radiance above
    // 11, max_charge and beam_length above 9, cast_state above 2 and look_state above 3. hspeed
    // through spell, air_counter and magic_timer are always kept.
    if (version > 5)
        result += tail.substr(0, 2);
    if (version > 11)
        result += tail[2];
    result += tail.substr(3, 6);
    if (version > 9)
        result += tail.substr(9, 2);
    result += tail.substr(11, 2);
    if (version > 2)
        result += tail[13];
    if (version > 3)
        result += tail[14];
    // Writes the version into byte 15 of the stream, the byte these tests treat as its version.
    result[15] = static_cast<char>(version);
    return result;
}

TEST_F(player_state, older_streams_give_the_fields_they_lack_0_and_version_2_forgets_the_move)
{
    const struct {
        int version;
        std::vector<int> fields;
    } cases[] = {
        {2, {-24, 35, 0, 7, 6, 5, 0, 0, 31, 11, 0, 0}},
        {3, {-24, 35, 3, 7, 6, 5, 0, 0, 31, 11, 2, 0}},
        {4, {-24, 35, 3, 7, 6, 5, 0, 0, 31, 11, 2, 2}},
        {9, {-24, 35, 3, 7, 6, 5, 0, 0, 31, 11, 2, 2}},
        {10, {-24, 35, 3, 7, 6, 5, 9, 40, 31, 11, 2, 2}},
        {20, {-24, 35, 3, 7, 6, 5, 9, 40, 31, 11, 2, 2}},
    };
    for (const auto& c : cases) {
        const ptr<Player> p = lantrix_test::loaded<Player>(older(busy_heroine(), c.version));
        ASSERT_TRUE(p) << c.version;
        EXPECT_EQ(fields(*p), c.fields) << c.version;
    }
}

TEST_F(player_state, a_version_2_stream_loads_whatever_move_it_held)
{
    const ptr<Player> p = busy_heroine();
    // Move 40 is outside the range a current stream accepts, yet version 2 loads it as 0 instead
    // of failing.
    p->move_state = 40;
    const std::string stream = older(p, 2);
    ASSERT_TRUE(lantrix_test::loaded<Player>(stream));
    EXPECT_EQ(lantrix_test::loaded<Player>(stream)->move_state, 0);
}

TEST_F(player_state, fields_out_of_the_range_the_game_writes_are_a_damaged_stream)
{
    const struct {
        const char* name;
        std::function<void(Player&)> damage;
        bool accepted;
    } cases[] = {
        {"last move state", [](Player& p) { p.move_state = 10; }, true},
        {"move state past the table", [](Player& p) { p.move_state = 11; }, false},
        {"negative move state", [](Player& p) { p.move_state = -1; }, false},
        {"look state past the table", [](Player& p) { p.look_state = 4; }, false},
        {"last spell", [](Player& p) { p.spell = 6; }, true},
        {"spell past the table", [](Player& p) { p.spell = 7; }, false},
        {"cast state past the table", [](Player& p) { p.cast_state = 5; }, false},
        {"longest beam", [](Player& p) { p.beam_length = 5151; }, true},
        {"beam too long", [](Player& p) { p.beam_length = 5152; }, false},
        {"negative beam", [](Player& p) { p.beam_length = -1; }, false},
        {"fastest run left", [](Player& p) { p.hspeed = -56; }, true},
        {"run too fast", [](Player& p) { p.hspeed = 57; }, false},
        {"fastest rise and fall", [](Player& p) { p.vspeed = -70; }, true},
        {"rise too fast", [](Player& p) { p.vspeed = -71; }, false},
        {"fall too fast", [](Player& p) { p.vspeed = 129; }, false},
        {"negative count", [](Player& p) { p.anim_counter = -1; }, false},
        {"negative magic timer", [](Player& p) { p.magic_timer = -1; }, false},
    };
    for (const auto& c : cases) {
        const ptr<Player> p = busy_heroine();
        c.damage(*p);
        const std::string stream = lantrix_test::saved(p);
        if (c.accepted)
            EXPECT_NO_THROW(lantrix_test::loaded<Player>(stream)) << c.name;
        else
            EXPECT_THROW(lantrix_test::loaded<Player>(stream), deserializer::error) << c.name;
    }
}

TEST_F(player_state, a_stream_cut_short_is_a_damaged_stream)
{
    std::string stream = lantrix_test::saved(busy_heroine());
    // Dropping the last byte leaves look_state unread, which is an error rather than a default of
    // 0.
    stream.pop_back();
    EXPECT_THROW(lantrix_test::loaded<Player>(stream), deserializer::error);
}

TEST_F(player_state, scripts_read_and_write_the_games_life_and_mana_unclamped)
{
    game::world().hp = 5;
    game::world().mhp = 10;
    game::world().mp = 2;
    const ptr<Player> p = heroine();
    // hp and mp are the game world's values. Writes go straight to the world without a clamp, so
    // hp may exceed mhp 10 with 25 and mp may go down to -3.
    EXPECT_EQ(p->call_method(identifier(id_hp), {}).to_int(), 5);
    EXPECT_EQ(p->call_method(identifier(id_mp), {}).to_int(), 2);
    p->set_attribute(identifier(id_hp), value(25));
    p->set_attribute(identifier(id_mp), value(-3));
    EXPECT_EQ(std::make_tuple(game::world().hp, game::world().mp), std::make_tuple(25, -3));
    // Other names are the creature's.
    p->set_attribute(identifier(id_x), value(12));
    // x is set in pixels and stored in eighths, so 12 becomes 96.
    EXPECT_EQ(p->x, 96);
}

TEST_F(player_state, her_box_grows_with_the_chapter_and_shrinks_when_crouched_with_the_feet_in_place)
{
    const struct {
        // Chapters 0 and 1 give a 48-pixel box, while chapter 2 and later give 56 with y_offset 8.
        // Crouched, the box is 32 with offsets of -16 whatever the chapter, while crouching keeps
        // the full box. get_bottom stays at the floor row in every case, so the box changes only
        // at the top.
        int chapter, move_state, height, y_offset, vis_y_offset;
    } cases[] = {
        {0, Player::standing, 48, 0, 16},  {1, Player::walking, 48, 0, 16},  {2, Player::standing, 56, 8, 16},
        {7, Player::landing, 56, 8, 16},   {1, Player::crouched, 32, -16, -16}, {2, Player::crouched, 32, -16, -16},
        {2, Player::crouching, 56, 8, 16},
    };
    const ptr<Player> p = heroine();
    for (const auto& c : cases) {
        game::var("chapter") = c.chapter;
        p->move_state = c.move_state;
        EXPECT_EQ(std::make_tuple(p->get_width(), p->get_height(), p->get_y_offset(), p->get_vis_y_offset()),
                  std::make_tuple(32, c.height, c.y_offset, c.vis_y_offset))
            << c.chapter << " " << c.move_state;
        EXPECT_EQ(p->get_bottom(), lantrix_test::floor_row * 32);
    }
    EXPECT_EQ(std::make_tuple(p->get_x_offset(), p->get_corner_cutoff(), p->get_z()), std::make_tuple(16, 8, 12));
    EXPECT_EQ(std::make_tuple(p->get_vis_width(), p->get_vis_height(), p->get_vis_x_offset()),
              std::make_tuple(64, 64, 32));
    EXPECT_TRUE(p->is_always_active());
    EXPECT_EQ(p->get_alignment(), 1);
}

TEST_F(player_state, missiles_stop_on_her_of_every_damage_type_until_her_life_is_gone)
{
    const ptr<Player> p = heroine();
    // Any nonzero life, even a negative one, blocks every damage type from 0 to 8; only 0 stops
    // the blocking and makes her dying.
    for (int life : {1, -4, 0}) {
        game::world().hp = life;
        for (int type = 0; type <= 8; ++type)
            EXPECT_EQ(p->blocks_missile(type), life != 0) << life << " " << type;
        EXPECT_EQ(p->is_dying(), life == 0) << life;
    }
}

TEST_F(player_state, each_level_entry_calls_the_shadow_companion_while_it_is_set)
{
    const ptr<Player> p = heroine(100, 200);
    // With player_shadow not yet set, entering creates nothing.
    p->entered();
    EXPECT_TRUE(game::get_objects().empty());
    // Without its file she comes alone, and the game goes on.
    game::var("player_shadow") = 5;
    // With the variable set but the monster file missing, one logged line naming cre0704b is the
    // only effect.
    const lines log = lantrix_test::logged_lines([&] { p->entered(); });
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("cre0704b"), std::string::npos);
    EXPECT_TRUE(game::get_objects().empty());

    // Each init run multiplies shadow_init by 10 and adds its argument. Two entries give 55, which
    // is two runs with an argument of 5, the player_shadow value, starting from 0.
    lantrix_test::add_data_files({{"monsters/cre0704b.txt", "on init: $shadow_init = $shadow_init * 10 + arg\n"}});
    p->entered();
    p->entered();
    const std::vector<ptr<entity>> objects = game::get_objects();
    ASSERT_EQ(objects.size(), 2u);
    // Each entry adds one Monster at her pixel position, with flag_id -1.
    for (const ptr<entity>& e : objects) {
        EXPECT_TRUE(dynamic_cast<Monster*>(e.get()));
        EXPECT_EQ(std::make_tuple(e->get_pixel_x(), e->get_pixel_y(), e->flag_id), std::make_tuple(100, 200, -1));
    }
    EXPECT_EQ(game::var("shadow_init"), 55);
}

}
