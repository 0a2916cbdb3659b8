// Loads arbitrary bytes as a saved-game file, with every class of the game
// registered and a room to load into. A game that loads must save and load
// again, and go back to its snapshot, without a fault: the writer's own
// files are never refused.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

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
#include "res_pack/res_packer.hpp"
#include "support/fuzzer_log_folder.hpp"
#include "support/intended_leaks.hpp"
#include "tile_map_write/tile_map_writer.hpp"
#include "tile_set_write/tile_set_writer.hpp"

using namespace ostrel::tessary;

namespace {

const char* const game_name = "Fuzz";

std::string read_font()
{
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The room "fuzz/room" of one screen, a particle type "spark", an item
// "GOLD_COIN", and the overlay's font.
bool add_game_data()
{
    ostrel::tools::tile_set_description set;
    set.tile_width = 32;
    set.tile_height = 32;
    set.images.emplace_back(std::size_t(32 * 32), 0x808080u);
    set.tiles.push_back({0, {1}});
    static const std::string archive = ostrel::tools::pack_memory_res_archive({
        {"tilesets/fuzz.tessary_tileset", ostrel::tools::write_tile_set(set)},
        {"maps/fuzz.tessary_map",
         ostrel::tools::write_tile_map(ostrel::tools::parse_tile_map_text("tileset fuzz\nsize 20 15\n"))},
        {"areas/fuzz.txt", "name \"Fuzz\"\nroom room:\n    layer fuzz primary\n"},
        {"particles.txt", "particle spark:\n  frames 20\n  gravity 1\n"},
        {"items.txt", "item GOLD_COIN:\n  value 1\n"},
        {"fonts/VeraSeBd.ttf", read_font()},
    });
    return data_files.add_memory_archive(archive.data(), static_cast<int>(archive.size()));
}

// Tile sets live as long as the SDL owner.
bool start_sdl()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    static const std::unique_ptr<sdl_system> sdl = std::make_unique<sdl_system>();
    return true;
}

// Until the heroine's class exists, any object may stand for her, so that
// the rest of a load is reached.
bool any_entity(const entity&)
{
    return true;
}

ptr<entity> no_player(int, int, int)
{
    return ptr<entity>();
}

void nothing(const ptr<entity>&) {}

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

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The game's names of the scripts, as the program installs them.
    ostrel::tessary::install_game();
    static const bool ready = start_sdl() && add_game_data();
    if (!ready)
        return 0;
    game::set_player_class({no_player, nothing, any_entity});
    std::ofstream(get_user_file("Fuzz.lantrix_saga_savegame"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A stream may tie objects into cycles (a particle whose source is
    // itself), which reference counts never free, by design.
    lantrix_test::intended_leaks cycles;
    if (game::detail::load_game(game_name)) {
        save_and_load();
        game::load_state_snapshot();
    }
    game::end();
    return 0;
}
