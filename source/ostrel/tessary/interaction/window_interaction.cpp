/*
 * Runs a WindowInteraction as a screen of its own. run builds a plain screen at the centred
 * position; run_pulldown builds one that starts a full height above the top edge and moves toward
 * that position. Each returns what calling the screen returns. The screen holds a reference to the
 * window and forwards keys and steps to it. The pulldown screen holds the window's result back
 * until it has slid out again.
 */
#include "ostrel/tessary/interaction/window_interaction.hpp"

#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/interaction/draw_frame.hpp"
#include "ostrel/tessary/interaction/interaction.hpp"

namespace ostrel::tessary {

namespace {

// The screen that runs one window, centred.
class WindowInteractionImpl : public Interaction {
public:
    WindowInteractionImpl(WindowInteraction& window, int width, int height, int x, int y)
        : window(window), width(width), height(height), x(x), y(y)
    {
    }

    void handle_key(int unicode, int sym) override { window.handle_key(unicode, sym); }

    // Windows stand still: they are never drawn between steps.
    void draw() const override
    {
        draw_background();
        draw_frame(x, y, width, height, window.border_style);
        window.draw(x, y);
    }

    int update() override { return window.update(); }

protected:
    WindowInteraction& window;
    const int width;
    const int height;
    const int x;
    // Not const like the other placement fields, because the pulldown screen moves it.
    int y;
};

// Moves in whole 8-pixel jumps, one per step: down until it is no longer
// above the centred position, then open, then up until it is back at -h.
class PulldownInteractionImpl : public WindowInteractionImpl {
public:
    PulldownInteractionImpl(WindowInteraction& window, int width, int height, int x, int target_y)
        : WindowInteractionImpl(window, width, height, x, -height), start_y(-height), target_y(target_y)
    {
    }

    int update() override
    {
        switch (state) {
        // y moves by 8, so it can pass target_y. With height 100 and target 190, it starts at -100
        // and stops at 196, the first value not below 190.
        case sliding_in:
            if (y < target_y)
                y += step;
            else
                state = open;
            return 0;
        case open:
            // The window's update runs only in this state. A non-zero result is kept while 0 is
            // returned, so the screen stays up during the slide out.
            result = window.update();
            if (result != 0)
                state = sliding_out;
            return 0;
        default:
            // The slide out retraces the steps taken in, so from 196 it reaches -100 exactly; only
            // then is the kept result returned.
            if (y > start_y) {
                y -= step;
                return 0;
            }
            return result;
        }
    }

private:
    enum { sliding_in, open, sliding_out };
    static const int step = 8;

    const int start_y;
    const int target_y;
    int state = sliding_in;
    int result = 0;
};

}

void WindowInteraction::handle_key(int, int)
{
}

WindowInteraction::~WindowInteraction() = default;

int WindowInteraction::run(int w, int h)
{
    // Integer division centres the window: a width of 300 on the 640-pixel screen gives an x of
    // 170.
    WindowInteractionImpl screen(*this, w, h, (logical_screen::width - w) / 2, (logical_screen::height - h) / 2);
    return screen();
}

int WindowInteraction::run_pulldown(int w, int h)
{
    // The centred y becomes target_y; the screen itself starts at -h.
    PulldownInteractionImpl screen(*this, w, h, (logical_screen::width - w) / 2, (logical_screen::height - h) / 2);
    return screen();
}

}
