#ifndef OSTREL_TESSARY_GAME_GAME_SCRIPT_HPP
#define OSTREL_TESSARY_GAME_GAME_SCRIPT_HPP

#include <array>
#include <string>

#include "ostrel/tessary/scripting/script.hpp"

namespace ostrel::tessary {

// The handlers of "game.txt", which the game runs at fixed moments of its
// flow: "on" EVENT ":" and the handler's statements on that line or in the
// block under it. Built once a run, by the first
// singleton_helper<game_script>::get_ptr(); a missing file raises
// ostrel::file_not_found and leaves nothing built.
class game_script {
public:
    enum event { new_game, event_count };

    // Reads "game.txt" from the data files.
    game_script();
    // Reads the file from its text. A faulty definition is logged and
    // skipped; a later definition of an event replaces an earlier one.
    explicit game_script(const std::string& text);

    // Runs the event's handler, if any, with no own object and `arg` 0. The
    // handler's errors reach the caller.
    void handle_event(event e) const;

private:
    std::array<Script, event_count> handlers;
};

// Runs the event's handler of the program's one game script.
void call_game_event_handler(game_script::event e);

}

#endif
