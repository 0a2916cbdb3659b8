#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_LEVEL_FIXTURES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_LEVEL_FIXTURES_HPP

// Tile sets, maps and areas for the level tests, made with the project's own
// writers and added to the data files. Tile sets and maps are cached until
// the SDL owner shuts down, and areas and levels for the whole run: a level
// must not be used once the SDL owner that its maps were loaded under is
// gone, so every test reads its levels from areas of its own.

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "area_fixtures.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "support/add_once.hpp"
#include "support/kept_world.hpp"
#include "tile_map_write/tile_map_writer.hpp"
#include "tile_set_write/tile_set_writer.hpp"

namespace lantrix_test {

// A tile set whose tile n is one image of the n-th colour, filled whole.
inline void add_tile_set(const std::string& name, int tile_width, int tile_height,
                         const std::vector<unsigned int>& colours)
{
    ostrel::tools::tile_set_description set;
    set.tile_width = tile_width;
    set.tile_height = tile_height;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        set.images.emplace_back(std::size_t(tile_width * tile_height), colours[i]);
        ostrel::tools::tile_set_tile tile;
        tile.slot = static_cast<unsigned short>(i);
        tile.frames = {static_cast<unsigned short>(i + 1)};
        set.tiles.push_back(tile);
    }
    add_data_files({{"tilesets/" + name + ".tessary_tileset", ostrel::tools::write_tile_set(set)}});
}

// A map from the map writer's text description.
inline void add_map(const std::string& name, const std::string& description)
{
    add_data_files({{"maps/" + name + ".tessary_map",
                     ostrel::tools::write_tile_map(ostrel::tools::parse_tile_map_text(description))}});
}

// A grid of the map description: w x h numbers, 0 but where `set` says
// (keyed by cell index x + w * y).
inline std::string grid(int w, int h, const std::map<int, int>& set)
{
    std::string text;
    for (int i = 0; i < w * h; ++i) {
        const auto found = set.find(i);
        text += " " + std::to_string(found == set.end() ? 0 : found->second);
    }
    return text + "\n";
}

// A set of 32-pixel tiles and a plain 4 by 3 map over it without codes,
// named "level_tiles" and "plain".
inline void add_plain_map()
{
    lantrix_test::add_once("level_fixtures", [&] {
        add_tile_set("level_tiles", 32, 32, {0xFF0000, 0x00FF00, 0x0000FF});
        // Entering a level shows its area's name in this font.
        add_data_files({{"fonts/VeraSeBd.ttf", dejavu_sans_bold()}});
        add_map("plain", "tileset level_tiles\nsize 4 3\n");
    });
}

// The name of an area for the running test only: `base` and the test's name.
inline std::string test_area(const std::string& base)
{
    std::string name = base + "_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Both halves of the level, with nothing drawn between them.
inline void draw_layers(const ostrel::tessary::Level& level, const ostrel::tessary::game::view& v)
{
    level.draw_behind_objects(v);
    level.draw_in_front_of_objects(v);
}

// The SDL owner that the tile-set cache needs, and an empty world.
class level_test : public testing::Test {
protected:
    void SetUp() override { add_plain_map(); }

    ostrel::tessary::sdl_system sdl;
    kept_world kept;
};

}

#endif
