#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_GAME_LEVEL_FIXTURES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_GAME_LEVEL_FIXTURES_HPP

// Levels played by the real game state: the level tests' writers for tile
// sets, maps and areas, the overlay font, and a player class of test
// objects.

#include <string>

#include "game_state_fixtures.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/game/level/level_fixtures.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "support/add_once.hpp"

namespace lantrix_test {

// The spell pictures of the game tests' items: tile 0 of "spell_icons"
// shows its two 16-pixel images in turn.
constexpr unsigned int spell_colours[2] = {0x3080FF, 0x80FF30};

// The 32-pixel tiles "game_tiles", the overlay's font and the items the
// status display and the digit keys use, added once.
inline void add_game_level_data()
{
    lantrix_test::add_once("game_level_fixtures", [&] {
        add_tile_set("game_tiles", 32, 32, {0x808080, 0x404040});
        ostrel::tools::tile_set_description icons;
        icons.tile_width = 16;
        icons.tile_height = 16;
        for (const unsigned int colour : spell_colours)
            icons.images.emplace_back(16 * 16, colour);
        icons.tiles = {{0, {1, 2}}};
        add_data_files({{"fonts/VeraSeBd.ttf", dejavu_sans_bold()},
                        {"tilesets/spell_icons.tessary_tileset", ostrel::tools::write_tile_set(icons)},
                        {"items.txt", "item GOLD_COIN:\n  value 1\n"
                                      "item SPELL_LIGHT:\n  appearance spell_icons 0\n  equip_pos SPELL\n"
                                      "item COLLAR_SPELL_SUPPRESSION:\n  equip_pos NECK\n"
                                      "item ICE_MAGIC:\n  equip_pos SPELL\n"
                                      "item HEALING_POTION:\n  on use:\n    $potions = $potions + 1\n"}});
    });
}

// The heroine of test levels: a test object 16 by 32 pixels, her facing
// kept in z.
class test_player : public test_entity {
public:
    test_player(int x, int y, int dir) : test_entity(x, y, dir, 16, 32) {}
};

// The players that test levels place; `entered` counts the players entered.
struct test_player_class {
    static ostrel::tessary::ptr<ostrel::tessary::entity> make(int x, int y, int dir)
    {
        return ostrel::tessary::ptr<ostrel::tessary::entity>(new test_player(x, y, dir));
    }
    static void entered(const ostrel::tessary::ptr<ostrel::tessary::entity>&) { ++entered_count; }
    static bool is_player(const ostrel::tessary::entity& e) { return dynamic_cast<const test_player*>(&e); }
    static inline int entered_count = 0;
};

// A level object that draws one tile of the set "sprites" at its place.
class sprite_entity : public test_entity {
public:
    sprite_entity(int x, int y, int tile) : test_entity(x, y), sprite("sprites", tile, 0) {}

    void draw_subpixel(const ostrel::tessary::game::view& v, int x, int y) const override
    {
        ostrel::tessary::game::draw_subpixel_bitmap(v, sprite, x, y, 0, 0, 255);
    }

    ostrel::tessary::TileSequenceId sprite;
};

// A fresh game with the SDL owner that tile sets need and the test player
// class installed.
class game_level_test : public game_state_test {
protected:
    void SetUp() override
    {
        game_state_test::SetUp();
        add_game_level_data();
        test_player_class::entered_count = 0;
        ostrel::tessary::game::set_player_class(
            {test_player_class::make, test_player_class::entered, test_player_class::is_player});
    }

    void TearDown() override
    {
        game_state_test::TearDown();
        ostrel::tessary::game::set_player_class(ostrel::tessary::game::default_player_class());
    }

    // The level of a room of the test's own area, made current.
    boost::shared_ptr<ostrel::tessary::Level> enter(const std::string& area, const std::string& room)
    {
        const boost::shared_ptr<ostrel::tessary::Level> l = ostrel::tessary::get_level(area + "/" + room);
        ostrel::tessary::game::set_level(l);
        ostrel::tessary::game::world().level_name = area + "/" + room;
        return l;
    }

    ostrel::tessary::sdl_system sdl;
};

}

#endif
