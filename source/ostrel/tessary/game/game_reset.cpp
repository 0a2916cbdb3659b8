#include <utility>

#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"

namespace ostrel::tessary::game::detail {

namespace {

// Gives `running` the default value of its type, but for the kept fields.
template <class State, class... Kept>
void renew(State& running, Kept State::*... kept)
{
    State fresh;
    (std::swap(fresh.*kept, running.*kept), ...);
    running = std::move(fresh);
}

}

void forget_running_game()
{
    // The objects go first, as at every end: while they are released the
    // lists are whole and empty.
    end();
    reset_world();
    renew(session(), &game_session::auto_save_allowed, &game_session::game_name);
}

void reset_running_game()
{
    forget_running_game();
    get_inventory() = Inventory();
}

}
