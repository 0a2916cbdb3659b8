/*
 * Holds the one game session and the calls that change the running game's view, level, auto-save
 * switch and end. The player is made through the installed player_class: add_player uses its
 * `make`, adds the result with add_object, then calls its `entered`, and detail::is_player asks
 * its `is_player`. is_running needs both a player and a session that has not ended; end() clears
 * the objects and the player and sets game_over, so afterwards the game reads as not running.
 */
#include "ostrel/tessary/game/game.hpp"

#include <algorithm>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary::game {

namespace detail {

game_session& session()
{
    static game_session running;
    return running;
}

// True only while a player exists, is alive and is found in the object list, by a linear search.
bool heroine_listed()
{
    const world_objects& o = objects();
    return o.player && o.player->alive && std::find(o.objects.begin(), o.objects.end(), o.player) != o.objects.end();
}

// Each door counter above zero drops by one per call; the one that reaches zero plays its close
// sound when a level is current. A counter of 1 becomes 0 and sounds; a counter of 0 is left
// alone.
void update_door_states()
{
    world_state& w = world();
    for (int n = 0; n < static_cast<int>(w.door_states.size()); ++n)
        if (w.door_states[n] > 0 && --w.door_states[n] == 0 && w.level)
            w.level->play_door_sound(n, Level::close);
}

}

using namespace detail;

namespace {

ptr<entity> make_heroine(int x, int y, int dir)
{
    return ptr<entity>(new Player(x, y, dir));
}

void heroine_entered(const ptr<entity>& heroine)
{
    static_cast<Player&>(*heroine).entered();
}

bool is_heroine(const entity& e)
{
    return dynamic_cast<const Player*>(&e) != nullptr;
}

// Starts as the heroine's class. set_player_class replaces it, and add_player and
// detail::is_player read it.
player_class installed_player_class = default_player_class();

}

bool is_running()
{
    return objects().player && !session().game_over;
}

void set_view(int x, int y)
{
    world().view_x = world().last_view_x = x;
    world().view_y = world().last_view_y = y;
}

void move_view(int dx, int dy)
{
    world().view_x += dx;
    world().view_y += dy;
}

void disable_auto_save()
{
    session().auto_save_allowed = false;
}

void enable_auto_save()
{
    session().auto_save_allowed = true;
}

void set_level(boost::shared_ptr<Level> l)
{
    world().level = std::move(l);
    // A stage without a level (a cutscene's black one) has no map: the
    // last room's water must not tint what is drawn on it.
    world().level_map = world().level ? world().level->primary_map : nullptr;
}

void clear_level_flags(std::string name)
{
    world().level_flags[name.empty() ? world().level_name : name].clear();
}

void deactivate_objects()
{
    for (const ptr<entity>& e : objects().objects)
        e->deactivate();
}

void end()
{
    session().state_snapshot.clear();
    objects().clear();
    // The player is reset here because world_objects::clear keeps it.
    objects().player = ptr<entity>();
    session().game_over = true;
    // The next game starts on a clean screen, and shows its area's name
    // even when it begins in the area where this one ended.
    objects().speech_bubbles.clear();
    world().overlay_text.clear();
    world().formatted_overlay_text.reset();
    world().overlay_text_ticks = 0;
    world().area_name.clear();
}

void add_player(int x, int y, int dir)
{
    // Without a `make` hook nothing is added, so is_running stays false.
    if (!installed_player_class.make) {
        log_error("No player class to place the player");
        return;
    }
    // `entered` runs only once the player is both set and in the object list.
    objects().player = installed_player_class.make(x, y, dir);
    add_object(objects().player);
    installed_player_class.entered(objects().player);
}

// The overland walker is not part of the game.
void add_overland_player(int, int, int, bool) {}

void set_player_class(const player_class& c)
{
    installed_player_class = c;
}

player_class default_player_class()
{
    return {make_heroine, heroine_entered, is_heroine};
}

bool detail::is_player(const entity& e)
{
    // False when no `is_player` hook is installed.
    return installed_player_class.is_player && installed_player_class.is_player(e);
}

}
