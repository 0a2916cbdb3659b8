/*
 * Reads "game.txt" into one compiled handler per event and runs a handler on request. Each entry
 * must be "on new_game:" and a block, which is compiled without a self object.
 * call_game_event_handler reaches the program's one instance through singleton_helper, which
 * builds it from the data files on first use.
 */
#include "ostrel/tessary/game/game_script.hpp"

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/scripting/entry_reader.hpp"
#include "ostrel/tessary/util/singleton_helper.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

const char* const game_script_file = "game.txt";

// The handlers are the game's own scripts: there is no object to be "self".
const GenericCompiler& game_script_compiler()
{
    // Built at the first call and shared by every entry compiled afterwards.
    static const GenericCompiler compiler(false);
    return compiler;
}

}

game_script::game_script() : game_script(data_files.read_text(game_script_file))
{
}

game_script::game_script(const std::string& text)
{
    read_file_entries(text, game_script_file, [this](token_scanner& definition) {
        definition.accept_keyword("on");
        const std::string name = definition.accept_name();
        // "new_game" is the only event name accepted; any other raises for this definition.
        if (name != "new_game")
            definition.raise("Illegal event name: '" + name + "'");
        definition.accept_symbol(":");
        const token_scanner::range handler = definition.accept_block();
        // A later "on new_game" entry overwrites the handler stored here.
        handlers[new_game] = game_script_compiler()(handler.first, handler.second, {});
    });
}

void game_script::handle_event(event e) const
{
    const Script& handler = handlers[e];
    // An event without an entry holds an empty Script and runs nothing, though the new_game check
    // below still applies.
    if (!handler.empty()) {
        GenericExecutionContext context{ptr<object>(), value(0)};
        handler(context, {});
    }
    // Without a level to go to, the new game is over at once: say why.
    if (e == new_game && game::world().new_level.empty())
        log_error("The new_game event of \"game.txt\" queued no level");
}

void call_game_event_handler(game_script::event e)
{
    const boost::shared_ptr<game_script> script = singleton_helper<game_script>::get_ptr();
    OSTREL_ASSERT(script);
    script->handle_event(e);
}

}
