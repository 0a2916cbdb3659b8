/*
 * Runs the game screen. Each logic step calls game::update, and each frame draws at a view found
 * by interpolating between the last view and the current one. The screen ends once the step leaves
 * no player or the game is over. Quitting saves the game while auto-saving allows, then passes the
 * quit on.
 */
#include "ostrel/tessary/game/game_interaction.hpp"

#include "ostrel/tessary/game/game_stage.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

using namespace game::detail;

void GameInteraction::draw(int n) const
{
    OSTREL_ASSERT(n >= 0 && n <= 256);
    run_stage("Exception in game::draw...", [n] { game::draw(game::get_view(n)); });
}

int GameInteraction::update()
{
    run_stage("Exception in game::update...", game::update);
    // Nonzero tells the screen to stop.
    return !game::objects().player || session().game_over;
}

namespace game {

view get_view(int n)
{
    OSTREL_ASSERT(n >= 0 && n <= 256);
    // In 64 bits: the view times 256 nears the int range on wide levels.
    const auto between = [n](long long last, long long now) {
        // Example: last 100, now 104, n 128 gives 25600 + 512 = 26112, which is 102 pixels in
        // 1/256 pixel.
        return static_cast<int>(pixel_to_subpixel(last) + n * (now - last));
    };
    const world_state& w = world();
    return {between(w.last_view_x, w.view_x), between(w.last_view_y, w.view_y), w.frame, n};
}

void run()
{
    try {
        GameInteraction screen;
        screen();
    } catch (const quit_exception&) {
        // Closing the window keeps the game.
        if (is_running() && session().auto_save_allowed)
            auto_save();
        throw;
    }
    // Reached only on a normal end; a quit leaves by the rethrow and skips this.
    music::stop();
}

}

}
