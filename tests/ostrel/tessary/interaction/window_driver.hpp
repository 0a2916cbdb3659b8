#ifndef TESTS_OSTREL_TESSARY_INTERACTION_WINDOW_DRIVER_HPP
#define TESTS_OSTREL_TESSARY_INTERACTION_WINDOW_DRIVER_HPP

#include <functional>
#include <stdexcept>
#include <string>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/interaction/interaction.hpp"
#include "screen_fixture.hpp"

namespace lantrix_test {

// The screen beneath a window under test. Its first step opens the window;
// every frame draws a backdrop and moves the fake clock on by one step, so
// that frames and steps alternate, and before window step k it calls
// before_step(k), which pushes the input of that step.
class window_driver : public ostrel::tessary::Interaction {
public:
    window_driver(lantrix_test::fake_platform& clock, std::function<int()> open)
        : clock(clock), open(std::move(open))
    {
    }

    int update() override
    {
        result = open();
        return 1;
    }

    void draw() const override
    {
        // A window that never closes fails the test instead of hanging it.
        if (frames > max_frames)
            throw std::runtime_error("the window is still open after " + std::to_string(max_frames) +
                                     " frames");
        if (before_frame)
            before_frame();
        ostrel::tessary::display::draw_bar(0, 0, 640, 480, backdrop);
        if (backdrop_stripes)
            for (int x = 0; x < 640; x += 40)
                ostrel::tessary::display::draw_bar(x, 0, 20, 480, stripe_colour);
        clock.time += ostrel::tessary::UPDATE_MS;
        // The first frame is this screen's own, the second the window's
        // first, drawn before window step 1.
        ++frames;
        if (frames >= 2 && before_step)
            before_step(frames - 1);
    }

    lantrix_test::fake_platform& clock;
    std::function<int()> open;
    std::function<void(int)> before_step;
    // Sees the whole previous frame, before the backdrop covers it.
    std::function<void()> before_frame;
    unsigned int backdrop = lantrix_test::screen_background;
    // Stripes over the backdrop, for screenshots: 20 pixels wide from x = 0,
    // every 40.
    bool backdrop_stripes = false;
    static constexpr unsigned int stripe_colour = 0x305070;
    int result = 0;
    int max_frames = 2000;
    mutable int frames = 0;
};

}

#endif
