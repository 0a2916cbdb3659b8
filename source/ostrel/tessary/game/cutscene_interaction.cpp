/*
 * Plays a cutscene script on the running game's stage. The constructor saves the current level and
 * empties the stage, and the destructor restores that level. Each call to update handles input and
 * then calls advance. advance reads script lines through execute until one makes the script wait,
 * then runs step, which scrolls the view, moves the actors and moves the balloons on. draw shows
 * the level, or a black stage with its objects and balloons, and lays the skip hint and the
 * overlay text on top. first, start_walk and next share one set of walk fields, so a walk started
 * during another walk replaces it.
 */
#include "ostrel/tessary/game/cutscene_interaction.hpp"

#include <cstdint>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/screen_platform.hpp"

namespace ostrel::tessary::cutscene {

namespace {

const int skip_hint_ms = 1000;
const unsigned int white = 0xFFFFFFFF;

std::uint32_t now()
{
    // The skip hint's timing works on this tick count.
    return get_screen_platform().get_ticks();
}

}

CutsceneInteraction::CutsceneInteraction(const std::string& script_text, bool test_mode)
    : script(script_text),
      text_font(get_font("VeraSeBd.ttf", 16)),
      // Just past: a hint time of 0 would show the hint unasked once the
      // tick count is 2^31 ahead of it.
      skip_until(now() - 1),
      saved_level(game::get_level()),
      test_mode(test_mode)
{
    // The objects taken out leave their room as a level switch retires
    // them, while it is still current.
    game::deactivate_objects();
    game::set_level(boost::shared_ptr<Level>());
    game::set_view(0, 0);
    // Actors of the scene are added to this emptied list.
    game::objects().clear();
}

CutsceneInteraction::~CutsceneInteraction()
{
    game::objects().clear();
    // The list is emptied before the saved level comes back, so no actor of the scene is left in
    // it.
    game::set_level(saved_level);
}

int CutsceneInteraction::update()
{
    // Input other than the menu shows the hint for another skip_hint_ms ticks, but only while no
    // balloon is open.
    if (Input::get_strike(Input::any_input) && !Input::get(Input::menu) && game::objects().speech_bubbles.empty())
        skip_until = now() + skip_hint_ms;
    // The menu input returns 1 before anything else runs, so the scene is skipped whatever state
    // it is in.
    if (Input::get_strike(Input::menu))
        return 1;
    if (test_mode) {
        if (Input::get_strike(Input::jump))
            paused = !paused;
        if (Input::get_strike(Input::fire))
            restart();
    }
    if (!paused) {
        advance();
        if (finished) {
            // In test mode the end of the script only pauses, so fire can play the scene again.
            if (!test_mode)
                return 1;
            paused = true;
        }
    }
    return 0;
}

void CutsceneInteraction::advance()
{
    // Frames of this step glide from the view as it is now.
    game::set_view(game::world().view_x, game::world().view_y);
    for (;;) {
        // Waits are handled before any line is read: advance 3 runs three steps, and the fourth
        // call reads a line.
        if (wait_steps != 0) {
            ++frame_counter;
            --wait_steps;
            step();
            return;
        }
        // The step clears waiting_for_speech once no balloon is left open.
        if (waiting_for_speech && !game::objects().speech_bubbles.empty()) {
            ++frame_counter;
            step();
            return;
        }
        const std::optional<command> c = script.next();
        if (!c) {
            finished = true;
            return;
        }
        // Lines that do not wait loop straight on to the next one in the same step.
        execute(*c);
        // A story box left with the menu input.
        if (finished)
            return;
    }
}

void CutsceneInteraction::step()
{
    // The view moves before the actors, by the scroll set by the last lines read.
    game::move_view(scroll_dx, scroll_dy);
    for (Entity* a = start_walk(every_actor); a; a = next()) {
        a->preupdate();
        a->update();
    }
    // The balloons move after the actors, so they follow this step's positions.
    game::update_speech_bubbles();
    if (game::objects().speech_bubbles.empty())
        waiting_for_speech = false;
}

void CutsceneInteraction::restart()
{
    // ids is kept, so names keep their numbers after a restart.
    script.restart();
    finished = false;
    for (Entity* a = start_walk(every_actor); a; a = next())
        a->alive = false;
    wait_steps = 0;
    scroll_dx = 0;
    scroll_dy = 0;
    frame_counter = 0;
    // The stage is left black until the script sets a level again.
    game::set_level(boost::shared_ptr<Level>());
    text_lines.clear();
}

Entity* CutsceneInteraction::first(const std::string& name)
{
    const auto found = ids.find(name);
    if (found == ids.end()) {
        log_error("Entity identifier not found: '%s'", name);
        return nullptr;
    }
    return start_walk(found->second);
}

Entity* CutsceneInteraction::start_walk(int id)
{
    iteration_id = id;
    // A copy, so actors created or killed during the walk do not change what it visits.
    iteration_objects = game::get_objects();
    iteration_index = 0;
    return next();
}

Entity* CutsceneInteraction::next()
{
    while (iteration_index < iteration_objects.size()) {
        // Objects that are not actors are skipped.
        Entity* a = dynamic_cast<Entity*>(iteration_objects[iteration_index++].get());
        if (a && (iteration_id == every_actor || a->id == iteration_id))
            return a;
    }
    // After the walk ends, next keeps returning null until a new walk starts.
    iteration_objects.clear();
    return nullptr;
}

void CutsceneInteraction::draw(int frac) const
{
    // The stage's tiles animate by the scene's own step count.
    game::view v = game::get_view(frac);
    // The frame counter replaces the view's own frame count.
    v.frame = frame_counter;
    if (const boost::shared_ptr<Level> level = game::get_level()) {
        game::draw_level(*level, v);
    } else {
        // With no level there is no background, so the black bar is drawn before the objects and
        // balloons.
        display::draw_bar(0, 0, logical_screen::width, logical_screen::height, 0);
        game::draw_objects(v);
        game::draw_speech_bubbles(v);
    }
    // A signed difference, so that the hint ends also across the wrap of the
    // tick count.
    if (static_cast<std::int32_t>(now() - skip_until) <= 0)
        text_font->draw_string(logical_screen::centre_x - text_font->get_string_width(skip_text) / 2, 456, skip_text,
                               white);
    const int h = text_font->get_line_skip();
    const int n = static_cast<int>(text_lines.size());
    // Lines are centred on the screen as a block: with h = 20 and n = 3, the first line is drawn
    // at centre_y - 30.
    for (int i = 0; i < n; ++i)
        text_font->draw_string(logical_screen::centre_x - text_font->get_string_width(text_lines[i]) / 2,
                               logical_screen::centre_y + i * h - h * n / 2, text_lines[i], white);
}

}
