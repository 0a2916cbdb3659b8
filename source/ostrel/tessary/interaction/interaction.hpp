#ifndef OSTREL_TESSARY_INTERACTION_INTERACTION_HPP
#define OSTREL_TESSARY_INTERACTION_INTERACTION_HPP

#include <cstdint>

namespace ostrel::tessary {

// The length of a logic step in milliseconds: 50 steps per second.
const int UPDATE_MS = 20;

// A screen: the intro, the title, the game, a window, a menu. Screens run
// in one loop, operator(), that runs a logic step every UPDATE_MS of real
// time and draws frames whenever it has caught up. A screen's update() may
// run another screen; the running screens form a stack of which only the
// innermost is drawn.
class Interaction {
public:
    // A key was pressed while this screen runs: its character (0 when it
    // has none) and its SDL key code. Ignored unless overridden.
    virtual void handle_key(int unicode, int sym);
    virtual ~Interaction();
    // Each draw defaults to the other: a screen overrides at least one, the
    // one with the step fraction when it draws moving things between steps.
    virtual void draw() const;
    // frac: how much of the next step has elapsed, in 1/256 (0 to 256).
    virtual void draw(int frac) const;
    // One logic step; non-zero ends the screen and becomes the result of
    // operator().
    virtual int update() = 0;

    // Runs this screen until its update() returns non-zero. The screen stays
    // alive and in place until then. A screen started while a frame is
    // drawn is refused with std::runtime_error.
    int operator()();

    // Draws one frame of the innermost running screen and presents it.
    static void render();
    // The step clock shared by all screens, in SDL ticks.
    static std::uint32_t& last_time();
    // Frames drawn in the previous whole second of the tick counter.
    static int get_fps();

    // What lies beneath this running screen: the screen below drawn at
    // fraction 0, or black under the bottom one.
    void draw_background() const;
};

}

#endif
