/*
 * Draws one game frame. The level's back layers, the objects and its front layers come first, then
 * the speech bubbles, all greyed while "player_phase" is set. After that come the mini maps, the
 * health and mana bars, the spell slot, each live object's foreground, the overlay text and the
 * help hint. Exceptions in level or object drawing are logged and rethrown.
 */
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/spell_slot.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"

namespace ostrel::tessary::game {

using namespace detail;

void draw(const view& v)
{
    world_state& w = world();
    // Boss bars stack by their order among this frame's foregrounds.
    w.num_bosses = 0;
    {
        // The modifier's scope ends with the block, so only the level and its objects are greyed,
        // not the bars drawn after.
        const tile_style_modifier grey(var("player_phase") ? tile_mono : 0);
        if (w.level) {
            try {
                draw_level(*w.level, v);
            } catch (...) {
                // Logged and rethrown, so the caller still sees the failure.
                log_error("Exception caught while drawing level...");
                throw;
            }
        }
    }
    session().mini_maps.draw();
    // At difficulty 0 the bar values are halved by a shift: hp 30 of mhp 60 shows as 15 of 30.
    const int s = var("difficulty") == 0 ? 1 : 0;
    draw_status_bar(16, 16, 0, false, w.mhp >> s, w.hp >> s);
    draw_status_bar(16, 32, 1, false, w.mmp >> s, w.mp >> s);
    draw_spell_slot(w.frame);
    // Foregrounds come after the status bars and are walked like the step's walk, so a script that
    // empties the lists stops it.
    walk_objects([](const ptr<entity>& e) {
        if (!is_object_dead(e))
            e->draw_fg();
        return true;
    });
    // Drawn only while ticks remain and laid-out text exists, centred on the screen.
    if (w.overlay_text_ticks && w.formatted_overlay_text)
        w.formatted_overlay_text->draw(logical_screen::centre_x - w.formatted_overlay_text->get_width() / 2,
                                       logical_screen::centre_y - w.formatted_overlay_text->get_height() / 2,
                                       0xFFFFFFFF, -1);
    if (session().help_overlay_ticks) {
        // Laid out again each frame, centred across at y 456.
        const formatted_text hint = lay_out_overlay_text("Press F1 for help");
        hint.draw(logical_screen::centre_x - hint.get_width() / 2, 456, 0xFFFFFFFF, -1);
    }
}

void draw_level(const Level& level, const view& v)
{
    level.draw_behind_objects(v);
    draw_objects(v);
    level.draw_in_front_of_objects(v);
    // Bubbles come last, over the level's front layers.
    draw_speech_bubbles(v);
}

void draw_objects(const view& v)
{
    try {
        // Walked as the step walks them: a "draw" handler may end the game.
        walk_objects([&v](const ptr<entity>& e) {
            if (!is_object_dead(e))
                e->draw_subpixel_interpolated(v);
            return true;
        });
    } catch (...) {
        log_error("Exception in game::draw_objects...");
        throw;
    }
}

}
