// Loads arbitrary bytes as a saved-game file into a small world with every
// class of the game registered and the heroine as the player. A game that
// loads must save and load again and go back to its snapshot, and then play
// a few steps and draw its frames (software driver) without a fault: the
// writer's own files are never refused, and what the reader lets through
// must not break the game after it.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_start_up.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/game_state_stream.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "pixory/display.hpp"
#include "res_pack/res_packer.hpp"
#include "support/bmp_builder.hpp"
#include "support/fuzzer_log_folder.hpp"
#include "support/intended_leaks.hpp"
#include "tile_map_write/tile_map_writer.hpp"
#include "tile_set_write/tile_set_writer.hpp"

using namespace ostrel::tessary;

namespace {

const char* const game_name = "Fuzz";
// Enough for the timers of a step to run out and for objects to move, few
// enough to keep the runs fast.
const int steps_per_run = 4;

std::string read_font()
{
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `tiles` tiles of w by h pixels, tile n showing images n and n + 1 in turn.
std::string tile_set(int w, int h, int tiles)
{
    ostrel::tools::tile_set_description set;
    set.tile_width = w;
    set.tile_height = h;
    for (int i = 0; i <= tiles; ++i)
        set.images.emplace_back(std::size_t(w * h), 0x102030u * unsigned(i + 1));
    for (int i = 0; i < tiles; ++i)
        set.tiles.push_back({static_cast<unsigned short>(i),
                             {static_cast<unsigned short>(i + 1), static_cast<unsigned short>(i + 2)}});
    return ostrel::tools::write_tile_set(set);
}

// Every sprite that the game's classes, the heroine, the status display
// and the speech bubbles draw, from one set of 16 tiles.
const char* const sprite_sets[] = {
    "young_quenna_stand", "young_quenna_walk", "young_quenna_down", "young_quenna_up", "young_quenna_jump",
    "young_quenna_fall", "young_quenna_crouch", "young_quenna_land", "strale_quenna_stand", "strale_quenna_walk",
    "strale_quenna_down", "strale_quenna_up", "strale_quenna_jump", "strale_quenna_fall", "strale_quenna_crouch",
    "strale_quenna_land", "ice_magic", "electric_magic", "fire_magic", "shadow_magic", "fire_beam", "light_beam",
    "inferno", "lightning_body", "lightning_head", "missile8x8", "misc8x8", "misc16x16", "overland_quenna",
    "overland_boat", "overland_dragon", "speech", "doors", "door", "items", "particles", "missiles", "beast",
    "status_bars"};

// A picture of two rooms side by side, each framed in magenta.
std::string mini_map_picture()
{
    lantrix_test::bmp_builder bmp;
    bmp.width = 24;
    bmp.height = 8;
    for (int y = 0; y < bmp.height; ++y) {
        std::string row;
        for (int x = 0; x < bmp.width; ++x) {
            const bool frame = y == 0 || y == bmp.height - 1 || x % 12 == 0 || x % 12 == 11;
            row += frame ? std::string("\xFF\x00\xFF", 3) : std::string("\x40\x80\x40", 3);
        }
        bmp.rows.push_back(row);
    }
    return bmp.bytes();
}

// The rooms "fuzz/room" (20 by 15 cells: a floor, a wall, water and lava)
// and "fuzz/wrap" (a small room that wraps both ways); particle, missile and
// item tables; the boss monster "beast"; the mini map "fuzz"; the overlay's
// font; the sprites above.
bool add_game_data()
{
    std::string cells_bounds, cells_flags, cells_layer;
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 20; ++column) {
            const bool floor = row == 12 || column == 19;
            cells_bounds += floor ? " 15" : " 0";
            cells_flags += column < 4 && row > 8 && row < 12 ? " 1" : column == 10 && row == 11 ? " 16" : " 0";
            cells_layer += floor ? " 1" : row == 3 ? " 2" : " 0";
        }
    std::vector<ostrel::tools::res_file> files = {
        {"tilesets/fuzz.tessary_tileset", tile_set(32, 32, 2)},
        {"maps/fuzz.tessary_map",
         ostrel::tools::write_tile_map(ostrel::tools::parse_tile_map_text(
             "tileset fuzz\nsize 20 15\nlayer 0" + cells_layer + "\nbounds" + cells_bounds + "\nflags"
             + cells_flags + "\n"))},
        {"maps/fuzz_wrap.tessary_map",
         ostrel::tools::write_tile_map(ostrel::tools::parse_tile_map_text("tileset fuzz\nsize 4 3\n"))},
        {"areas/fuzz.txt", "name \"Fuzz\"\nroom room:\n    layer fuzz primary\n"
                           "room wrap:\n    layer fuzz_wrap primary\n    wrap_h\n    wrap_v\n"},
        {"particles.txt", "particle spark:\n  appearance particles 0\n  frames 20\n  gravity 1\n"
                          "particle blood:\n  appearance particles 1\n  frames 30\n  fade_frames 9\n"
                          "particle gib:\n  appearance particles 2\n  frames 50\n  bounce 4\n"
                          "particle acid_gib:\n  appearance particles 2\n  frames 50\n"
                          "particle frozen_shard:\n  appearance particles 3\n  frames 40\n"
                          "particle white_gib:\n  appearance particles 3\n  frames 40\n"
                          "particle black_gib:\n  appearance particles 3\n  frames 40\n"
                          "particle ash:\n  appearance particles 4\n  frames 40\n  friction 3\n"},
        {"missiles.txt", "missile SPARK:\n  appearance missiles 1\n  width 10\n  height 10\n"
                         "  damage 2 electrical\n"
                         "missile SNOWBALL:\n  appearance missiles 0\n  width 8\n  height 8\n  damage 2 cold\n"
                         "  gravity\n  rotate\n"},
        {"items.txt", "item GOLD_COIN:\n  appearance items 2\n  value 1\n"
                      "item ICE_MAGIC:\n  appearance items 3\n  equip_pos SPELL\n"
                      "item COLLAR_SPELL_SUPPRESSION:\n  appearance items 4\n  equip_pos NECK\n"},
        {"monsters/beast.txt", "width 24\nheight 24\nboss\ntouch_damage 2 physical\nappearance beast 0 -4 -4\n"
                               "on init:\n    hp = 30\n"
                               "on update:\n    apply_gravity()\n"
                               "    if walk_without_falling() == 0:\n        reverse_direction()\n"
                               "state 15:\n    appearance beast 1 -4 -4\n"
                               "    on update:\n        if frame > 4:\n            die()\n"},
        {"minimaps/fuzz.bmp", mini_map_picture()},
        {"minimaps/fuzz.txt", "0 0 11 7 12 0 23 7\n"},
        {"fonts/VeraSeBd.ttf", read_font()},
    };
    const std::string sprites = tile_set(16, 16, 16);
    for (const char* name : sprite_sets)
        files.push_back({std::string("tilesets/") + name + ".tessary_tileset", sprites});
    static const std::string archive = ostrel::tools::pack_memory_res_archive(files);
    return data_files.add_memory_archive(archive.data(), static_cast<int>(archive.size()));
}

// The SDL owner (tile sets live as long as it) and a software screen.
bool open_screen()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static const std::unique_ptr<sdl_system> sdl = std::make_unique<sdl_system>();
    static pixory::display screen;
    pixory::display_settings settings(640, 480);
    settings.driver_name = "software";
    screen.open(settings);
    return true;
}

// Saves the running game and loads it back; a refusal is a fault.
void save_and_load()
{
    std::string stream;
    {
        serializer s(stream, "savegame");
        game::detail::save_full_game_state(s);
    }
    deserializer d(stream, "savegame");
    game::detail::load_full_game_state(d);
}

// A few steps of the game with no input, with a frame between the steps
// (halfway through the step) and one at the start.
void play()
{
    game::draw(game::get_view(0));
    for (int i = 0; i < steps_per_run && game::is_running(); ++i) {
        game::update();
        if (game::is_running())
            game::draw(game::get_view(128));
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        // The game's script names and saved classes, as the
        // program installs them.
        ostrel::tessary::install_game();
        return open_screen() && add_game_data();
    }();
    if (!ready)
        return 0;
    std::ofstream(get_user_file("Fuzz.lantrix_saga_savegame"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A stream may tie objects into cycles (a particle whose source is
    // itself), which reference counts never free, by design.
    lantrix_test::intended_leaks cycles;
    // A level switch in the steps saves the game, as it does in play.
    game::detail::session().auto_save_allowed = true;
    if (game::detail::load_game(game_name)) {
        save_and_load();
        game::load_state_snapshot();
        play();
    }
    game::end();
    return 0;
}
