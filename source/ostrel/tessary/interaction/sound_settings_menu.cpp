/*
 * Shows a two-row pulldown that switches sound effects and music on and off. Choosing a row
 * toggles its switch and rebuilds the rows so that their texts show the new state. The window
 * closes only on cancel.
 */
#include "ostrel/tessary/interaction/sound_settings_menu.hpp"

#include <string>

#include "ostrel/tessary/interaction/menu.hpp"
#include "ostrel/tessary/interaction/window_interaction.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"
#include "ostrel/tessary/sound/sound_state.hpp"
#include "ostrel/tessary/sound/sound_switches.hpp"

namespace ostrel::tessary {

namespace {

std::string switch_text(const char* label, bool on)
{
    return label + std::string(on ? "on" : "off");
}

class ConfigMenuInteraction : public WindowInteraction {
public:
    // items starts at row 0, and init_items keeps that selection.
    ConfigMenuInteraction() : items(0) { init_items(); }

    void draw(int x, int y) const override { items.draw(x, y); }

    int update() override
    {
        const int r = items.update();
        if (r == -1)
            return -1;
        if (r == 1) {
            // Row 0 is effects and row 1 is music. The menu returns 1 only while the selection
            // lies inside its two rows.
            if (items.selected == 0)
                toggle_effects();
            else
                toggle_music();
            init_items();
        }
        return 0;
    }

    // The rows anew with their current texts, the cursor where it was.
    void init_items()
    {
        // The rows are built afresh and assigned whole, because a text row is laid out once when
        // made, so a changed switch needs new rows.
        menu rows(items.selected);
        rows.add_item(switch_text("Sound effects: ", effects_enabled), true);
        rows.add_item(switch_text("Music: ", music_enabled), true);
        items = rows;
    }

    void operator()()
    {
        // Static: the row height is measured at the first opening and kept for later ones. The
        // window is 320 pixels wide and two rows tall.
        static const int row_height = get_window_font()->get_ascent() + get_window_font()->get_descent();
        run_pulldown(320, 2 * row_height);
    }

private:
    menu items;
};

}

void configure_sound()
{
    ConfigMenuInteraction window;
    window();
}

}
