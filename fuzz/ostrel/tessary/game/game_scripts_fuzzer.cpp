// Reads arbitrary text as "game.txt" and, after its first NUL byte, as an
// area file, and runs the new_game handler and every map-code script of
// the area against the running game's state. Scripts that loop, or that
// open windows waiting for a player, are compiled but not run: a loop may
// run for as long as it likes, which is no fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_script.hpp"
#include "ostrel/tessary/game/game_start_up.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/game_area.hpp"
#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/scripting/lexer.hpp"
#include "res_pack/res_packer.hpp"
#include "support/fuzzer_log_folder.hpp"

using namespace ostrel::tessary;

namespace {

// An item and a monster type for the built-ins that need them, and the SDL
// owner of the tile-set cache, which pickups and corpses ask.
bool add_game_data()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    static sdl_system sdl;
    static const std::string archive = ostrel::tools::pack_memory_res_archive(
        {{"items.txt", "item GOLD_COIN:\n  value 1\nitem SPELL_LIGHT:\n  equip_pos SPELL\n"},
         {"monsters/imp.txt", "on init: $imps = $imps + arg\n"}});
    return data_files.add_memory_archive(archive.data(), static_cast<int>(archive.size()));
}

bool may_run(const std::string& text)
{
    static const std::set<std::string> unrunnable = {"for", "story_box", "story_box_menu", "play_cutscene",
                                                     "buy_menu", "sell_menu"};
    std::vector<token> tokens;
    lex(text, tokens, "fuzz.txt");
    for (const token& t : tokens)
        if (t.type == token::WORD && unrunnable.count(t.text))
            return false;
    return true;
}

// A new game, whose flags belong to the room of the data above.
void reset_game()
{
    game::detail::reset_running_game();
    game::world().level_name = "fuzz/room";
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The game's names of the scripts, as the program installs them.
    ostrel::tessary::install_game();
    static const bool ready = add_game_data();
    if (!ready)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string game_text = input.substr(0, split);
    const std::string area_text = split == std::string::npos ? std::string() : input.substr(split + 1);
    reset_game();
    // The scripts' errors end their runs, as they end them in the game.
    try {
        const game_script script(game_text);
        if (may_run(game_text))
            script.handle_event(game_script::new_game);
    } catch (const std::exception&) {
    }
    try {
        const game_area area("fuzz", area_text);
        if (may_run(area_text))
            for (const Script& s : area.scripts)
                if (!s.empty()) {
                    GenericExecutionContext context(ptr<object>(), value(0));
                    try {
                        s(context, {value(48), value(80), value(8)});
                    } catch (const std::exception&) {
                    }
                }
    } catch (const std::exception&) {
        // An import of an area that the data files lack.
    }
    game::objects().clear();
    return 0;
}
