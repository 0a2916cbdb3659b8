#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"

namespace ostrel::tessary::game {

using namespace detail;

namespace {

void place_heroine(const Level::spawn_point& spawn)
{
    if (spawn.overland)
        add_overland_player(spawn.x, spawn.y, spawn.dir, spawn.on_dragon);
    else
        add_player(spawn.x, spawn.y, spawn.dir);
}

}

void enter_level(std::string name, int entry)
{
    // The player's place on the screen, kept across the switch.
    int screen_x = logical_screen::centre_x;
    int screen_y = logical_screen::centre_y;
    if (objects().player) {
        screen_x = objects().player->get_pixel_x() - world().view_x;
        screen_y = objects().player->get_pixel_y() - world().view_y;
    }
    if (world().level) {
        try {
            world().level->deactivate();
        } catch (...) {
            log_error("Exception deactivating level...");
            throw;
        }
    }
    // The old level is still current: the flags the objects clear are its
    // own, so its monsters come back when it is entered again.
    try {
        deactivate_objects();
        clear_active_zone();
    } catch (...) {
        log_error("Exception clearing level...");
        throw;
    }
    world().level_name = name;
    set_level(::ostrel::tessary::get_level(name));
    close_all_doors();
    // The door the player comes through stands open; a script may name an
    // entry that no door has.
    if (!world().level->overland) {
        if (entry >= 0 && entry < static_cast<int>(world().door_states.size()))
            open_door(entry);
        else
            log_error("Level '%s' has no door %d", name, entry);
    }
    try {
        // Placing the heroine is part of entering: an error of hers is
        // reported as the activation's.
        for (const Level::spawn_point& spawn : world().level->activate(entry))
            place_heroine(spawn);
    } catch (...) {
        log_error("Exception activating level...");
        throw;
    }
    // A first level without a spawn for the entry leaves nobody to play.
    if (!objects().player) {
        log_error("No player after entering level '%s'", name);
        end();
        return;
    }
    world().view_x = objects().player->get_pixel_x() - screen_x;
    world().view_y = objects().player->get_pixel_y() - screen_y;
    fix_view();
    world().last_view_x = world().view_x;
    world().last_view_y = world().view_y;
}

}
