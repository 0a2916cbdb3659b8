/*
 * Carries out one script command at a time. execute sends each command to its run overload, and
 * each overload changes one of three things: the interaction's own state, which advance and step
 * read later (waits, scrolling, the speech wait, overlay text, the finished flag); the game's
 * level, view, objects and balloons; or sound. Commands that name actors walk them with first and
 * next, so a name that was never created is logged and has no effect.
 */
#include <stdexcept>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/cutscene_interaction.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"
#include "ostrel/tessary/interaction/split_text.hpp"
#include "ostrel/tessary/interaction/story_box.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/util/exception.hpp"

namespace ostrel::tessary::cutscene {

namespace {

// Texts laid over the stage are cut to lines of this many characters.
const int text_width = 38;

// A new balloon is added after any balloons already open, tied to the speaker at the given offset.
void open_balloon(ptr<entity> speaker, int x, int y, const speak_command& c)
{
    game::objects().speech_bubbles.push_back(boost::shared_ptr<speech_bubble>(
        new speech_bubble(std::move(speaker), x, y, c.text, c.colour, true, ptr<entity>(), 0, {})));
}

}

void CutsceneInteraction::execute(const command& c)
{
    // Overloads are chosen at compile time, so a command type added to the variant without a run
    // overload does not compile.
    std::visit([this](const auto& each) { run(each); }, c);
}

void CutsceneInteraction::run(const level_command& c)
{
    // The level stays null when get_level throws, and that null is what makes the stage black.
    boost::shared_ptr<Level> level;
    try {
        level = get_level(c.key);
    } catch (const std::runtime_error& e) {
        // A key that names no room leaves the stage black, as "no_level"
        // does, rather than ending the program.
        log_error("'level' shows no level: %s", e.what());
    } catch (const ostrel::file_not_found& e) {
        // So does one whose area has no file.
        log_error("'level' shows no level: %s", e.context_line());
    }
    // The level and view are set even after a failure, so the line always replaces the previous
    // stage.
    game::set_level(level);
    game::set_view(c.x, c.y);
    game::close_all_doors();
}

void CutsceneInteraction::run(const no_level_command&)
{
    game::set_level(boost::shared_ptr<Level>());
}

void CutsceneInteraction::run(const advance_command& c)
{
    // The next calls to advance count this down one per step; 0 reads the next line at once.
    wait_steps = c.steps;
}

void CutsceneInteraction::run(const set_view_command& c)
{
    game::set_view(c.x, c.y);
}

void CutsceneInteraction::run(const set_scroll_command& c)
{
    scroll_dx = c.dx;
    // Without dy, the vertical scroll keeps its old value.
    if (c.dy)
        scroll_dy = *c.dy;
}

void CutsceneInteraction::run(const create_command& c)
{
    // A repeated name keeps its first number; a new name gets the map's size, so the third
    // distinct name gets 2.
    const int id = ids.emplace(c.name, static_cast<int>(ids.size())).first->second;
    game::add_object(ptr<entity>(new Entity(c.x, c.y, id, TileSequenceId(c.tileset, c.tile, 0), c.dx, c.dy, c.z)));
}

void CutsceneInteraction::run(const kill_command& c)
{
    // Killed actors only have alive cleared; the walk goes on over its snapshot.
    for (Entity* a = first(c.name); a; a = next())
        a->alive = false;
}

void CutsceneInteraction::run(const kill_all_command&)
{
    // Walks every actor whatever its name.
    for (Entity* a = start_walk(every_actor); a; a = next())
        a->alive = false;
}

void CutsceneInteraction::run(const set_velocity_command& c)
{
    for (Entity* a = first(c.name); a; a = next()) {
        a->dx = c.dx;
        a->dy = c.dy;
    }
}

void CutsceneInteraction::run(const accelerate_command& c)
{
    for (Entity* a = first(c.name); a; a = next()) {
        // Adding to the velocity, not setting it: ddx = 1 twice turns dx = 0 into 2.
        a->dx += c.ddx;
        a->dy += c.ddy;
    }
}

void CutsceneInteraction::run(const move_command& c)
{
    // The next step starts from the new place: the jump is not drawn as a
    // glide.
    for (Entity* a = first(c.name); a; a = next()) {
        a->set_x(a->get_pixel_x() + c.dx);
        a->set_y(a->get_pixel_y() + c.dy);
    }
}

void CutsceneInteraction::run(const set_hot_spot_command& c)
{
    for (Entity* a = first(c.name); a; a = next()) {
        // The hot spot is only read when a balloon opens, so it affects later speak lines only.
        a->hot_x = c.dx;
        a->hot_y = c.dy;
    }
}

void CutsceneInteraction::run(const set_appearance_command& c)
{
    for (Entity* a = first(c.name); a; a = next())
        a->set_appearance(TileSequenceId(c.tileset, c.tile, 0));
}

void CutsceneInteraction::run(const story_box_command& c)
{
    boost::shared_ptr<Tile> portrait;
    if (c.portrait)
        portrait = get_tile_set(c.portrait->tileset)->get_tile(c.portrait->tile);
    // A false result from story_box sets finished, which stops advance from reading further lines.
    if (!story_box(c.text, c.colour, true, portrait.get()))
        finished = true;
}

void CutsceneInteraction::run(const speak_command& c)
{
    // Balloons still open from an earlier speak close even when the name matches no actor.
    game::objects().speech_bubbles.clear();
    if (c.name == "*") {
        // With no speaker, the balloon is placed in the middle of the screen.
        open_balloon(ptr<entity>(), 0, 0, c);
        return;
    }
    for (Entity* a = first(c.name); a; a = next())
        open_balloon(a, a->hot_x, a->hot_y, c);
}

void CutsceneInteraction::run(const clear_speech_command&)
{
    game::objects().speech_bubbles.clear();
}

void CutsceneInteraction::run(const wait_speech_command&)
{
    waiting_for_speech = true;
}

void CutsceneInteraction::run(const set_text_command& c)
{
    // The text is cut to text_width characters per line and then drawn centred by draw.
    text_lines = split_text(c.text, text_width);
}

void CutsceneInteraction::run(const clear_text_command&)
{
    text_lines.clear();
}

void CutsceneInteraction::run(const play_sound_command& c)
{
    get_sound(c.name)->play(255, 255);
}

void CutsceneInteraction::run(const play_music_command& c)
{
    music::play(music::get(c.name));
}

void CutsceneInteraction::run(const stop_music_command&)
{
    music::stop();
}

}
