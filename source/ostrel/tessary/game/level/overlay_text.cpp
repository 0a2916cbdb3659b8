/*
 * Shows text over the game for a number of ticks, laid out 600 pixels wide. A changed, non-empty
 * area name shows for 100 ticks.
 */
#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/game/level/world.hpp"

namespace ostrel::tessary::game {

formatted_text lay_out_overlay_text(const std::string& text)
{
    return formatted_text(text, 600, get_font("VeraSeBd.ttf", 16));
}

void set_overlay_text(const std::string& text, int ticks)
{
    world_state& w = world();
    w.overlay_text = text;
    w.formatted_overlay_text.reset(new formatted_text(lay_out_overlay_text(text)));
    w.overlay_text_ticks = ticks;
}

void set_area_name(const std::string& name)
{
    if (!name.empty() && name != world().area_name)
        set_overlay_text(name, 100);
    // An empty name is stored too, so the same area entered after an unnamed one shows again.
    world().area_name = name;
}

}
