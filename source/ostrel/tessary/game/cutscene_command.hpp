#ifndef OSTREL_TESSARY_GAME_CUTSCENE_COMMAND_HPP
#define OSTREL_TESSARY_GAME_CUTSCENE_COMMAND_HPP

#include <optional>
#include <string>
#include <variant>

namespace ostrel::tessary::cutscene {

// The commands of a cutscene script line, as the reader makes them from the
// words of the line. Positions, offsets and velocities are pixels, counts
// logic steps, colours 0xRRGGBB. Actor names stand for every live actor
// created under that name.

// The room of an area ("area/room") as the stage, the view at (x, y).
struct level_command {
    std::string key;
    int x = 0;
    int y = 0;
};

// A black stage.
struct no_level_command {};

// The script waits that many steps (never below 0).
struct advance_command {
    int steps = 1;
};

// The view jumps there.
struct set_view_command {
    int x = 0;
    int y = 0;
};

// The view moves so far each step. A line that gives only dx changes only
// the horizontal scroll.
struct set_scroll_command {
    int dx = 0;
    std::optional<int> dy;
};

// A new actor with its sprite's top-left corner at (x, y).
struct create_command {
    std::string name;
    int x = 0;
    int y = 0;
    std::string tileset;
    int tile = 0;
    int dx = 0;
    int dy = 0;
    int z = 16;
};

struct kill_command {
    std::string name;
};

struct kill_all_command {};

struct set_velocity_command {
    std::string name;
    int dx = 0;
    int dy = 0;
};

// Added once to the velocity.
struct accelerate_command {
    std::string name;
    int ddx = 0;
    int ddy = 0;
};

// A jump by (dx, dy), not drawn as a glide.
struct move_command {
    std::string name;
    int dx = 0;
    int dy = 0;
};

// Where the actors' balloons point, from their position.
struct set_hot_spot_command {
    std::string name;
    int dx = 0;
    int dy = 0;
};

struct set_appearance_command {
    std::string name;
    std::string tileset;
    int tile = 0;
};

// A tile of a tile set shown beside a story box.
struct portrait_tile {
    std::string tileset;
    int tile = 0;
};

// A modal dialogue box that closes by itself.
struct story_box_command {
    int colour = 0;
    std::string text;
    std::optional<portrait_tile> portrait;
};

// Closes every balloon, then opens one for each actor of the name, or one
// in the middle of the screen for the name "*".
struct speak_command {
    std::string name;
    int colour = 0;
    std::string text;
};

struct clear_speech_command {};

// The script waits until a step ends with no balloon open.
struct wait_speech_command {};

// The white text in the middle of the screen.
struct set_text_command {
    std::string text;
};

struct clear_text_command {};

struct play_sound_command {
    std::string name;
};

struct play_music_command {
    std::string name;
};

struct stop_music_command {};

using command =
    std::variant<level_command, no_level_command, advance_command, set_view_command, set_scroll_command,
                 create_command, kill_command, kill_all_command, set_velocity_command, accelerate_command,
                 move_command, set_hot_spot_command, set_appearance_command, story_box_command, speak_command,
                 clear_speech_command, wait_speech_command, set_text_command, clear_text_command,
                 play_sound_command, play_music_command, stop_music_command>;

}

#endif
