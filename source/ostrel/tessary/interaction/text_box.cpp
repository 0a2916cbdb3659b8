/*
 * Shows a message window whose update ends it at the first struck input. The two functions differ
 * only in whether the window opens with run or with run_pulldown, each sized to the wrapped text.
 */
#include "ostrel/tessary/interaction/text_box.hpp"

#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/window_interaction.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"

namespace ostrel::tessary {

namespace {

class TextBoxInteraction : public WindowInteraction {
public:
    explicit TextBoxInteraction(const std::string& text) : text(window_text(text)) {}

    void draw(int x, int y) const override { text.draw(x, y, 0xFFC000FF, -1); }

    // The strike result is returned directly, so any struck input gives a nonzero step that ends
    // the window.
    int update() override { return Input::get_strike(Input::any_input); }

    formatted_text text;
};

}

void text_box(const std::string& text)
{
    TextBoxInteraction box(text);
    box.run(box.text.get_width(), box.text.get_height());
}

void pulldown_text_box(const std::string& text)
{
    TextBoxInteraction box(text);
    box.run_pulldown(box.text.get_width(), box.text.get_height());
}

}
