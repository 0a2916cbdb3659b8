// The world's data read with the game's own readers, as the game reads it
// from the archive "res00" that the build packs: nothing is logged but the
// caches' progress lines, and every name the game asks for is there.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/game/entity/definition_file.hpp"
#include "ostrel/tessary/game/entity/missile_type.hpp"
#include "ostrel/tessary/game/entity/monster_type.hpp"
#include "ostrel/tessary/game/entity/particle_type.hpp"
#include "ostrel/tessary/game/level/game_area.hpp"
#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"
#include "ostrel/tessary/game/mini_map/mini_map.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/main/version_string.hpp"
#include "ostrel/tessary/scripting/entry_reader.hpp"
#include "ostrel/tessary/scripting/lexer.hpp"
#include "ostrel/tessary/scripting/token_scanner.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/tessary/sound/sdl_mixer_backend.hpp"
#include "ostrel/util/image/bmp_codec.hpp"
#include "support/user_dir_in_temp_folder.hpp"
#include "world_archive.hpp"

namespace {

using namespace ostrel::tessary;
using lines = std::vector<std::string>;

// The lines an action logs, less the caches' lines that tell what they load.
template <typename Action>
lines logged_faults(Action action)
{
    // logged_lines runs the action and gives what it logged; a line counts as a fault unless it
    // starts with one of the two cache prefixes, as rfind(prefix, 0) == 0 tests only the start.
    lines faults;
    for (const std::string& line : lantrix_test::logged_lines(action))
        if (line.rfind("Loading tileset ", 0) != 0 && line.rfind("Loading tile map ", 0) != 0)
            faults.push_back(line);
    return faults;
}

// The names of the archive's files in a folder, without folder and
// extension.
std::vector<std::string> names_in(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    // Paths come back with the folder and "/" in front; each that ends in the extension and is
    // longer than it keeps only the part in between, so "maps/x.tessary_map" gives "x".
    for (const std::string& path : data_files.list_files(folder + "/"))
        if (path.size() > extension.size() && path.compare(path.size() - extension.size(), extension.size(), extension) == 0)
            names.push_back(path.substr(folder.size() + 1, path.size() - folder.size() - 1 - extension.size()));
    return names;
}

// Fixture whose static setup and teardown run once around the whole suite.
class world_data : public testing::Test {
protected:
    // The tile-set cache needs the SDL owner, whose end forgets the tile maps
    // too: the levels, which are kept for the run, point into those maps, so
    // the owner lives as long as the suite, in whatever order its tests run.
    static void SetUpTestSuite()
    {
        // The archive is added once per test program, since open_world_archive keeps its result in
        // a static.
        lantrix_test::open_world_archive();
        sdl = std::make_unique<sdl_system>();
    }
    // Released once, after the last test of the suite.
    static void TearDownTestSuite() { sdl.reset(); }

    // Static, so the one owner is shared by every test of the suite.
    static inline std::unique_ptr<sdl_system> sdl;
};

// Tile sets the game draws by name, the tiles it takes from them, and the
// size of their images where the game relies on it (0: any).
struct named_tiles {
    // Tile set name as the game asks for it.
    const char* set;
    // Tile numbers the game takes from that set, each of which must be present.
    std::vector<int> tiles;
    // Tile size in pixels the game relies on; 0 leaves that side unchecked, as for "door".
    int width, height;
};

const std::vector<named_tiles> tiles_the_game_names = {
    {"border", {0, 1}, 8, 8},
    {"speech", {0, 1, 2, 3}, 8, 8},
    {"misc16x16", {1, 5}, 16, 16},
    {"misc8x8", {0}, 8, 8},
    {"status_bars", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 16, 16},
    {"doors", {0, 1, 2}, 32, 0},
    {"door", {0}, 0, 0},
    {"title", {0}, 640, 480},
    {"inferno", {0}, 32, 0},
    {"light_beam", {0, 1}, 16, 16},
    {"fire_beam", {0, 1}, 16, 16},
    {"lightning_head", {0}, 0, 0},
    {"lightning_body", {0, 1}, 0, 0},
    {"missile8x8", {3}, 8, 8},
    {"ice_magic", {0, 1}, 32, 32},
    {"electric_magic", {0, 2}, 32, 32},
    {"fire_magic", {0, 2, 3, 4}, 32, 32},
    {"shadow_magic", {0, 1}, 32, 32},
    {"young_quenna_stand", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 64, 64},
    {"young_quenna_walk", {0, 1, 2, 3, 4, 5}, 64, 64},
    {"young_quenna_down", {0, 1, 2, 3, 4, 5}, 64, 64},
    {"young_quenna_up", {0, 1, 2, 3, 4, 5}, 64, 64},
    {"young_quenna_jump", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 64, 64},
    {"young_quenna_fall", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 64, 64},
    {"young_quenna_crouch", {0, 1, 2, 3, 4, 5, 6, 7}, 64, 64},
    {"young_quenna_land", {0, 1, 2, 3, 4, 5}, 64, 64},
    {"vadev_quenna_walk", {0}, 0, 0},
    {"vadev_quenna_crouch", {0}, 0, 0},
    {"vadev_quenna_stand", {1, 4}, 0, 0},
    {"vadev_quenna_jump", {0}, 0, 0},
    {"inventory_sample", {0}, 0, 0},
    {"items", {0, 1}, 0, 0},
    {"healingglobe", {0}, 0, 0},
};

// Loads every set in the archive, then checks the named tiles and sizes; all of it runs inside
// logged_faults, so any logged line that is not a loading line fails the test.
TEST_F(world_data, every_tile_set_loads_with_the_tiles_and_sizes_the_game_names)
{
    const std::vector<std::string> sets = names_in("tilesets", ".tessary_tileset");
    const lines faults = logged_faults([&] {
        for (const std::string& name : sets) {
            const auto set = get_tile_set(name);
            EXPECT_FALSE(set->images.empty()) << name;
            EXPECT_FALSE(set->tiles.empty()) << name;
        }
        for (const named_tiles& n : tiles_the_game_names) {
            // A tile the set lacks fails here with the set and tile number in the message.
            const auto set = get_tile_set(n.set);
            for (const int tile : n.tiles)
                EXPECT_TRUE(set->get_tile(tile)) << n.set << " " << tile;
            if (n.width) {
                EXPECT_EQ(set->tile_width, n.width) << n.set;
            }
            if (n.height) {
                EXPECT_EQ(set->tile_height, n.height) << n.set;
            }
        }
    });
    EXPECT_EQ(faults, lines{});
}

TEST_F(world_data, every_map_names_tiles_its_tile_set_holds)
{
    const lines faults = logged_faults([&] {
        for (const std::string& name : names_in("maps", ".tessary_map")) {
            const auto map = get_tile_map(name);
            // A fatal assertion inside the lambda returns from the lambda, ending the check of the
            // remaining maps.
            ASSERT_TRUE(map->tile_set) << name;
            ASSERT_GT(map->width * map->height, 0) << name;
            // Layer values hold a tile number plus one, with 0 for an empty layer, so a value of 5
            // asks for tile 4; the set checks each number once.
            std::set<int> codes;
            for (const TileMap::MapCell& cell : map->cells)
                for (const auto layer : cell.layers)
                    if (layer)
                        codes.insert(layer - 1);
            for (const int tile : codes)
                EXPECT_TRUE(map->tile_set->get_tile(tile)) << name << " " << tile;
        }
        // The title screen's backdrop.
        EXPECT_GT(get_tile_map("drow_cavern1")->width, 0);
    });
    EXPECT_EQ(faults, lines{});
}

// The script of a map code as the level activates it: the codes from 0xC0
// play the script of the code 0x40 less, on "Hard".
const Script& script_of_code(const Level& level, int code)
{
    // Codes below 0xC0 index the scripts directly; 0xC5, for example, plays script 0x85.
    return level.map_code_scripts[std::size_t(code >= 0xC0 ? code - 0x40 : code)];
}

TEST_F(world_data, every_room_builds_its_links_lead_to_rooms_with_their_entries_and_every_code_has_a_script)
{
    // Keyed "area/room", the same form the links use for the level they lead to.
    std::map<std::string, boost::shared_ptr<Level>> levels;
    lines faults = logged_faults([&] {
        for (const std::string& area : names_in("areas", ".txt"))
            for (const auto& room : get_game_area(area)->rooms)
                levels[area + "/" + room.first] = get_level(area + "/" + room.first);
    });
    ASSERT_FALSE(levels.empty());
    for (const auto& [key, level] : levels) {
        ASSERT_TRUE(level->primary_map) << key;
        std::set<int> entries;
        // A code 0x10 to 0x1F marks an entry whose number is the low four bits; each code from
        // 0x20 must have a non-empty script, and lower codes are passed over.
        for (const TileMap::MapCell& cell : level->primary_map->cells) {
            if ((cell.code & 0xF0) == 0x10)
                entries.insert(cell.code & 0x0F);
            else if (cell.code >= 0x20) {
                EXPECT_FALSE(script_of_code(*level, cell.code).empty()) << key << " code " << int(cell.code);
            }
        }
        // The four edge exits and every door's target are checked alike; a link with no level name
        // leads nowhere and is skipped.
        std::vector<Level::Exit> links = {level->exit_left, level->exit_right, level->exit_up, level->exit_down};
        for (const Level::Door& door : level->doors)
            links.push_back(door.target);
        for (const Level::Exit& link : links) {
            if (link.level.empty())
                continue;
            // Links may cross areas, since every room of every area is in the map.
            ASSERT_TRUE(levels.count(link.level)) << key << " leads to " << link.level;
            bool entry_placed = false;
            // Entry n of the target is a cell with code 0x10 + n, so entry 3 needs a cell holding
            // 0x13.
            for (const TileMap::MapCell& cell : levels[link.level]->primary_map->cells)
                entry_placed = entry_placed || cell.code == 0x10 + link.entry;
            EXPECT_TRUE(entry_placed) << key << " leads to entry " << link.entry << " of " << link.level;
        }
        // Every room must hold entry 0.
        EXPECT_TRUE(entries.count(0)) << key;
    }
    // Each level is asked to confirm doors 0 to 15, and none of it may log a fault.
    faults = logged_faults([&] {
        for (const auto& [key, level] : levels)
            for (int door = 0; door < 16; ++door)
                confirm_door(key, door);
    });
    EXPECT_EQ(faults, lines{});
}

// Whether the tile covers its whole cell in every frame: no pixel of it is
// less than opaque.
bool covers_its_cell(const Tile& tile)
{
    // Reads the alpha of every pixel in every frame; one below 255 is enough to fail.
    for (int frame = 0; frame < tile.get_length(); ++frame)
        for (int y = 0; y < tile.owner->tile_height; ++y)
            for (int x = 0; x < tile.owner->tile_width; ++x)
                if (tile.get_alpha_at(x, y, frame) != 255)
                    return false;
    // A tile with no frames would pass the loops unchecked, so it counts as not covering.
    return tile.get_length() > 0;
}

// The cells of the map ("x,y") on none of whose layers a tile covers the
// whole cell.
std::vector<std::string> uncovered_cells(const TileMap& map)
{
    std::vector<std::string> cells;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            bool covered = false;
            // Cells run row by row, y × width + x; layers are tried until one holds a tile that
            // covers, layer values being tile numbers plus one.
            for (const auto layer : map.cells[std::size_t(y * map.width + x)].layers)
                if (layer && !covered) {
                    const auto tile = map.tile_set->get_tile(layer - 1);
                    covered = tile && covers_its_cell(*tile);
                }
            // Uncovered cells are listed as "x,y" so a failure shows where they are.
            if (!covered)
                cells.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    return cells;
}

// Nothing clears the screen between frames: a room draws every pixel of its
// view, either from the first layer behind it, which is drawn wrapped
// around, or from its own map.
TEST_F(world_data, every_room_covers_every_cell_of_its_view)
{
    for (const std::string& area : names_in("areas", ".txt"))
        for (const auto& room : get_game_area(area)->rooms) {
            const auto level = get_level(area + "/" + room.first);
            // The backmost map is the first background layer's when there is one, otherwise the
            // room's own map.
            const TileMap& backmost = level->background.empty() ? *level->primary_map : *level->background.front().map;
            EXPECT_EQ(uncovered_cells(backmost), std::vector<std::string>()) << area << "/" << room.first;
        }
}

TEST_F(world_data, every_mini_map_has_its_rooms)
{
    // Mini maps are listed from the BMP files of their folder; an empty list fails at once.
    const std::vector<std::string> maps = names_in("minimaps", ".bmp");
    ASSERT_FALSE(maps.empty());
    const lines faults = logged_faults([&] {
        for (const std::string& name : maps) {
            // Each mini map must have a picture of some width and at least one room.
            const mini_map& map = get_mini_map(name);
            EXPECT_GT(map.picture_width, 0) << name;
            EXPECT_FALSE(map.room_list.empty()) << name;
        }
    });
    EXPECT_EQ(faults, lines{});
}

TEST_F(world_data, every_monster_type_reads_and_draws_from_tiles_that_exist)
{
    const std::vector<std::string> types = names_in("monsters", ".txt");
    // The shadow companion that the heroine calls.
    ASSERT_NE(std::find(types.begin(), types.end(), "cre0704b"), types.end());
    // Every layer of every state of every monster type must hold a sequence.
    const lines faults = logged_faults([&] {
        for (const std::string& name : types)
            for (const auto& state : find_type_desc(name).states)
                for (const bitmap_desc& layer : state->layers)
                    EXPECT_TRUE(layer.sequence.get()) << name;
    });
    EXPECT_EQ(faults, lines{});
}

TEST_F(world_data, the_missiles_and_particles_the_game_names_read_cleanly)
{
    const lines faults = logged_faults([&] {
        // Built inside the action, so whatever it logs while reading is caught as well.
        const missile_data missiles;
        // The missile names the game asks for must be found without an exception.
        for (const char* name : {"SNOWBALL", "SPARK", "FLAME_DART", "HORIZ_COLD_BLAST", "VERT_COLD_BLAST",
                                 "LIGHTNING_BALL", "DARK_BOLT", "MINOR_SPARK_0", "MINOR_SPARK_1", "MINOR_SPARK_2",
                                 "MINOR_SPARK_3", "LIGHT_SPARK"})
            EXPECT_NO_THROW(missiles.find(name)) << name;
        // Every missile read must have an appearance and damage above 0.
        for (int n = 0; n < missiles.size(); ++n) {
            EXPECT_TRUE(missiles.get(n).appearance.get()) << missiles.get(n).name;
            EXPECT_GT(missiles.get(n).damage, 0) << missiles.get(n).name;
        }
        // The particle names the game asks for must each have an appearance.
        const particle_types particles;
        for (const char* name : {"blood", "gib", "acid_gib", "frozen_shard", "white_gib", "ash", "black_gib"})
            EXPECT_TRUE(particles.get(name).appearance.get()) << name;
    });
    EXPECT_EQ(faults, lines{});
}

// Compiles every handler ("on" EVENT ":" block) of the definitions of a file
// of the game scripts, the way the item table compiles its handlers, and
// gives the definitions' names; other property lines are passed over.
std::vector<std::string> compile_handlers(const std::string& file, const std::string& keyword)
{
    // One compiler kept for every call to this function.
    static const GenericCompiler compiler(false);
    std::vector<std::string> names;
    // The third lambda tells read_definitions whether a name has already been read; the fourth
    // reads each definition's block.
    read_definitions(
        data_files.read_text(file), file, keyword,
        [&](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); },
        [&](const std::string& name, token_scanner& block) {
            names.push_back(name);
            read_entries(block, [&](token_scanner& line) {
                // A line that does not start with "on" is skipped to its end, so only handlers are
                // compiled.
                if (line.accept_name() != "on") {
                    line.skip_rest_of_line();
                    return;
                }
                // The event name is read and dropped; only the block after ":" is compiled.
                line.accept_name();
                line.accept_symbol(":");
                const token_scanner::range handler = line.accept_block();
                compiler(handler.first, handler.second, {});
            });
        });
    // The names come back in the order the definitions were read.
    return names;
}

TEST_F(world_data, items_hold_the_names_the_game_asks_for_and_their_handlers_compile)
{
    std::vector<std::string> items;
    // The file is read inside logged_faults, so any fault logged while reading or compiling fails
    // the test.
    const lines faults = logged_faults([&] { items = compile_handlers("items.txt", "item"); });
    EXPECT_EQ(faults, lines{});
    for (const char* name : {"GOLD_COIN", "ICE_MAGIC", "ELECTRICAL_MAGIC", "FIRE_MAGIC", "SHADOW_MAGIC",
                             "MANA_POTION", "HEALING_POTION", "RING_SPEED", "RING_ICE", "RING_FIRE",
                             "RING_LIGHTNING", "RING_LIGHT", "RING_REAPER", "MEDALLION_WATER_BREATHING",
                             "COLLAR_SPELL_SUPPRESSION"})
        EXPECT_NE(std::find(items.begin(), items.end(), name), items.end()) << name;
}

TEST_F(world_data, the_game_script_holds_a_new_game_handler_that_compiles)
{
    std::vector<std::string> events;
    const lines faults = logged_faults([&] {
        // game.txt must consist of handlers alone: each pass reads "on", the event, ":" and a
        // block, until the tokens run out.
        static const GenericCompiler compiler(false);
        std::vector<token> tokens;
        lex(data_files.read_text("game.txt"), tokens, "game.txt");
        token_scanner s(tokens);
        while (!s.at_end()) {
            s.accept_keyword("on");
            events.push_back(s.accept_name());
            s.accept_symbol(":");
            const token_scanner::range handler = s.accept_block();
            compiler(handler.first, handler.second, {});
        }
    });
    EXPECT_EQ(faults, lines{});
    // The game script must hold exactly one handler, for "new_game".
    EXPECT_EQ(events, lines{"new_game"});
}

TEST_F(world_data, fonts_version_icon_and_cutscenes_are_there)
{
    const lines faults = logged_faults([&] {
        // The default font at 8 and 16 and the TrueType face at 10 and 16 must each load with a
        // positive line skip or width.
        EXPECT_GT(get_font("default", 8)->get_line_skip(), 0);
        EXPECT_GT(get_font("default", 16)->get_line_skip(), 0);
        EXPECT_GT(get_font("VeraSeBd.ttf", 16)->get_string_width("Play game"), 0);
        EXPECT_GT(get_font("VeraSeBd.ttf", 10)->get_line_skip(), 0);
    });
    EXPECT_EQ(faults, lines{});
    EXPECT_FALSE(get_version_string().empty());
    // The icon is read as a BMP and must be 32 × 32.
    const auto icon = ostrel::decode_bmp(data_files.read("icon.bmp"));
    EXPECT_EQ(icon.get_dimensions(), ostrel::vec(32, 32));
    for (const char* cutscene : {"intro", "chapter1a", "chapter1b"})
        EXPECT_TRUE(data_files.exists(std::string("cutscenes/") + cutscene + ".txt")) << cutscene;
}

TEST_F(world_data, every_sound_and_song_decodes_and_the_game_names_are_there)
{
    std::unique_ptr<audio_system> audio;
    // An audio system from the SDL mixer backend must start before any sound is decoded.
    ASSERT_EQ(sdl_mixer_backend().create_system(audio), audio_ok);
    ASSERT_EQ(audio->init(8), audio_ok);
    // Each file is read whole and handed to create_sound as an effect or a song; a sound that was
    // made is released at once, so none stays open across the loop.
    auto decodes = [&](const std::string& path, sound_kind kind) {
        const std::string bytes = data_files.read(path);
        audio_sound* sound = nullptr;
        EXPECT_EQ(audio->create_sound(bytes.data(), bytes.size(), kind, sound), audio_ok) << path;
        if (sound)
            audio->release_sound(sound);
    };
    // Effects are the .ogg files under "sounds" and songs the .it files under "music".
    const std::vector<std::string> effects = names_in("sounds", ".ogg"), songs = names_in("music", ".it");
    for (const std::string& name : effects)
        decodes("sounds/" + name + ".ogg", sound_kind::effect);
    for (const std::string& name : songs)
        decodes("music/" + name + ".it", sound_kind::song);
    // Names the game plays as effects; each must be among the files found.
    for (const char* name : {"step", "low_step", "spell0", "spell1", "zappp", "bangsht", "lightning", "fire00",
                             "low_twang", "bubble", "thup", "window", "chimehi", "rumble", "open", "close",
                             "locked", "portal_go", "portal_locked"})
        EXPECT_NE(std::find(effects.begin(), effects.end(), name), effects.end()) << name;
    for (const char* name : {"main", "guild", "tunnels", "rain"})
        EXPECT_NE(std::find(songs.begin(), songs.end(), name), songs.end()) << name;
}

}
