#ifndef OSTREL_TESSARY_INTERACTION_WINDOW_INTERACTION_HPP
#define OSTREL_TESSARY_INTERACTION_WINDOW_INTERACTION_HPP

namespace ostrel::tessary {

// A modal window: a content area framed by 8-pixel border tiles on a black
// ground, drawn over the screen that opened it. A window knows nothing of
// the screen loop: run and run_pulldown wrap it in a screen that places it,
// draws the background and the frame, forwards steps and keys to it, and
// return its first non-zero update() result. The frame lies 8 pixels outside
// the content on every side. The window must outlive the call.
class WindowInteraction {
public:
    WindowInteraction() = default;
    WindowInteraction(const WindowInteraction&) = delete;
    WindowInteraction& operator=(const WindowInteraction&) = delete;

    // The content with its top-left corner at (x, y); ground and frame are
    // already drawn.
    virtual void draw(int x, int y) const = 0;
    // One logic step; non-zero closes the window and becomes the result.
    virtual int update() = 0;
    // A key press while the window runs; ignored unless overridden.
    virtual void handle_key(int unicode, int sym);
    virtual ~WindowInteraction();

    // Centred on the 640x480 screen, with a content area of w by h.
    int run(int w, int h);
    // Slides down from above the top edge in 8-pixel steps, runs, and slides
    // back up before returning. update() is not called while it slides;
    // keys are forwarded throughout.
    int run_pulldown(int w, int h);

    // The frame's tile of the tile set "border": 1 when set, else 0.
    bool border_style = false;
};

}

#endif
