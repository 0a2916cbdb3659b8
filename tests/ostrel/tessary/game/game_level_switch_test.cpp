/*
 * Tests for game::enter_level, which builds or keeps the player and places it at the entry's
 * spawn. It also moves the view, sets the doors, retires the old level's objects, runs map codes
 * near the view and the room's entry script, and reports missing rooms, doors and spawns. The
 * level_switch fixture adds four maps once per program and a fresh five-room area for each test.
 * door_sound adds a recording audio backend to follow the delayed door sound. Player positions are
 * eight units per pixel with 32-pixel tiles, so a tile's centre x is (x * 32 + 16) * 8.
 */
#include <gtest/gtest.h>

#include "game_level_fixtures.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/tessary/sound/recording_audio_backend.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "support/add_once.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::make_entity;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;

// A hall of 60 by 40 tiles with entries 1 and 2, a door picture on entry 2
// and a map code at tile (3, 3) that counts its runs; a tower of one screen
// whose entry script counts its runs; an overland room; a room without
// spawns.
class level_switch : public lantrix_test::game_level_test {
protected:
    void SetUp() override
    {
        game_level_test::SetUp();
        // The maps are data shared by the whole test program, so they are added only once; each
        // code cell is given as index x + width * y together with its code.
        lantrix_test::add_once("game_level_switch_test", [&] {
            // Entry 1's spawn sits at tile (5, 5) and entry 2's at (30, 15), as the placement
            // tests show; tile (3, 3) carries the code that the area's map_code handler counts.
            lantrix_test::add_map("switch_hall", "tileset game_tiles\nsize 60 40\ncode"
                                                     + lantrix_test::grid(60, 40, {{5 + 60 * 5, 0x11},
                                                                                   {30 + 60 * 15, 0x12},
                                                                                   {3 + 60 * 3, 0x20}}));
            // The tower's single cell at tile (10, 7) is the spawn that entry 3 finds in the
            // tower.
            lantrix_test::add_map("switch_tower", "tileset game_tiles\nsize 20 15\ncode"
                                                      + lantrix_test::grid(20, 15, {{10 + 20 * 7, 0x13}}));
            // With no code section, a room on this map has no spawn for any entry.
            lantrix_test::add_map("switch_bare", "tileset game_tiles\nsize 20 15\n");
            // Two cells with the same code, at tiles (2, 3) and (12, 9), give entry 3 two spawns.
            lantrix_test::add_map("switch_twins", "tileset game_tiles\nsize 20 15\ncode"
                                                      + lantrix_test::grid(20, 15, {{2 + 20 * 3, 0x13},
                                                                                    {12 + 20 * 9, 0x13}}));
        });
        // Unlike the maps, the area is registered again for every test under the name that
        // test_area gives.
        area = lantrix_test::test_area("switch");
        // The hall has door 2 and an entry 1 facing left; the tower's entry script adds the entry
        // number it receives as arg; land is overland; bare and twins only name their maps.
        lantrix_test::add_area(area, "name \"Hall\"\n"
                                     "on map_code 0x20: $c20 = $c20 + 1\n"
                                     "room hall:\n    layer switch_hall primary\n    door 2 x 0 pic 0\n"
                                     "    entry 1 left\n"
                                     "room tower:\n    layer switch_tower primary\n"
                                     "    on entry: $tower_entries = $tower_entries + arg\n"
                                     "room land:\n    layer switch_bare primary\n    overland\n"
                                     "room bare:\n    layer switch_bare primary\n"
                                     "room twins:\n    layer switch_twins primary\n");
    }

    // Room names are qualified by the area, as "<area>/<room>".
    std::string name(const std::string& room) const { return area + "/" + room; }

    std::string area;
};

TEST_F(level_switch, places_the_new_player_at_the_old_players_screen_position)
{
    // The old player at (620, 340) under a view of (300, 100) sits 320 right and 240 down on
    // screen.
    game::objects().player = make_entity(620, 340);
    game::set_view(300, 100);
    game::enter_level(name("hall"), 2);
    const ptr<entity> player = game::get_player();
    ASSERT_TRUE(player);
    // Entry 2's spawn at tile (30, 15) centres the new player at pixel (976, 496).
    EXPECT_EQ(player->x, (30 * 32 + 16) * 8);
    EXPECT_EQ(player->y, (15 * 32 + 16) * 8);
    // The view keeps the old screen offset: 976 - 320 = 656 and 496 - 240 = 256, and both
    // last-view values are set to match.
    EXPECT_EQ(game::world().view_x, 976 - 320);
    EXPECT_EQ(game::world().view_y, 496 - 240);
    EXPECT_EQ(game::world().last_view_x, game::world().view_x);
    EXPECT_EQ(game::world().last_view_y, game::world().view_y);
    EXPECT_EQ(game::world().level_name, name("hall"));
    // The level entered is the one that get_level returns for that name, and its primary map
    // becomes the world's map.
    EXPECT_EQ(game::get_level(), get_level(name("hall")));
    EXPECT_EQ(game::world().level_map, game::get_level()->primary_map);
}

TEST_F(level_switch, without_a_player_the_new_one_is_centred_then_the_camera_applies)
{
    game::enter_level(name("hall"), 1);
    const ptr<entity> player = game::get_player();
    ASSERT_TRUE(player);
    // The new player is the only object, and the test class counted exactly one entry.
    EXPECT_EQ(lantrix_test::addresses(game::get_objects()), std::vector<const void*>{player.get()});
    EXPECT_EQ(lantrix_test::test_player_class::entered_count, 1);
    // Facing left, as the room's entry 1 says (kept in z by the test class).
    EXPECT_EQ(player->get_z(), 6);
    // (176, 176) centred gives a view of (-144, -64), clamped to the level.
    EXPECT_EQ(game::world().view_x, 0);
    EXPECT_EQ(game::world().view_y, 0);
}

TEST_F(level_switch, the_game_places_the_heroine_unless_a_test_installs_another_class)
{
    // With the default class back, the game builds a Player instead of the test class.
    game::set_player_class(game::default_player_class());
    // The new heroine takes her radiance from this game variable.
    game::var("player_radiance") = 30;
    game::enter_level(name("hall"), 1);
    const ptr<Player> heroine(dynamic_cast<Player*>(game::get_player().get()));
    ASSERT_TRUE(heroine);
    // Entry 1's "left" shows here as facing 6, the same value the test class keeps in z.
    EXPECT_EQ(heroine->facing, 6);
    EXPECT_EQ(heroine->radiance, 30);
    EXPECT_EQ(lantrix_test::addresses(game::get_objects()), std::vector<const void*>{heroine.get()});
    EXPECT_EQ(lantrix_test::test_player_class::entered_count, 0);
}

TEST_F(level_switch, each_spawn_cell_of_the_entry_places_a_heroine_and_the_last_is_the_player)
{
    get_level(name("twins"));
    // Both spawn cells place a heroine, and a single line warns of the double spawn.
    EXPECT_EQ(logged_lines([&] { game::enter_level(name("twins"), 3); }),
              lines{"During level activation: multiple player spawns"});
    const std::vector<ptr<entity>> objects = game::get_objects();
    ASSERT_EQ(objects.size(), 2u);
    // The objects keep the order of the cells, (2, 3) then (12, 9), and the later one becomes the
    // player.
    EXPECT_EQ(objects[0]->x, (2 * 32 + 16) * 8);
    EXPECT_EQ(objects[1]->x, (12 * 32 + 16) * 8);
    EXPECT_EQ(game::get_player(), objects[1]);
    EXPECT_EQ(lantrix_test::test_player_class::entered_count, 2);
}

TEST_F(level_switch, retires_the_old_objects_and_clears_their_flags_in_the_old_level)
{
    // Entering the tower first gives an old player to retire.
    game::enter_level(name("tower"), 3);
    const ptr<entity> old_player = game::get_player();
    const auto monster = make_entity(100, 100);
    monster->flag_id = 40;
    // The flag is set while the tower is the current level, so it belongs to the tower.
    game::set_level_flag(40, true);
    game::add_object(monster);
    ASSERT_TRUE(game::get_level_flag(40));
    game::enter_level(name("hall"), 1);
    // Both the monster and the old player are marked dead, and a new player replaces the old one.
    EXPECT_FALSE(monster->alive);
    EXPECT_FALSE(old_player->alive);
    EXPECT_NE(game::get_player(), old_player);
    // Naming the tower again reads its flags, where the retired monster's flag 40 is now cleared.
    game::world().level_name = name("tower");
    EXPECT_FALSE(game::get_level_flag(40));
    // Still listed until the step removes the dead.
    EXPECT_EQ(game::objects().objects.size(), 3u);
    // The three are the old player, the monster and the new player, and get_objects returns only
    // the new one.
    EXPECT_EQ(game::get_objects().size(), 1u);
}

TEST_F(level_switch, opens_the_entry_door_and_closes_all_others)
{
    // Door 5 is open before the switch, to show that entering closes it.
    game::open_door(5);
    game::enter_level(name("hall"), 2);
    // All 16 door slots are checked, and only the entry's door 2 is open.
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(game::is_door_open(n), n == 2) << n;
}

TEST_F(level_switch, activates_the_tiles_around_the_view_unless_their_flag_is_set)
{
    game::enter_level(name("hall"), 1);
    // Tile (3, 3) lies near entry 1's view, so its map code runs once on each entry.
    EXPECT_EQ(game::var("c20"), 1);
    // Entering the same level again is a switch like any other.
    game::enter_level(name("hall"), 1);
    EXPECT_EQ(game::var("c20"), 2);
    // With the flag the test computes for tile (3, 3) set, the code no longer runs and the count
    // stays at 2.
    game::set_level_flag((3 + 3 * 4096) * 8, true);
    game::enter_level(name("hall"), 1);
    EXPECT_EQ(game::var("c20"), 2);
}

TEST_F(level_switch, runs_the_entry_script_with_the_entry)
{
    // Entry 3 is passed as arg, so the script adds 3 to a variable that is read as 0 the first
    // time.
    game::enter_level(name("tower"), 3);
    EXPECT_EQ(game::var("tower_entries"), 3);
}

TEST_F(level_switch, an_overland_level_keeps_the_previous_player)
{
    game::enter_level(name("hall"), 1);
    const ptr<entity> player = game::get_player();
    // Entry 0 into an overland room keeps the same player object but still switches the level
    // name.
    game::enter_level(name("land"), 0);
    EXPECT_EQ(game::get_player(), player);
    EXPECT_EQ(game::world().level_name, name("land"));
    // No door is open afterwards, not even door 0.
    for (int n = 0; n < 16; ++n)
        EXPECT_FALSE(game::is_door_open(n)) << n;
}

TEST_F(level_switch, a_first_level_without_a_spawn_ends_the_game)
{
    get_level(name("bare"));
    // With no spawn and no earlier player, both lines are logged and the game stops with game_over
    // set.
    EXPECT_EQ(logged_lines([&] { game::enter_level(name("bare"), 1); }),
              (lines{"Level activation error: no player spawn", "No player after entering level '" + name("bare") + "'"}));
    EXPECT_FALSE(game::is_running());
    EXPECT_TRUE(game::detail::session().game_over);
}

TEST_F(level_switch, an_entry_without_a_door_opens_none_and_keeps_the_old_player)
{
    game::enter_level(name("hall"), 1);
    const ptr<entity> player = game::get_player();
    get_level(name("hall"));
    // Entry 16 names no door in the hall, so no door opens and no spawn is found; the old player
    // stays and the game goes on.
    EXPECT_EQ(logged_lines([&] { game::enter_level(name("hall"), 16); }),
              (lines{"Level '" + name("hall") + "' has no door 16", "Level activation error: no player spawn"}));
    EXPECT_EQ(game::get_player(), player);
    EXPECT_FALSE(game::detail::session().game_over);
}

TEST_F(level_switch, a_missing_room_passes_its_error_on)
{
    // A room name the area lacks makes enter_level throw std::runtime_error.
    EXPECT_THROW(game::enter_level(name("cellar"), 1), std::runtime_error);
}

// The door through which the player came closes with its sound 32 steps
// later, heard from its tile.
class door_sound : public level_switch {
protected:
    void SetUp() override
    {
        level_switch::SetUp();
        // The close sound's data file is added once for the whole program.
        lantrix_test::add_once("game_level_switch_test_2", [&] {
            lantrix_test::add_data_files({{"sounds/close.ogg", "recorded, never decoded"}});
        });
        // The recording backend is installed before the audio config is read and audio is opened;
        // TearDown undoes these steps in reverse order.
        set_audio_backend(&audio);
        read_audio_config();
        open_audio();
    }

    void TearDown() override
    {
        // Audio is closed while the recording backend is still installed, and only then removed.
        close_audio();
        set_audio_backend(nullptr);
        level_switch::TearDown();
    }

    // The sounds created so far.
    int sounds_played() const
    {
        int n = 0;
        for (const std::string& call : audio.calls)
            n += call.rfind("play_sound", 0) == 0;
        return n;
    }

    // Holds the backend calls as text lines, which sounds_played reads.
    recording_audio_backend audio;
};

TEST_F(door_sound, plays_once_when_the_entry_door_closes)
{
    game::enter_level(name("hall"), 2);
    // Each step updates the door states once; no sound plays through step 31, and from step 32 to
    // step 40 exactly one has been played.
    for (int step = 1; step <= 40; ++step) {
        game::detail::update_door_states();
        EXPECT_EQ(sounds_played(), step >= 32 ? 1 : 0) << step;
    }
}

}
