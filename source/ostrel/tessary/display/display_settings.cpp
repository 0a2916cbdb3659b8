/*
 * Reads the [display] section of the configuration into a pixory::display_settings and writes it
 * back, keeps the run's three settings records in one static, and toggles full screen.
 * toggle_full_screen strings these together: it loads the configuration into the configured
 * record, flips its target, reopens the display, and saves only when the reopening held.
 */
#include "ostrel/tessary/display/display_settings.hpp"

#include <string>

#include <boost/lexical_cast.hpp>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/util/middle.hpp"

namespace ostrel::tessary {

void load_display_settings(pixory::display_settings& settings)
{
    const ConfigSection& section = get_config_section("display");

    const std::string driver = section.get("driver");
    if (!driver.empty()) {
        settings.driver_name = driver;
    } else {
        // The older switch, read only while no driver is named.
        const std::string open_gl = section.get("open_gl");
        if (open_gl == "on")
            settings.driver_name = "opengl";
        else if (!open_gl.empty())
            settings.driver_name = "sdl";
    }

    // A scale that does not convert leaves settings.scale as it was; one that does is clamped, so
    // "9" becomes 4.
    int scale = 0;
    if (boost::conversion::try_lexical_convert(section.get("scale"), scale))
        settings.scale = middle(1, scale, 4);

    const std::string target = section.get("target");
    // Only "window" gives a window; the "full screen" that save writes, or any other non-empty
    // value, gives full screen.
    if (!target.empty())
        settings.fullscreen = target != "window";
}

void save_display_settings(const pixory::display_settings& settings)
{
    ConfigSection& section = get_config_section("display");
    section.set("driver", settings.driver_name);
    section.set("target", settings.fullscreen ? "full screen" : "window");
    section.set("scale", std::to_string(static_cast<unsigned int>(settings.scale)));
}

namespace display {

settings_records& get_settings_records()
{
    // A function-local static, so the three records are built at the first call and start out
    // equal.
    static settings_records records{pixory::display_settings(logical_screen::width, logical_screen::height),
                                    pixory::display_settings(logical_screen::width, logical_screen::height),
                                    pixory::display_settings(logical_screen::width, logical_screen::height)};
    return records;
}

void toggle_full_screen()
{
    settings_records& records = get_settings_records();
    // Loading first picks up configuration changes made since the last load; fields that the
    // configuration lacks keep their current values.
    load_display_settings(records.configured);
    records.configured.fullscreen = !records.configured.fullscreen;
    // As in the display menu, a target that no mode can show is given up
    // for the settings before, and nothing is written.
    if (init_or_keep_previous(records.configured))
        save_display_settings(records.configured);
    else
        records.configured.fullscreen = !records.configured.fullscreen;
    // Saved follows configured in both outcomes, so the two stay equal outside the display menu.
    records.saved = records.configured;
}

}

}
