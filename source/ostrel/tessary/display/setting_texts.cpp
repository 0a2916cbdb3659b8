/*
 * Turns a display settings record into the texts of the display menu, and reads and flips the
 * show_fps key of the [display] section.
 */
#include "ostrel/tessary/display/setting_texts.hpp"

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/display/logical_screen.hpp"

namespace ostrel::tessary::display {

std::string get_backend_text(const pixory::display_settings& settings)
{
    return settings.driver_name;
}

std::string get_target_text(const pixory::display_settings& settings)
{
    return settings.fullscreen ? "screen" : "window";
}

std::string get_display_scale_text(const pixory::display_settings& settings)
{
    // Scale 2 gives "1280x960".
    return std::to_string(settings.scale * logical_screen::width) + "x"
           + std::to_string(settings.scale * logical_screen::height);
}

std::string get_fps_flag()
{
    return get_config_section("display").get("show_fps") == "on" ? "on" : "off";
}

void toggle_fps_flag()
{
    // A missing key or any value but "on" reads as "off", so the toggle writes "on".
    get_config_section("display").set("show_fps", get_fps_flag() == "on" ? "off" : "on");
}

}
