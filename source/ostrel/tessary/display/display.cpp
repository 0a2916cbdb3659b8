#include "ostrel/tessary/display/display.hpp"

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/util/assert.hpp"
#include "pixory/display.hpp"
#include "pixory/exception.hpp"

namespace ostrel::tessary::display {

namespace {

// Until an opening of the display has returned: a failed first opening sets
// the icon again at the next try.
bool first_time = true;

pixory::display& the_display()
{
    pixory::display* const p = pixory::display::get_ptr();
    OSTREL_ASSERT(p);
    return *p;
}

}

void init(const pixory::display_settings& settings)
{
    // SDL takes the icon only before the first video mode.
    if (first_time)
        set_icon();
    the_display().open(settings);
    first_time = false;
}

bool init_or_keep_previous(const pixory::display_settings& settings)
{
    const pixory::display_settings before = get_settings();
    try {
        init(settings);
    } catch (const pixory::exception&) {
        log_error("Unable to open the display with these settings; the previous ones are kept.");
        init(before);
        return false;
    }
    return true;
}

void show_back_buffer()
{
    the_display().update();
}

void restore()
{
    the_display().restore();
}

void capture_screenshot()
{
}

int get_scale()
{
    return get_settings().scale;
}

const pixory::display_settings& get_settings()
{
    return the_display().get_settings();
}

std::string get_details()
{
    return std::string();
}

}
