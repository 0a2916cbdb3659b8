/*
 * Holds the display that get_screen_display returns. This is a no_display that ignores every call
 * until set_screen_display installs another through replaceable.
 */
#include "ostrel/tessary/interaction/screen_display.hpp"

#include "ostrel/tessary/util/replaceable.hpp"

namespace ostrel::tessary {

namespace {

class no_display : public screen_display {
public:
    void draw_bar(int, int, int, int, unsigned) override {}
    void draw_text(const std::string&, int, int, int, unsigned, const std::string&) override {}
    void show_back_buffer() override {}
    void restore() override {}
    void toggle_full_screen() override {}
    void capture_screenshot() override {}
};

replaceable<screen_display>& display()
{
    // Function-local statics are built on first use, so the fallback exists even for callers
    // during static start-up.
    static no_display none;
    static replaceable<screen_display> display(none);
    return display;
}

}

screen_display& get_screen_display()
{
    return display().get();
}

void set_screen_display(screen_display* replacement)
{
    display().install(replacement);
}

}
