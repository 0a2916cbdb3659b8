#ifndef TOOLS_HEROINE_ART_HEROINE_FIGURE_HPP
#define TOOLS_HEROINE_ART_HEROINE_FIGURE_HPP

#include <optional>
#include <string>
#include <utility>

#include "pixel_art/canvas.hpp"

namespace ostrel::tools {

// The heroine's colours (pixel words, see canvas.hpp).
struct heroine_palette {
    unsigned int hair, skin, dress, dress_shade, legs, boots, belt, eyes, outline;
};

// The palette of that name: "young" (the heroine of the first chapter) or
// "shadow" (her translucent shadow companion); throws std::invalid_argument
// for any other name.
heroine_palette heroine_palette_named(const std::string& name);

enum class leg_pose { standing, tucked, dangling, kneeling };

// How the figure stands in its 64 by 64 frame, facing right, its feet on the
// bottom row and its body 48 pixels high when upright.
struct heroine_pose {
    // Pixels the body sinks: 0 upright, 16 crouched.
    double lower = 0;
    leg_pose legs = leg_pose::standing;
    // Walking: the feet stand this far before and behind the hips.
    double stride = 0;
    // Where she looks: -1 up, 0 ahead, 1 down.
    int look = 0;
    bool eyes_closed = false;
    // Seen from behind, as she enters a door.
    bool back_view = false;
    // Where the front hand reaches (frame pixels); it hangs when not given.
    std::optional<std::pair<double, double>> hand;
};

// Draws the figure, outlined, onto a 64 by 64 canvas.
void draw_heroine(canvas& frame, const heroine_pose& pose, const heroine_palette& colours);

}

#endif
