#include "ostrel/tessary/interaction/display_menu.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/display_settings.hpp"
#include "ostrel/tessary/display/setting_texts.hpp"
#include "ostrel/tessary/interaction/config_menu_item.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"
#include "ostrel/tessary/interaction/text_box.hpp"
#include "pixory/driver.hpp"

namespace ostrel::tessary::display {

namespace {

const int zoom_factors = 4;

// Opens the display with s and reads back what took effect. When no driver
// and zoom can open it, the display would be left closed under the menu:
// it goes back to the settings in effect before, and the result is false.
bool reopen(const pixory::display_settings& s)
{
    const bool opened = init_or_keep_previous(s);
    get_settings_records().actual = get_settings();
    return opened;
}

// After each change of the configured settings: they are tried at once and
// kept only when the player says so.
void try_display_settings()
{
    settings_records& records = get_settings_records();
    // Settings that did not open are already undone: there is nothing to ask.
    const bool opened = reopen(records.configured);
    if (opened && run_extended_menu("Use these settings?", {"Yes", "No"}, 0) == 0) {
        records.saved = records.configured;
        save_display_settings(records.configured);
        return;
    }
    records.configured = records.saved;
    if (opened)
        reopen(records.configured);
}

void select_backend()
{
    settings_records& records = get_settings_records();
    const std::vector<std::string> names = pixory::get_drivers();
    const auto configured = std::find(names.begin(), names.end(), records.configured.driver_name);
    const int choice =
        pulldown_menu(names, configured == names.end() ? 0 : static_cast<int>(configured - names.begin()));
    if (choice < 0)
        return;
    records.configured.driver_name = names[choice];
    try_display_settings();
}

void select_target()
{
    settings_records& records = get_settings_records();
    records.configured.fullscreen = !records.configured.fullscreen;
    try_display_settings();
}

void select_display_scale()
{
    settings_records& records = get_settings_records();
    std::vector<std::string> sizes;
    pixory::display_settings zoomed = records.configured;
    for (int zoom = 1; zoom <= zoom_factors; ++zoom) {
        zoomed.scale = zoom;
        sizes.push_back(get_display_scale_text(zoomed));
    }
    const int choice = pulldown_menu(sizes, records.configured.scale - 1);
    if (choice < 0)
        return;
    records.configured.scale = choice + 1;
    try_display_settings();
}

void init_display()
{
    reopen(get_settings_records().configured);
}

}

void config()
{
    settings_records& records = get_settings_records();
    records.actual = get_settings();
    load_display_settings(records.configured);
    records.saved = records.configured;

    const auto row = [](const char* label, std::string (*text)(const pixory::display_settings&),
                        void (*action)()) {
        return new config_menu_item(
            label, [text] { return text(get_settings_records().configured); },
            [text] { return text(get_settings_records().actual); }, action, config_menu_item::true_function);
    };
    menu m(0);
    m.add_item(row("Backend:", get_backend_text, select_backend));
    m.add_item(row("Target:", get_target_text, select_target));
    m.add_item(row("Resolution:", get_display_scale_text, select_display_scale));
    m.add_item(new config_menu_item("Show fps:", get_fps_flag, get_fps_flag, toggle_fps_flag,
                                    config_menu_item::true_function));
    m.add_item("Reset", init_display, true);
    pulldown_menu(m);
}

void show_details()
{
    pulldown_text_box(get_details());
}

}
