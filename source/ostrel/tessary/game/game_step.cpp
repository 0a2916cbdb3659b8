#include <climits>
#include <cstddef>
#include <typeinfo>
#include <utility>

#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game_menus.hpp"
#include "ostrel/tessary/game/game_stage.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/util/step_count.hpp"

namespace ostrel::tessary::game {

using namespace detail;

namespace {

// Entry scripts that queue each other for ever would otherwise hold the
// step, rewriting the saved game at every pass.
const int max_level_switches_per_step = 16;
// Far more than any room adds in one step (a burst of particles is a few
// dozen).
const std::size_t max_objects_added_per_step = 4096;

void update_entity(const ptr<entity>& e)
{
    run_logged([&] { e->update(); },
               [&] {
                   log_error("Exception while updating entity %s of type %s...", static_cast<const void*>(e.get()),
                             typeid(*e).name());
               });
}

// An object outside the outer active zone is deactivated instead, and so is
// one that its update took out of it.
void step_object(const ptr<entity>& e)
{
    if (is_active(e)) {
        update_entity(e);
        if (!is_active(e))
            e->deactivate();
    } else {
        e->deactivate();
    }
}

// In list order, dead objects too. An object added during the walk after
// the current one is reached by it; one added before it waits for the next
// step. Objects whose updates each add the next would hold the step for
// ever: the walk reaches at most this many beyond those it began with, and
// the rest wait for the next step.
void update_objects()
{
    if (var("player_phase")) {
        update_entity(objects().player);
        return;
    }
    const std::size_t most_reached = objects().objects.size() + max_objects_added_per_step;
    std::size_t reached = 0;
    walk_objects([&](const ptr<entity>& e) {
        if (reached++ == most_reached) {
            static bool reported = false;
            if (!reported)
                log_error("Objects added without end in one step: the rest wait for the next step");
            reported = true;
            return false;
        }
        step_object(e);
        return true;
    });
}

void save_game()
{
    run_stage("Exception while auto-saving...", auto_save);
}

// Each pending switch, after an auto-save of the state before it; a switch
// that the new level's entry script queues follows in the same step. A
// cutscene that queued the switch has taken the heroine out of the object
// list: that state is not saved, and the save waits for the level entered,
// where she is back with what the scene made happen. Gives whether a save
// waits.
bool carry_out_level_switches()
{
    bool save_put_off = false;
    for (int switches = 0; !world().new_level.empty(); ++switches) {
        if (switches == max_level_switches_per_step) {
            log_error("Too many level switches in one step: '%s' not entered", world().new_level);
            world().new_level.clear();
            break;
        }
        // A heroine who died at life 0 is not missing: the auto-save goes
        // back to the snapshot, where she lives.
        save_put_off = world().hp != 0 && !heroine_listed();
        if (!save_put_off)
            save_game();
        // At life 0 the auto-save went back to the snapshot, where no switch
        // is pending: the switch belonged to the state left behind.
        if (world().new_level.empty())
            break;
        const std::string name = std::exchange(world().new_level, std::string());
        run_stage("Exception while entering level...", [&] { enter_level(name, world().new_entry); });
    }
    return save_put_off;
}

void count_down_overlays()
{
    if (count_down(world().overlay_text_ticks)) {
        world().overlay_text.clear();
        world().formatted_overlay_text.reset();
    }
    if (session().help_overlay_ticks)
        --session().help_overlay_ticks;
}

}

void update()
{
    count_down_overlays();
    world().last_view_x = world().view_x;
    world().last_view_y = world().view_y;
    // A door that cannot sound must not stop the game.
    try {
        update_door_states();
    } catch (const quit_exception&) {
        throw;
    } catch (...) {
        log_error("Exception while updating door states...");
    }
    run_stage("Exception in preupdate...", [] {
        for (const ptr<entity>& e : objects().objects)
            if (!is_object_dead(e))
                e->preupdate();
    });
    run_stage("Exception while updating entities...", update_objects);
    update_speech_bubbles();
    const bool save_put_off = carry_out_level_switches();
    if (session().game_over)
        return;
    run_stage("Exception while erasing dead objects...", remove_dead_objects);
    // Once the dead are gone: a saved game brings back every object it
    // holds alive, and the new room's scripts may have retired some.
    if (save_put_off)
        save_game();
    // A frame count loaded from a damaged file may stand at the end of the
    // range.
    world().frame = world().frame == INT_MAX ? 0 : world().frame + 1;
    run_stage("Exception in fix_view...", fix_view);
    run_stage("Exception in fix_music...", fix_music);
    // Never of a dead heroine, nor of a game without her: the snapshot waits
    // for a step with her alive in the room.
    if (world().snapshot_requested && world().hp != 0 && heroine_listed()) {
        run_stage("Exception saving game snapshot...", do_save_state_snapshot);
        world().snapshot_requested = false;
    }
    if (world().hp != 0 && objects().speech_bubbles.empty())
        open_requested_menus();
    read_typed_keys();
    if (world().hp == 0 && Input::get_strike(Input::any_input))
        death_menu();
}

}
