#ifndef OSTREL_TESSARY_GAME_CUTSCENE_INTERACTION_HPP
#define OSTREL_TESSARY_GAME_CUTSCENE_INTERACTION_HPP

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/game/cutscene_actor.hpp"
#include "ostrel/tessary/game/cutscene_script.hpp"
#include "ostrel/tessary/interaction/interaction.hpp"

namespace ostrel::tessary {

class Level;

namespace cutscene {

// The screen that plays one cutscene script. It borrows the running game:
// its actors live in the game's object list, its stage is the game's level
// and view, its balloons are the game's speech balloons. Made, it
// deactivates the objects of the list as leaving their level would, empties
// the list and clears the level; destroyed, it empties the list again and
// makes the level current that was current when it was made.
//
// Each logic step reads and carries out script lines until one makes the
// script wait, then runs one step of the stage: the view scrolls, the actors
// move and animate, the balloons go on. The menu input skips the scene; any
// other input shows "Press ESC to skip" for a second. In test mode the scene
// does not end with its script but pauses; jump pauses and resumes, fire
// plays it again from the start.
class CutsceneInteraction : public Interaction {
public:
    CutsceneInteraction(const std::string& script_text, bool test_mode);
    ~CutsceneInteraction() override;
    CutsceneInteraction(const CutsceneInteraction&) = delete;
    CutsceneInteraction& operator=(const CutsceneInteraction&) = delete;

    void draw(int frac) const override;
    int update() override;

    // Starts a walk over the live actors of the name, in drawing order, and
    // gives the first; null, logged, for a name never created.
    Entity* first(const std::string& name);
    // The walk's next actor; null at its end, which ends the walk. Actors
    // killed during a walk do not break it.
    Entity* next();

    int get_wait_steps() const { return wait_steps; }
    int get_scroll_dx() const { return scroll_dx; }
    int get_scroll_dy() const { return scroll_dy; }
    int get_frame_counter() const { return frame_counter; }
    const std::map<std::string, int>& get_ids() const { return ids; }
    const std::vector<std::string>& get_text_lines() const { return text_lines; }
    bool is_waiting_for_speech() const { return waiting_for_speech; }
    bool is_paused() const { return paused; }
    bool is_finished() const { return finished; }

private:
    // Carries out lines until the script waits, then runs one step; returns
    // without a step when the script ends or is ended.
    void advance();
    void step();
    // The fire input in test mode: the script from its first line on an
    // empty stage.
    void restart();
    Entity* start_walk(int id);

    void execute(const command& c);
    void run(const level_command& c);
    void run(const no_level_command& c);
    void run(const advance_command& c);
    void run(const set_view_command& c);
    void run(const set_scroll_command& c);
    void run(const create_command& c);
    void run(const kill_command& c);
    void run(const kill_all_command& c);
    void run(const set_velocity_command& c);
    void run(const accelerate_command& c);
    void run(const move_command& c);
    void run(const set_hot_spot_command& c);
    void run(const set_appearance_command& c);
    void run(const story_box_command& c);
    void run(const speak_command& c);
    void run(const clear_speech_command& c);
    void run(const wait_speech_command& c);
    void run(const set_text_command& c);
    void run(const clear_text_command& c);
    void run(const play_sound_command& c);
    void run(const play_music_command& c);
    void run(const stop_music_command& c);

    script_reader script;
    // Steps still to run before the next line is read.
    int wait_steps = 0;
    // Pixels the view moves each step.
    int scroll_dx = 0;
    int scroll_dy = 0;
    // Steps run so far; the stage's tiles animate by it.
    int frame_counter = 0;
    // The number of every actor name created, from 0 in order of creation.
    std::map<std::string, int> ids;
    boost::shared_ptr<font> text_font;
    std::string skip_text = "Press ESC to skip";
    // Ticks until which the skip hint shows.
    std::uint32_t skip_until;
    // The snapshot a walk goes over.
    std::vector<ptr<entity>> iteration_objects;
    std::size_t iteration_index = 0;
    // The actor number sought; every_actor for all.
    int iteration_id = every_actor;
    std::vector<std::string> text_lines;
    boost::shared_ptr<Level> saved_level;
    bool waiting_for_speech = false;
    bool test_mode;
    bool paused = false;
    bool finished = false;

    static const int every_actor = -1;
};

}

}

#endif
